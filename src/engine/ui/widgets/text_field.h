// One line that the player types. A tap gives it the focus; Return, Escape or a tap elsewhere takes it away.
#pragma once

#include <string>

#include "engine/ui/widgets/control.h"

struct TextEdit;

namespace ui {

class TextFieldWidget : public Control {
public:
    // Raised by the player's typing, not by SetText.
    Event<const std::string&> changed;
    // When the focus goes, and, after that, when it went by Return.
    Event<const std::string&> editEnded, submitted;
    int characterLimit = 0;  // 0 for none

    Ref<Image> image;
    Ref<Text> label;  // slides inside its parent, to keep the caret in view
    Ref<Text> placeholder;
    Ref<Graphic> caret;

    std::string GetText() const;
    void SetText(const std::string& text);

    bool HasFocus() const;
    void Focus();
    void Unfocus();

private:
    void AtDisable() override;
    void EachFrame() override;
    void OnPointerClick(PointerEvent& pointer) override;

    void LetGoOfKeys();
    bool WasPressedElsewhere() const;
    void Apply(const TextEdit& edit);
    void Insert(const std::string& text);
    float WidthBefore(size_t end) const;
    void Show();

    std::u32string characters_;
    size_t cursor_ = 0;
    double lastEditTime_ = 0;
};

}  // namespace ui
