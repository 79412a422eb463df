// What all of AdMob's formats have in common.
#pragma once

#include <string_view>

#include "base/text.h"
#include "game/ads_networks/common/full_screen_kind.h"
#include "game/services/fir_helper.h"

namespace admob {

inline constexpr auto kMediation = "admob";

// The text may stand anywhere in the id, not just at its start.
inline bool IsOwnId(std::string_view id) { return Contains(id, "ca-app-pub"); }

// The amount is passed on in micros, and the kind as its integer value, so renumbering PaidKind
// would change what is logged.
inline void ReportRevenue(PaidKind kind, const AdNotice& paid) {
    FIRhelper::logEventAdsPaidAdmob(static_cast<int>(kind), paid.adsId, paid.precisionType, paid.currencyCode,
                                    paid.valueMicros);
}

}  // namespace admob
