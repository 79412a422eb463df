// Starts the runner's framework in a scene of its screens, and translates their texts once it is ready, as the
// runner's session does.
#pragma once

#include "engine/scene/object.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/zentavo_platform.h"

namespace runner {

class Starter : public Component {
    void AtStart() override {
        ZentavoPlatform::Instance->InitPlatform(Bind(this, [this](const std::any&) {
            for (const Ref<TextLocalizer>& text : object.GetAllInChildren<TextLocalizer>()) text->LocalizeText();
        }));
    }
};

}  // namespace runner
