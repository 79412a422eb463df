/*
 * Shows one promoted game on a tile and turns taps into clicks for FIRhelper. A caller first hands
 * over the game with intitGame, then calls show, which displays a given picture or requests the
 * first one. Once that is up, the remaining pictures are requested, and they begin to cycle when
 * none is missing. The pictures live in the shared game object, while the tile holds only the
 * flags, the position and the running routine.
 */
#include "game/services/promotion/promo_game.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "game/services/downloads/image_loader.h"
#include "game/services/fir_helper.h"
#include "game/services/promotion/promo_list.h"
#include "game/startup/session/sdk_manager.h"

namespace {

constexpr float kSecondsPerPicture = 0.3f;
constexpr float kRestOnLastPicture = 3.5f;

}  // namespace

void PromoGame::intitGame(ui::ButtonWidget& bt, ui::Image& img, std::shared_ptr<PromoGameOb> g) {
    uiBt = bt;
    uiImg = img;
    intitGame(std::move(g));
}

// Needs uiBt to be set, by the template or by the longer overload.
void PromoGame::intitGame(std::shared_ptr<PromoGameOb> g) {
    gameOb = std::move(g);
    idxImg = 0;
    isLoadOk = false;
    isani = false;
    // The routine reads its pictures through gameOb, so the one started for the previous game must
    // not run on.
    cycle_.Stop();
    // A tile can be given a game repeatedly; without the clearing, one tap would call the handler
    // several times.
    uiBt->clicked.Clear();
    uiBt->clicked.Add(this, &PromoGame::onclickOtherGame);
}

void PromoGame::show(const Ref<Sprite>& sp2) {
    if (!uiImg || !gameOb || gameOb->listImgs.empty()) return;
    if (sp2) return ShowFirstPicture(sp2);
    uiImg->SetSprite(spDefault);
    RequestPicture(0);
}

void PromoGame::onclickOtherGame() {
    if (!gameOb) return;
    FIRhelper::Instance->onClickPromoGame(gameOb);
    SDKManager::Instance->onClickAd();
}

void PromoGame::AtEnable() {
    if (isLoadOk) promo::RecordImpression(*gameOb);
    // RestartCycle starts nothing on an inactive object, so a cycle that became ready meanwhile
    // begins here.
    if (isani) RestartCycle();
}

void PromoGame::AtDestruction() {
    // isLoadOk is set only while there is a game, so gameOb needs no check of its own.
    if (!std::exchange(isLoadOk, false)) return;
    gameOb->ListTT.clear();
    gameOb->listImgs.clear();
}

void PromoGame::RequestPicture(size_t index) {
    // The tile may have been given another game by the time that the picture arrives.
    const auto take = [this, index, game = gameOb](const Ref<Texture>& texture) {
        if (game != gameOb) return;
        const Ref<Sprite> picture = ImageLoader::CreateSprite(texture);
        index == 0 ? ShowFirstPicture(picture) : TakePicture(index, picture);
    };
    ImageLoader::loadImageTexture(gameOb->getImg(index), promo::kIconSize, promo::kIconSize, Bind(this, take));
}

void PromoGame::ShowFirstPicture(const Ref<Sprite>& picture) {
    // Set before the object is activated at the end, so that AtEnable, if it runs then, counts the
    // impression.
    isLoadOk = true;
    gameOb->ListTT = {picture};
    uiImg->SetSprite(picture);
    loadNextImgs();
    object.SetActive(true);
}

void PromoGame::loadNextImgs() {
    isani = false;
    cycle_.Stop();
    for (size_t index = 1; index < gameOb->listImgs.size(); ++index) {
        // The empty entry keeps positions equal to those in listImgs and holds the cycle back
        // until its picture arrives.
        gameOb->ListTT.emplace_back();
        RequestPicture(index);
    }
}

void PromoGame::TakePicture(size_t index, const Ref<Sprite>& picture) {
    std::vector<Ref<Sprite>>& pictures = gameOb->ListTT;
    (index < pictures.size() ? pictures[index] : pictures.emplace_back()) = picture;
    // Pictures may arrive in any order; the cycle waits until no entry is empty. A game with one
    // picture never gets here and stays still.
    if (isani || std::ranges::any_of(pictures, [](const Ref<Sprite>& each) { return !each; })) return;
    isani = true;
    RestartCycle();
}

void PromoGame::RestartCycle() {
    cycle_.Stop();
    if (object.IsActive()) cycle_ = Start(CyclePictures());
}

Routine PromoGame::CyclePictures() {
    while (true) {
        // Three pictures take 0.9 seconds, and the rest then keeps the third one up for 3.5
        // seconds more.
        for (idxImg = 0; idxImg < gameOb->ListTT.size(); ++idxImg) {
            uiImg->SetSprite(gameOb->ListTT[idxImg]);
            co_await Seconds(kSecondsPerPicture);
        }
        co_await Seconds(kRestOnLastPicture);
    }
}
