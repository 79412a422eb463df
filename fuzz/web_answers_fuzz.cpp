// What the village service and the game's web API answer, each read as the record that its call expects, and what
// other players show through them: the pictures that are downloaded (a shared village's, a player's own) and the names
// that are drawn on the village cards.

#include <optional>

#include "base/record.h"
#include "base/text.h"
#include "engine/render/bitmap.h"
#include "engine/ui/text/fonts.h"
#include "engine/ui/text/typesetting.h"
#include "fuzz/fuzz_target.h"
#include "game/sharing/village_records.h"
#include "game/sharing/web/spare_records.h"

namespace {

// As SingleTonApi takes an answer: a refusal of the text is a runtime_error, which the call reports as no answer.
template <class... Records>
void ReadAs(std::string_view input) {
    (Rejecting([&] { FromJson<std::optional<Records>>(input); }), ...);
}

// As a card shortens a long name, lays it out in its box and draws its letters.
void DrawName(std::string_view name) {
    const std::string shortened = Substring(name, 0, CharacterCount(name) / 2);
    for (const bool readsTags : {false, true}) ui::Paragraph(shortened, readsTags).Break(4, 1);
    const std::u32string characters = DecodeUtf8(name);
    for (std::u32string_view rest = characters; !rest.empty();) ui::Fonts::Draw(ui::Fonts::TakeGlyph(rest));
}

}  // namespace

void ReadInput(std::string_view input) {
    ReadAs<ApiResultOb, ListVisiting, DataAllVisitReApi, VisitGetLikeViewResult, GiftCodeOb, LoginResultOb,
           GetOtherResultOb, EnemyObject>(input);
    Bitmap::DecodeRaster(input);
    DrawName(input);
}
