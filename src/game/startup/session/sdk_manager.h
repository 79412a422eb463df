// The manager of start-up and of the session: it counts launches, runs the splash, the first-open ad and the first-run
// questions, reports levels, and hosts the connection, rating and update prompts. Its object is the root under which
// all services outlive the start-up scene.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "game/startup/session/level_pass_status.h"
#include "game/startup/util/sdk_util.h"

class PopupNoConnectionCtr;
class PopupRateCtl;
class SplashLoadingCtr;
class UpdateGameController;
struct MoreGameOb;

class SDKManager : public Component {
public:
    static inline Ref<SDKManager> Instance;
    // Raised with 0 when the first-run questions are over.
    static inline Event<int> CBFinishShowLanAge;

    // ---- Set by the scene

    // Above 0, the splash loads the main scene.
    int IndexSceneLoading = 1;
    // 0: no splash. 1: the splash. Otherwise the game's own loading screen calls onSplashFinishLoding.
    int flagShowSplashLoading = 1;
    bool isDisableLog = false;
    bool isAdCanvasSandbox = false;
    Ref<Object> canvasUpdate;
    Ref<Object> CanvasLoading;
    // Covers the screen while an ad or a purchase is awaited. Its parent hosts the start-up popups.
    Ref<Object> PopupShowFirstAds;

    // ---- The session

    int counSessionGame = 0;    // 1 on the first launch
    bool flagNewDay = false;    // this launch is the first of its day
    int totalTimePlayGame = 0;  // seconds spent in levels
    std::string mediaSource = "UnKnown";
    std::string mediaCampain = "UnKnown";
    // The ad placement or screen in focus.
    std::string currPlacement;
    // The network's time and the device's when it was told, in minutes; -1 until then.
    int64_t timeOnline = -1;
    int64_t timeWhenGetOnline = -1;

    void onChangePlacement(std::string pl);
    static bool isDeviceTest();
    static void checkShowCMP();
    static void ShowCMPiOS();
    // The frame rate is the engine's to choose; this is kept for callers that still ask.
    static void changeFrameRate() {}
    // The callback gets the screen as it is drawn in this frame.
    void Screenshot(TakeScreenShootCallback callback);

    // ---- The splash, the first-open ad and the first-run questions

    Ref<SplashLoadingCtr> splashLoadingCtr;
    bool isAllowShowFirstOpen = true;
    // Above 0 while the first-open ad has stopped time; it counts those frames.
    int flagTimeScale = 0;
    // Called with true when the first-open ad is shown, and with false when it is over.
    std::function<void(bool)> CBPauseGame;

    void updateTimeSplash(int seconds);
    static bool isShowSplash();
    // Ends start-up. It may be called more than once.
    void onSplashFinishLoding(bool isSetAllowShowFirstOpen);
    void checShowFirst();
    // True when an ad was shown.
    bool doShowFirst(bool isSetAllowShowFirst, bool isAllow);
    // The device has opened its first app-open ad.
    void onFirstAdShow();
    // Lets time run again after the first-open ad has closed or failed.
    void ResumeAfterFirstAd();
    void AskForAge();
    static void onCloseLangAge(int flag);

    // ---- Ads and purchases

    // Keeps the app-open ad from showing when the player comes back from an ad's link. Usable from any thread.
    void onClickAd();
    // The short wait before an interstitial.
    void showWait4ShowFull();
    void closeWaitShowFull();
    // Shows PopupShowFirstAds without its words about an ad. The caller hides it again.
    void showWaitCommon();
    void showNotSupportIAP();

    // ---- Prompts

    Ref<UpdateGameController> updateGameController;

    // Whether play may go on. If not, the player is told so; texts of under 6 characters give the standard ones.
    bool checkConnection(std::string_view title = "", std::string_view msg = "");
    void showPopupNotConnection(std::string_view title = "", std::string_view msg = "");
    // False once the player has answered it.
    bool showRate();
    static bool isShowRate(int level);
    // Status 1 is optional, and 2 forced.
    void showUpdate(int verup, int status, std::string_view gameid, std::string_view link, std::string_view title,
                    std::string_view des);

    // ---- Level reports

    void onPlayGame(int lv, LevelPassStatus statusplay, std::string_view where, std::string_view mode, int type);
    void onEndGame(LevelPassStatus stateEnd, std::string_view where);

    // ---- Cross-promotion

    std::vector<std::shared_ptr<MoreGameOb>> listMoreGame;

    void loadMoreGame();
    void saveMoreGame();
    void downMoreGame();

private:
    // Below this, time counts as standing still.
    static constexpr float kSlowestTimeScale = 0.00001f;

    void AtCreation() override;
    void AtStart() override;
    void EachFrame() override;
    void AtPause(bool paused) override;
    void AtLowMemory() override;

    void CountLaunch();
    void BeginStartUp();
    Routine wait4loginLog();
    Routine initNotify();
    Routine CaptureScreen(TakeScreenShootCallback callback);

    void PrepareFirstOpenWait();
    void AwaitFirstOpenAd();
    void TestFirstOpenAd(int type, bool waitIsOver);
    void ShowFirstOpenAdNow(std::string_view step);
    void CoverScreenForFirstAd();
    void CountFirstAdOverlay();
    void UncoverScreen();
    void RepairTimeScale();
    void AskFirstRunQuestions();

    Routine AwaitAdLink();
    void CountWaitOverlay();
    // Stretched over the parent of PopupShowFirstAds.
    Object& MakeStartUpPopup(std::string_view path);

    Ref<PopupNoConnectionCtr> PopupLoseConnection;
    Ref<PopupRateCtl> ratePopControl;
    Ref<Object> PopupNotSupportIAP;

    float tcheckFirstShow = 0;       // seconds waited for the first-open ad
    float tpreCheck = -1;            // that time at the last test
    bool isAdsShowFirsted = true;    // until an app-open ad has reported itself
    bool stateShowFirstAds = false;  // the overlay before the first-open ad is up
    float timeCount4ShowFirstAds = 0;
    float tShowWaitShowfull = 0;

    bool statusCheckFollowPlay = false;  // a level is open
    float duarationPlayLv = 0;

    bool isClickAd = false;
    bool statusClickAd = false;  // the app has not paused since that click
};
