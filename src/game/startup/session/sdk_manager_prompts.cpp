// SDKManager: the prompts, each of which is made when first needed and from then on only shown and hidden.

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/element.h"
#include "game/startup/prompts/prompts.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/session/session_settings.h"
#include "game/startup/session/startup_ads.h"
#include "game/startup/settings/game_res.h"
#include "platform/device.h"

namespace {

using namespace session_settings;

// With 10 and 50 in force, offline play passes at launch 9 and level 49, while reaching either
// number is enough to require a connection.
constexpr StoredInt kOnlineFromLaunch{"cf_count_open_checkcon", 10};
constexpr StoredInt kOnlineFromLevel{"cf_lv_checkcon", 50};

// Needs a first child, which holds the visible part and is scaled on an iPad. The scale is set and
// not multiplied, so presenting the same popup again leaves it at 0.9.
void Present(Object& popup) {
    constexpr float kTabletScale = 0.9f;
    if (SdkUtil::isiPad()) popup.Child(0).SetLocalScale(kTabletScale);
    popup.SetActive(true);
}

}  // namespace

// The wait overlay lends its parent, so PopupShowFirstAds must be set before the first prompt is
// made.
Object& SDKManager::MakeStartUpPopup(std::string_view path) {
    Object& popup = Instantiate(path, {.parent = PopupShowFirstAds->Parent()});
    ui::Element::Of(popup).Fill();
    Present(popup);
    return popup;
}

bool SDKManager::checkConnection(std::string_view title, std::string_view msg) {
    if (platform::Device::Get().IsNetworkReachable()) return true;
    // New players may play offline.
    if (kLaunches() < kOnlineFromLaunch() && GameRes::LevelCommon() < kOnlineFromLevel()) return true;
    // A false result has already put the prompt on screen, so the caller has just to stop.
    showPopupNotConnection(title, msg);
    return false;
}

void SDKManager::showPopupNotConnection(std::string_view title, std::string_view msg) {
    if (!PopupLoseConnection) {
        PopupLoseConnection = MakeStartUpPopup("Popup/PopupNotConnection").Get<PopupNoConnectionCtr>();
    }
    // A kept prompt may have been hidden since its last use, so it is made active again before it
    // gets the new texts.
    Present(PopupLoseConnection->object);
    PopupLoseConnection->show(title, msg);
}

void SDKManager::showNotSupportIAP() {
    if (!PopupNotSupportIAP) PopupNotSupportIAP = MakeStartUpPopup("Popup/PopupNotSupportIAP");
    Present(*PopupNotSupportIAP);
}

bool SDKManager::showRate() {
    Log::Info("aaaaa showRate0");
    if (kRatingIsAnswered()) return false;
    Log::Info("aaaaa showRate1");
    if (!ratePopControl) ratePopControl = MakeStartUpPopup("Popup/PopupRate").Get<PopupRateCtl>();
    Present(ratePopControl->object);
    return true;
}

bool SDKManager::isShowRate(int level) {
    // The commas around the level make it match whole numbers: level 4 looks for ",4," and is
    // found, while level 2 looks for ",2," and does not match 22. The commas added around the list
    // let a stored "4,22,41" work as well.
    return Contains(Concat(",", Settings::GetText("mem_lv_showrate", ",4,22,41,"), ","), Concat(",", level, ","));
}

void SDKManager::showUpdate(int verup, int status, std::string_view gameid, std::string_view link,
                            std::string_view title, std::string_view des) {
    if (!updateGameController) {
        updateGameController = Instantiate("Popup/PopupUpdate", {.parent = canvasUpdate}).Get<UpdateGameController>();
    }
    // Present is not used here: the controller gets the details first, and its object's state
    // afterwards tells whether the prompt is up.
    updateGameController->showUpdate(verup, status, gameid, link, title, des);
    // The loading screen's rectangle ad would lie over the prompt.
    if (updateGameController->object.IsActive()) startup_ads::HideRectangle();
}
