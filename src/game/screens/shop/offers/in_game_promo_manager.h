// The HUD's place for promotions: the button of a timed pack while one runs, and otherwise that of the VIP week.
// Nothing starts a timed pack at present; storing its end and its type would.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/startup/settings/stored_setting.h"

class InGamePromoManager : public Component {
public:
    static inline Ref<InGamePromoManager> Instance;
    // 0 to 3: PromoPanel, CharacterPack, AnimalPack, EggPack.
    static constexpr StoredInt typePack{"type_pkg", -1};
    static constexpr StoredInt inGamePromoId{"currentPromoId", 0, StoredIn::Pref};

    // Set by the template.
    Ref<ui::ButtonWidget> vipWeekBtn, iapBtn;
    Ref<ui::Text> timeText;

    static InGamePromoManager& AddTo(Object& parent);

    // In Unix milliseconds; 0 while no offer runs.
    static int64_t inGamePromoEndTime();
    static void SetInGamePromoEndTime(int64_t time);
    static void ResetPromo();
    static void ShowPromoInGame();

    static void VipWeekClick();
    static void InappClick();

private:
    void AtCreation() override;
    void EachFrame() override;
};
