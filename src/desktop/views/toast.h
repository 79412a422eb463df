// A notification that slides in at the top of the screen for a few seconds. The pointer passes through it.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

namespace desktop {

class Toast : public Component {
public:
    static void Show(const std::string& title, const std::string& message);
    static bool IsShowing() { return static_cast<bool>(current_); }

private:
    void EachFrame() override;

    static inline Ref<Toast> current_;
    Ref<ui::Element> card_;
    float age_ = 0;
};

}  // namespace desktop
