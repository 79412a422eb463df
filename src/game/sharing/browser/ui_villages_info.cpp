/*
 * Fills one card of the list with a village, gets its picture and, on a tap, downloads the village
 * and enters it. The list uses its cards again, so Initialize hands the old picture back to the
 * cache before it looks for the new one. The answers for picture and download come later, and each
 * is matched to the village it was asked for, not to the one the card shows by then.
 */
#include "game/sharing/browser/ui_villages_info.h"

#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/player.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/sharing/browser/ui_explore_village.h"
#include "game/sharing/browser/villages_list.h"
#include "game/sharing/like_and_share.h"
#include "game/sharing/village_api.h"
#include "game/sharing/visit_util.h"
#include "game/startup/modes/application_manager.h"
#include "game/world/block_world.h"
#include "game/world/editing/cube_selector.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr int kLongestWholeName = 16, kShortenedName = 14;
constexpr int kMostWholeLikes = 999999;

// The visiting state is set and the menus are closed first, so that all of it is in place when the
// load starts on the last line.
void EnterVillage(const PlayerVisit& village) {
    VisitUpdateView::Instance().update(village.userid);
    LikeAndShare::curUser = village;
    BlockWorld::GameMode = StateGame::Visiting;
    VantrelEnvironment::isReadOnly = true;
    Player::postVisit = VisitUtil::ParseSavePoint(village.savepoint);
    CubeSelector::EnableClick = CubeSelector::EnableHold = false;
    if (UIWellcome::Instance) UIWellcome::Instance->Hide();
    UIExploreVillage::Instance->Hide();
    ApplicationManager::Instance->OnLoadGame(GameType::Mortarvale, true);
}

}  // namespace

void UIVillagesInfo::Initialize(std::shared_ptr<const PlayerVisit> userData) {
    // An empty village or the very record already shown leaves the card as it is.
    if (!userData || userData == curUser) return;
    if (curUser && curUser->avatar != userData->avatar) VillagesList::freeTT(curUser->avatar);
    curUser = std::move(userData);

    // A name of 16 characters stays whole; one of 17 or more is cut to 14 and three dots.
    const bool isLong = CharacterCount(curUser->name) > kLongestWholeName;
    name->SetText(isLong ? Substring(curUser->name, 0, kShortenedName) + "..." : curUser->name);
    // From 1000000 likes on, the count is given in thousands: 1234000 is formatted from 1234 and
    // gets a "K".
    like->SetText(curUser->like > kMostWholeLikes ? SdkUtil::getMoney(curUser->like / 1000) + "K"
                                                  : SdkUtil::getMoney(curUser->like));
    likeIcon->SetSprite(theme::GetSprite(LikeAndShare::IconFor(curUser->status_like)));
    LoadScreeShoot();
}

void UIVillagesInfo::LoadScreeShoot() {
    const std::string address = curUser->avatar;
    const Ref<Texture> cached = VillagesList::getTTCache(address);
    // With nothing cached this hides the previous village's picture, so that the placeholder shows
    // during the download.
    ShowPicture(cached);
    if (cached) return;

    // By the time it arrives, the card may show another village or be gone.
    ImageLoader::loadImageTexture(
        address, 2, 2,
        Bind(VillagesList::Instance, [card = Ref<UIVillagesInfo>(this), address](const Ref<Texture>& picture) {
            // A picture that the card no longer needs is still kept, as free, for a later lookup.
            if (!card || card->curUser->avatar != address) return VillagesList::cacheTT(address, picture);
            VillagesList::useTT(address, picture);
            card->ShowPicture(picture);
        }));
}

void UIVillagesInfo::ShowPicture(const Ref<Texture>& picture) {
    screenshot->SetTexture(picture);
    screenshot->object.SetActive(static_cast<bool>(picture));
}

void UIVillagesInfo::OnVisit() {
    UIExploreVillage& browser = *UIExploreVillage::Instance;
    if (browser.isJoinVillages) return;
    browser.SetLoadingState(true);
    browser.isJoinVillages = true;
    // Kept in joinGame so that Hide can cancel it. The village is captured because the card may
    // hold another one when the answer comes.
    browser.joinGame =
        VisitPullData::pullMap(curUser->file + "123", Bind(browser, [&browser, village = curUser](int state) {
                                   // Emptied before EnterVillage, which hides the browser, and
                                   // Hide cancels a call that is still running.
                                   browser.joinGame = {};
                                   browser.isJoinVillages = false;
                                   browser.SetLoadingState(false);
                                   if (state == DownLoadUtil::kStored) EnterVillage(*village);
                               }));
    FIRhelper::logEvent("click_visit");
}
