// What the phone would draw over the game. Each overlay is a root with a canvas of its own, above all of the game's,
// and outlives scene loads. The screen's shorter side is 720 units in either orientation.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace desktop {

// From the bottom up. Within a depth, a newer overlay covers the older ones.
enum class Depth { Banner, Modal, Toast };

Object& CreateOverlay(std::string name, Depth depth, const std::function<void(Object& root)>& build);

// Keeps all input from the game for as long as it exists. Its overlay must cover the screen with a surface.
class Modal : public Component {
public:
    Modal();

    // Also silences the game and holds its time still, as leaving for another app would.
    void HoldGame();

private:
    Input::Shield shield_;
    std::optional<Time::Hold> timeHold_;
    std::optional<Audio::Mute> mute_;
};

}  // namespace desktop
