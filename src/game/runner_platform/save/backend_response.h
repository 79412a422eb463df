// What a back end would answer at start-up. The runner has none, so nothing receives one.
#pragma once

#include <optional>

#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/account_data.h"

namespace runner {

struct BackendInitializationResponseData {
    std::optional<AccountData> Account;
    std::optional<ZentavoGameSaveContainer> GameSave;
    std::optional<runner::Coupon> Coupon;

    void MapFields(FieldMapper& field) {
        field("account", Account);
        field("gameSave", GameSave);
        field("coupon", Coupon);
    }
};

}  // namespace runner
