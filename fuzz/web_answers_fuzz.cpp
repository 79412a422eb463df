// What the village service and the game's web API answer, each read as the record that its call expects.

#include <optional>

#include "base/record.h"
#include "fuzz/fuzz_target.h"
#include "game/sharing/village_records.h"
#include "game/sharing/web/spare_records.h"

namespace {

// As SingleTonApi takes an answer: a refusal of the text is a runtime_error, which the call reports as no answer.
template <class... Records>
void ReadAs(std::string_view input) {
    (Rejecting([&] { FromJson<std::optional<Records>>(input); }), ...);
}

}  // namespace

void ReadInput(std::string_view input) {
    ReadAs<ApiResultOb, ListVisiting, DataAllVisitReApi, VisitGetLikeViewResult, GiftCodeOb, LoginResultOb,
           GetOtherResultOb, EnemyObject>(input);
}
