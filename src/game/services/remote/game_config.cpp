// The remote values of start-up, reporting and the ads' placements.

#include "base/json.h"
#include "base/log.h"
#include "engine/storage/settings.h"
#include "game/ads/adapter/ads_base.h"
#include "game/ads/ads_helper.h"
#include "game/ads_ingame/audio/ad_audio_helper.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/services/fir_helper.h"
#include "game/services/remote/mirror.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/sdk_manager.h"
#include "platform/backend.h"

namespace {

// In characters. A shorter link counts as none, and the picture is stored alone.
constexpr int kShortestBoardLink = 6;

// Mirror has stored the text before it calls this, so without an AdsHelper the value is still kept
// in the settings. The same holds for the other setters here that parserCfGame passes to Mirror.
void SetAdPlacements(const std::string& json) {
    if (AdsHelper::Instance) AdsHelper::Instance->parserConfigAdsPlacement(json);
}

// The field is a template argument because Mirror takes a plain function pointer, which cannot
// carry a captured field. Each field thus gets a function of its own.
template <int AdsHelper::*field>
void SetInAdManager(int value) {
    if (AdsHelper::Instance) (*AdsHelper::Instance).*field = value;
}

void SetSplashSeconds(int seconds) {
    if (SDKManager::Instance) SDKManager::Instance->updateTimeSplash(seconds);
}

// Takes a pointer to the member rather than the adapter itself, so that AdsHelper::Instance is
// touched only after the check. An empty Ref covers both a missing manager and an unset slot, and
// callers need one test.
Ref<AdsBase> Adapter(Ref<AdsBase> AdsHelper::*slot) {
    return AdsHelper::Instance ? (*AdsHelper::Instance).*slot : Ref<AdsBase>();
}

void SetNativeFullExclusions(const std::string& text) {
    // Both adapters get the same text, and one that is missing does not keep the other from
    // getting it.
    for (const auto slot : {&AdsHelper::adsAdmobMy, &AdsHelper::adsFb}) {
        if (const Ref<AdsBase> adapter = Adapter(slot)) adapter->setCfNtFullFbExcluse(text);
    }
}

// Unlike the exclusions for full-screen native ads, these go to the one adapter only.
void SetNativeCollapsibleExclusions(const std::string& text) {
    if (const Ref<AdsBase> admob = Adapter(&AdsHelper::adsAdmobMy)) admob->setCfNtClFbExcluse(text);
}

void SetBannerNativeType(int type) {
    if (const Ref<AdsBase> admob = Adapter(&AdsHelper::adsAdmobMy)) admob->setTypeBnnt(type);
}

void SetAudioAdCount(int count) {
    if (AdAudioHelper::Instance) AdAudioHelper::Instance->CfCountShowAudioMob = count;
}

void SetAudioAdNetworks(const std::string& list) {
    if (AdAudioHelper::Instance) AdAudioHelper::Instance->initListAdAu(list);
}

void SetBoardNetworks(const std::string& list) {
    if (AdCanvasHelper::Instance) AdCanvasHelper::Instance->initListAdcanvas(list);
}

void SetBoardVideoNetworks(const std::string& list) {
    if (AdCanvasHelper::Instance) AdCanvasHelper::Instance->initListVideo(list);
}

// What the boards show while they have no ad, stored as "picture#picture;link".
void CopyDefaultBoards() {
    const std::string text = platform::Backend::Get().RemoteText("adcanvas_df_v1_android");
    if (text.empty()) return;
    // With {"6x5": [{"img": "a", "link": "abcdef"}, {"img": "b", "link": "x"}]} the stored text is
    // "a;abcdef#b": the first link has the six characters needed, the second is dropped together
    // with its semicolon.
    if (const Json shapes = Json::Parse(text); shapes.Has("6x5")) {
        std::vector<std::string> boards;
        for (const Json& board : shapes["6x5"].Items()) {
            const std::string link = board.At("link").AsText();
            boards.push_back(board.At("img").AsText() + (CharacterCount(link) >= kShortestBoardLink ? ";" + link : ""));
        }
        const std::string stored = Join(boards, "#");
        // Stored before configDefault is called below, so the new boards are in the settings by
        // then.
        Settings::SetText("adcanvas_v1_6x5", stored);
        Log::Info("diror: fir adcanvas get cf5=" + stored);
    }
    // Reached for any text that is not empty, even one without "6x5". The pointer is not tested
    // here because CopyAdBoardValues, the caller, has done so.
    AdCanvasHelper::Instance->configDefault();
}

void CopyAdBoardValues() {
    // Without the helper, none of the board values is even stored, in contrast to the values that
    // parserCfGame copies itself. CopyDefaultBoards relies on this check.
    if (!AdCanvasHelper::Instance) return;
    CopyDefaultBoards();
    Mirror::CopyAll({
        Mirror::Text("adcanvas_cf_list_show_and", SetBoardNetworks).StoredAs("cf_list_adcanvas"),
        Mirror::Text("adcanvas_cf_listvideo_and", SetBoardVideoNetworks).StoredAs("cf_adcanvas_video"),
        Mirror::Number("cf_adcanvas_loadotherfgg"),
    });
}

}  // namespace

