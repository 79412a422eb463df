/*
 * Edits one line of text with the keystrokes that Input collects. One shared reference names the
 * focused field, so at most one field listens at a time. Each frame that field applies the pending
 * edits, then checks whether it must let go. Text is held as code points, so the cursor and the
 * limit count these and not bytes.
 */
#include "engine/ui/widgets/text_field.h"

#include "base/text.h"
#include "engine/input/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text/text.h"

namespace ui {
namespace {

constexpr double kBlinkSeconds = 1.0;

Ref<TextFieldWidget> focusedField;

}  // namespace

std::string TextFieldWidget::GetText() const { return EncodeUtf8(characters_); }

void TextFieldWidget::SetText(const std::string& text) {
    characters_.clear();
    cursor_ = 0;
    Insert(text);
    Show();
}

bool TextFieldWidget::HasFocus() const { return focusedField == this; }

void TextFieldWidget::Focus() {
    if (HasFocus() || !Answers()) return;
    // The former field raises its editEnded before this one takes over.
    if (focusedField) focusedField->Unfocus();
    focusedField = this;
    cursor_ = characters_.size();
    Input::BeginTextEntry(this);
    Show();
}

void TextFieldWidget::Unfocus() {
    if (!HasFocus()) return;
    // Gives up the focus first, so a handler of editEnded sees the field without it and may focus
    // it again.
    LetGoOfKeys();
    editEnded.Raise(GetText());
}

void TextFieldWidget::LetGoOfKeys() {
    focusedField = nullptr;
    Input::EndTextEntry(this);
    Show();
}

void TextFieldWidget::AtDisable() {
    Control::AtDisable();
    // Disabling ends the entry without raising editEnded.
    if (HasFocus()) LetGoOfKeys();
}

void TextFieldWidget::EachFrame() {
    if (!HasFocus()) return;
    // A copy, since Apply runs handlers while the loop goes on. Edits that come after the focus
    // has gone are dropped.
    for (const TextEdit& edit : std::vector(Input::TextEdits().begin(), Input::TextEdits().end())) {
        if (HasFocus()) Apply(edit);
    }
    if (WasPressedElsewhere() || !Answers()) Unfocus();
    // Lit for the first half second after an edit, then dark for as long.
    caret->SetEnabled(HasFocus() && std::fmod(Time::UnscaledNow() - lastEditTime_, kBlinkSeconds) < kBlinkSeconds / 2);
}

void TextFieldWidget::OnPointerClick(PointerEvent& pointer) {
    // Measured before Focus, which puts the cursor at the end and may slide the label.
    const std::optional<Vec2> point = label->element.ScreenToLocal(pointer.position);
    Focus();
    if (!point || !HasFocus()) return;
    const float x = point->x - label->element.LocalRect().min.x;
    // Stops at the gap nearest the tap: with characters 10 wide, an x of 17 passes the middles 5
    // and 15 but not 25, so the cursor becomes 2.
    cursor_ = 0;
    while (cursor_ < characters_.size() && (WidthBefore(cursor_) + WidthBefore(cursor_ + 1)) / 2 < x) ++cursor_;
    Show();
}

bool TextFieldWidget::WasPressedElsewhere() const {
    return std::ranges::any_of(Input::Touches(), [this](const Touch& touch) {
        return touch.phase == Touch::Phase::Began && !element.ContainsScreenPoint(touch.position);
    });
}

void TextFieldWidget::Apply(const TextEdit& edit) {
    const std::u32string before = characters_;
    switch (edit.kind) {
        case TextEdit::Kind::Insert: Insert(edit.text); break;
        case TextEdit::Kind::Backspace:
            if (cursor_ > 0) characters_.erase(--cursor_, 1);
            break;
        case TextEdit::Kind::Delete: characters_.erase(cursor_, 1); break;
        case TextEdit::Kind::Left: cursor_ -= cursor_ > 0; break;
        case TextEdit::Kind::Right: cursor_ += cursor_ < characters_.size(); break;
        case TextEdit::Kind::Home: cursor_ = 0; break;
        case TextEdit::Kind::End: cursor_ = characters_.size(); break;
        case TextEdit::Kind::Cancel: return Unfocus();
        case TextEdit::Kind::Submit: Unfocus(); return submitted.Raise(GetText());
    }
    Show();
    // Cursor moves and refused characters get here without a change.
    if (characters_ != before) changed.Raise(GetText());
}

void TextFieldWidget::Insert(const std::string& text) {
    for (char32_t character : DecodeUtf8(text)) {
        if (characterLimit > 0 && std::ssize(characters_) >= characterLimit) return;
        // Drops control characters such as line breaks and tabs.
        if (character >= U' ') characters_.insert(cursor_++, 1, character);
    }
}

float TextFieldWidget::WidthBefore(size_t end) const {
    const Paragraph start(EncodeUtf8(characters_.substr(0, end)), false);
    return start.Break(Paragraph::kUnlimited, 1).size.x * label->FontSize();
}

void TextFieldWidget::Show() {
    const bool focused = HasFocus();
    lastEditTime_ = Time::UnscaledNow();
    image->SetSprite(theme::GetSprite(focused ? "field_focused" : "field"));
    label->SetText(GetText());
    placeholder->SetEnabled(characters_.empty());

    const float cursorX = WidthBefore(cursor_);
    const float room = Element::Of(*label->object.Parent()).Width() - caret->element.Width();
    // With a room of 200 and the cursor at 230, the label slides 30 to the left and the caret
    // stands at 200. Without the focus, the text shows from its start.
    const float slide = focused ? std::max(cursorX - room, 0.0f) : 0;
    label->element.SetOffset({-slide, 0});
    caret->element.SetOffset({cursorX - slide, 0});
    caret->SetEnabled(focused);
}

}  // namespace ui
