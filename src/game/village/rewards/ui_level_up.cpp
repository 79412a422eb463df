/*
 * Fills the level-up popup with the level's gains and newly unlocked buildings, and decides what
 * to ask the player as it closes. Initialized only displays the gains, while the ad button adds
 * them again and then hides the popup. Every way out through Hide leads to a request for a rating
 * or to the profile check, and stored flags keep track of what was asked before.
 */
#include "game/village/rewards/ui_level_up.h"

#include <algorithm>

#include "base/text.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/player.h"
#include "game/screens/screen_actions.h"
#include "game/screens/ui_notification.h"
#include "game/sharing/profile/ui_profile.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/building_screens/building_icon.h"
#include "game/village/buildings/building_manager.h"

namespace {

constexpr StoredInt kHasAskedForRating{"Rate", 0, StoredIn::Pref};
constexpr StoredInt kHasInvitedToProfile{"UpdateProfile", 0, StoredIn::Pref};
constexpr StoredInt kBlocksPlaced{"use_block", 0, StoredIn::Pref};

constexpr int kFirstRatingLevel = 3, kSecondRatingLevel = 8;
// Either shows that the player has a village worth sharing.
constexpr int kProfileBlocks = 249, kProfileLevel = 5;
constexpr int kInterstitialLevel = 990;
constexpr float kWidestList = 560;

}  // namespace

void UIBuildQuickView::Initialized(const BuildingInfo& building) {
    buildIcon->Show(building);
    caption->SetText(building.BuildingName);
}

void UILevelUp::Initialized() {
    const int level = Player::Level();
    levelText->SetText(ToText(level));
    coin->SetText(Format("+ {0}", Player::GetEarnCoin(level)));
    gem->SetText(Format("+ {0}", Player::GetEarnGem(level)));
    ShowUnlockedBuildings(level);
    ShowPacedInterstitial("level_up", kInterstitialLevel);
}

void UILevelUp::ShowUnlockedBuildings(int level) {
    size_t shown = 0;
    for (const BuildingInfo& building : BuildingManager::Instance->Repertory.Buildings) {
        if (building.Level != level) continue;
        // Cells from an earlier level are used again, and new ones are made only when they run
        // out. After a level with three buildings, a level with one fills the first cell and the
        // loop below hides the other two.
        if (shown == allQuickView.size()) {
            allQuickView.push_back(
                quickView.Instantiate({.parent = scrollRect->content->object}).Get<UIBuildQuickView>());
        }
        allQuickView[shown++]->Initialized(building);
    }
    for (size_t index = 0; index < allQuickView.size(); ++index) allQuickView[index]->object.SetActive(index < shown);
    unlocks->SetActive(shown > 0);
    // As wide as its icons, so that a few stand in the middle.
    ui::UpdateLayouts();
    // Measured after the layout update, so that the cells just switched on or off are counted. A
    // list wider than 560 is cut to that width and has to be scrolled.
    ui::Built(*scrollRect)
        .Width(std::min(scrollRect->content->object.Get<ui::LineLayout>()->PreferredSize(ui::Horizontal), kWidestList));
}

void UILevelUp::OnClickClaimX2() {
    // It shares its placement with the popup for a finished building.
    WatchAdFor(this, "x2_build_complete", [this] {
        GameRes::AddRes(RES_type::GOLD, Player::GetEarnCoin(Player::Level()));
        GameRes::AddRes(RES_type::CRYSTAL, Player::GetEarnGem(Player::Level()));
        Hide();
    });
}

void UILevelUp::Hide() {
    if (!isShowed) return;
    const int level = Player::Level();
    // Level 3 asks only if no rating was asked for before, but level 8 asks regardless. A close
    // that asks for a rating skips the profile check, which then waits for a later one.
    if ((level == kFirstRatingLevel && kHasAskedForRating() == 0) || level == kSecondRatingLevel) {
        kHasAskedForRating.Set(1);
        GameHelper::rate();
    } else {
        // Its dialog hides this popup, and so comes through here a second time.
        CheckShowProfile();
    }
    SingletonPopup::Hide();
}

void UILevelUp::CheckShowProfile() {
    // One of the two is enough: 249 blocks at level 2 bring the invitation, and so does level 5
    // with no blocks, but 100 blocks at level 4 do not.
    if (kHasInvitedToProfile() != 0 || (kBlocksPlaced() < kProfileBlocks && Player::Level() < kProfileLevel)) return;
    // Stored before the dialog opens: the dialog sends this popup through Hide again, and without
    // the flag that call would open another invitation.
    kHasInvitedToProfile.Set(1);
    PopupManager::ShowPopup<UINotification>().SetNotification(
        "Do you want to update your profile to share your village with other players?", "Yes", "No", ShowProfile);
}

void UILevelUp::ShowProfile() { PopupManager::ShowPopup<UIProfile>(); }
