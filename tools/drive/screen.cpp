/*
 * Reports what the interface shows, as lines of text, as checks and as a picture file. Everything
 * rests on the sightings that `ui` gives for tappable things and visible texts, and nothing is
 * kept between calls. The checks take their words when they are made but look at the screen when
 * they are called, so they answer for that moment. Both find their text through TextsContaining
 * and use its first match.
 */
#include "drive/screen.h"

#include <algorithm>

#include "base/files.h"
#include "base/text.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/render/bitmap.h"
#include "engine/render/drawing.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/control.h"

namespace drive {
namespace {

std::string Describe(const ui::Sighting& sighting, std::string_view kind) {
    // Without a tap point the thing is listed as `covered`, whatever kind was passed, and its
    // centre stands in for the point. The widths keep the columns level: `tappable` fills 8
    // places, and `640,360` is padded to 9.
    std::string line = fmt::format("  {:<8} {:>9}  ", sighting.tapPoint ? kind : "covered",
                                   Written(sighting.tapPoint.value_or(sighting.place.Center())));
    if (!sighting.text.empty()) line += Quoted(sighting.text) + "  ";
    return line + "@" + ReplaceAll(sighting.object->Path(), "(Clone)", "");
}

// The captions of a button are listed with it, but the many texts of a scroll view or a touch area each by themselves.
bool IsCaptionOf(const ui::Sighting& text, const ui::Sighting& control) {
    // Both tests count. A text inside a scroll view is within that control, but is listed by
    // itself unless the control's own text is the same.
    return text.object->IsWithin(*control.object) && control.text == text.text;
}

void PrintScreen(Session&, Words&) { fmt::print("{}\n", DescribeScreen()); }
void Shoot(Session&, Words& words) { SavePicture(words.Word()); }

Check TextIsVisible(Session&, Words& words) {
    return [part = words.Text()]() -> Finding {
        std::vector<ui::Sighting> texts = TextsContaining(part);
        if (texts.empty()) return {false, "no visible text contains " + Quoted(part)};
        return {true, fmt::format("{} shows {}", texts.front().object->Path(), Quoted(texts.front().text))};
    };
}

// The text shows, and lies over no control that the player can press, as a notice must.
Check TextIsClear(Session&, Words& words) {
    return [part = words.Text()]() -> Finding {
        const std::vector<ui::Sighting> texts = TextsContaining(part);
        if (texts.empty()) return {false, "no visible text contains " + Quoted(part)};
        for (const ui::Sighting& control : ui::Tappables()) {
            // Tappable things also include some that are not a Control, or are disabled; a notice
            // may lie over those.
            const bool isButton = control.object && control.object->Get<ui::Control>() && control.interactable;
            if (isButton && !control.place.Intersection(texts.front().place).IsEmpty()) {
                return {false, fmt::format("it lies over {}", control.object->Path())};
            }
        }
        return {true, ""};
    };
}

const Vocabulary<Command> kCommands = {{"ui", PrintScreen}, {"shot FILE.png|FILE.jpg", Shoot}};
const Vocabulary<Condition> kConditions = {{"text \"text\"", TextIsVisible}, {"clear \"text\"", TextIsClear}};

}  // namespace

std::string DescribeScreen() {
    std::vector<std::string> lines;
    const std::vector<ui::Sighting> controls = ui::Tappables();
    for (const ui::Sighting& control : controls) {
        lines.push_back(Describe(control, control.interactable ? "tappable" : "disabled"));
    }
    for (const ui::Sighting& text : ui::VisibleTexts()) {
        auto isItsControl = [&](const ui::Sighting& control) { return IsCaptionOf(text, control); };
        // A button reading `Play` thus gives one line, not a second one for its caption.
        if (std::ranges::none_of(controls, isItsControl)) lines.push_back(Describe(text, "text"));
    }
    return lines.empty() ? "  no text, and nothing to tap" : Join(lines, "\n");
}

void SavePicture(const std::filesystem::path& file) {
    constexpr int kJpegQuality = 88;
    const Bitmap screen = Drawing::ReadScreen();
    // The extension alone picks the format; anything but these two is written as PNG.
    const bool jpeg = file.extension() == ".jpg" || file.extension() == ".jpeg";
    ReplaceFileOrThrow(std::filesystem::absolute(file), jpeg ? screen.EncodeJpeg(kJpegQuality) : screen.EncodePng());
}

std::vector<ui::Sighting> TextsContaining(std::string_view part) {
    std::vector<ui::Sighting> texts = ui::VisibleTexts();
    std::erase_if(texts, [&](const ui::Sighting& sighting) { return !Contains(sighting.text, part); });
    return texts;
}

// Rounds down, also below zero: 640.9,-0.5 becomes `640,-1`.
std::string Written(Vec2 place) { return fmt::format("{},{}", FloorToInt(place.x), FloorToInt(place.y)); }

}  // namespace drive
