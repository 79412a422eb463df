// Relays the "PlayEvent" events of a clip, whose number says which action is meant.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brawlix {

class AnimationEvent : public Component {
public:
    std::vector<Action> listEvent;

    AnimationEvent() {
        Listen("PlayEvent", [this](const Message& event) { PlayEvent(static_cast<int>(event.number)); });
    }

    void PlayEvent(int id) {
        if (const Action action = listEvent.at(id)) action();
    }
};

}  // namespace brawlix