// Copies the remote values one after the other, then those of the ad boards, and last the networks
// for audio ads. A number that throws ends the whole run: what came before it is stored and in
// force, what comes after keeps its old setting.
void FIRhelper::parserCfGame() {
    // Once the request is turned off, it stays off.
    if (Settings::GetInt("lv_show_request_idfa", 2) > 0) {
        // The default of 2 lets an install with nothing stored take the remote value. Once a 0 has
        // been copied, the test above fails at each later call.
        Mirror::Number("level_show_request_IDFA_iOS").StoredAs("lv_show_request_idfa").Copy();
    }
    // The lambdas in this list capture nothing, which is what lets them pass as the plain function
    // pointers that Mirror holds.
    Mirror::CopyAll({
        Mirror::Text("cf_ads_placement", SetAdPlacements),
        Mirror::Number("cf_ver_os_show_idfa"),
        Mirror::Number("cf_ver_game_show_idfa"),
        Mirror::Text("LvShowRate").StoredAs("mem_lv_showrate"),
        Mirror::Number("cf_count_open_checkcon"),
        Mirror::Number("cf_lv_checkcon"),
        Mirror::Number("cf_trathai_xadu",
                       [](int value) { Log::Info(Format("diror: fir cf_trathai_xadu={0}", value)); }),
        Mirror::Number("cf_adcanvas_CMP"),
        Mirror::Number("cf_adcanvas_enable"),
        Mirror::Number("cf_adcanvas_alshow"),
        Mirror::Number("cf_adcanvas_click"),
        Mirror::Number("cf_adaudio_enable"),
        Mirror::Number("cf_adaudio_CMP"),
        Mirror::Number("cf_adaudio_deltatime"),
        Mirror::Number("cf_adaudio_cofull"),
        Mirror::Number("cf_flag_mylog").StoredAs("mem_flag_log"),
        Mirror::Text("cf_url_mylog").StoredAs("mem_url_log"),
        Mirror::Number("is_unload_when_lowmem"),
        Mirror::Number("cf_per_post_adva", [](int share) { perPostAdVa = share; }).StoredAs("mem_va_of_ad_postfir"),
        Mirror::Number("time_splash_scr", SetSplashSeconds),
        Mirror::Number("cf_show_first_open"),
        Mirror::Number("cf_count_show_aodiomob", SetAudioAdCount),
        Mirror::Number("cf_time_close_ntfull"),
        Mirror::Number("cf_time_close_ntfull2"),
        Mirror::Number("cf_show_langage"),
        Mirror::Number("cf_per_post_iap"),
        Mirror::Number("cf_use_native_cl", SetInAdManager<&AdsHelper::useNativeCollapse>),
        Mirror::Number("cf_bnnt_refresh"),
        Mirror::Number("cf_ntcl_closeclick", SetInAdManager<&AdsHelper::isNtclCloseWhenClick>)
            .StoredAs("cf_ntcl_clos_w_click"),
        Mirror::Number("cf_ss_show2_first"),
        Mirror::Text("cf_ntfull_fb_excluse", SetNativeFullExclusions),
        Mirror::Text("cf_ntcl_fb_excluse", SetNativeCollapsibleExclusions),
        Mirror::Number("cf_bnnt_showmedia", SetBannerNativeType),
        Mirror::Number("cf_check_ad_err", [](int flag) { GameHelper::cfCheckAdErr(flag == 1); }),
        Mirror::Number("flag_log_4check_err", [](int flag) { flagLog4CheckErr = flag; }),
        Mirror::Number("cf_threshold_troas", [](int value) { ValueDailyAdRevenew = ThresholdDollars(value); }),
        Mirror::Text("cf_threshold_troasgr", [](const std::string& list) { parThresholdTroas(list); }),
        Mirror::Text("cf_threshold_top", [](const std::string& list) { parThresholdTop(list); }),
        Mirror::Number("cf_splash_vn").StoredAs("cf_show_splash_vn"),
    });
    CopyAdBoardValues();
    // Copied whether or not there are ad boards, since it stands outside CopyAdBoardValues and its
    // check.
    Mirror::Text("cf_list_adaudio", SetAudioAdNetworks).Copy();
}
