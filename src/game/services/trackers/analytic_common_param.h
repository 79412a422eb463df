// Stored counters that describe the player to analytics.
#pragma once

#include "engine/scene/component.h"
#include "game/startup/settings/stored_setting.h"

// The counters are static constants that name a setting each, so they can be read and changed
// without an Instance.
class AnalyticCommonParam : public Component {
public:
    static inline Ref<AnalyticCommonParam> Instance;

    // The text is the key in the settings; a different one would start the count afresh.
    static constexpr StoredInt countShowAdsFull{"analy_pr_countShowAdsFull"};
    static constexpr StoredInt countShowAdsGift{"analy_pr_countShowAdsGift"};
    static constexpr StoredInt spendMoneyBuySkin{"analy_pr_spendMoneyBuySkin"};
    static constexpr StoredInt selectCurrentGun{"analy_pr_selectCurrentGun"};
    static constexpr StoredInt spendMoneyBuyGun{"analy_pr_spendMoneyBuyGun"};
    static constexpr StoredInt totalEarnMoney{"analy_pr_totalEarnMoney"};

    static int totalSpendMoney() { return spendMoneyBuyGun(); }

    // The counters are stored as they change.
    static void LoadData() {}
    static void saveData() {}

private:
    void AtCreation() override {
        // A second component leaves the first in place.
        if (!Instance) Instance = this;
    }
};
