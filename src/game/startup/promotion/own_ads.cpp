/*
 * Runs two full-screen ads, each of which holds back its close button for three seconds. The open
 * ad takes its picture from the configuration entry and reports to a callback as it appears and
 * goes. The static ad loads its picture by address and opens a link when tapped.
 */
#include "game/startup/promotion/own_ads.h"

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/widgets/button.h"
#include "game/services/downloads/image_loader.h"
#include "game/startup/device/game_helper.h"

namespace {

constexpr float kSecondsBeforeClosing = 3;

}  // namespace

void PopupMyOpenAds::initAds(const MyOpenAdsOb& ad, std::function<void(int)> cbShow) {
    myads_ = ad;
    // Has to be stored before the object is activated, since AtEnable reports kShown through it.
    cbShow_ = std::move(cbShow);
    if (ad.texture) imgContent->SetSprite(Sprite::Create(*ad.texture));
}

void PopupMyOpenAds::AtEnable() {
    Start(AllowClosingLater());
    Call(cbShow_, kShown);
}

Routine PopupMyOpenAds::AllowClosingLater() {
    // Runs on each enabling, so a reused ad makes the user wait again.
    btClose->SetEnabled(false);
    co_await Seconds(kSecondsBeforeClosing);
    btClose->SetEnabled(true);
}

void PopupMyOpenAds::onclickAds() {
    onClickClose();
    const std::string& target = myads_.gameId;
    if (target.empty()) return;
    // A target that begins with "http" opens as a link; any other is taken as a store id.
    target.starts_with("http") ? GameHelper::gotoLink(target) : GameHelper::gotoStore(target);
}

void PopupMyOpenAds::onClickClose() { object.SetActive(false); }

void MyOpenAdsStaticCtrl::initAds(bool close, std::string_view imgurl, std::string linkstore) {
    link_ = std::move(linkstore);
    btCclose->SetActive(false);
    // Without `close` no timer starts, and the button stays hidden.
    if (close) After(kSecondsBeforeClosing, [this] { btCclose->SetActive(true); });
    const auto show = [this](Ref<Texture> picture) { imgBg->SetSprite(ImageLoader::CreateSprite(picture)); };
    ImageLoader::loadImageTexture(imgurl, 720, 1280, Bind(this, show));
}

void MyOpenAdsStaticCtrl::onClickAds() {
    // Not the `close` of initAds: this flag concerns a tap on the ad, that one the button.
    if (isClose) Hide();
    GameHelper::gotoLink(link_);
}
