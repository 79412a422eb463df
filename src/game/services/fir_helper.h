// The game's way to the online backend: analytics events, ad-revenue reports, the remote configuration, push messages
// and the choice of promoted games. Remote values are copied into the stored settings, where each reader finds them
// with its own default, so that they also govern later launches without a network.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "platform/analytics.h"

struct PromoGameOb;
namespace platform {
struct PushMessage;
}

// An event that waits for the backend.
struct QueueLogFir {
    std::string nameevent;
    platform::EventParams memdic;
};

class FIRhelper : public Component {
public:
    static inline Ref<FIRhelper> Instance;
    // 1 once the backend is in use.
    int statusInitFir = 0;

    // ---- Analytics. Events wait in a queue until the backend is in use. The three "log" operations are usable from
    // any thread.

    static constexpr int kLogDiagnostics = 101;
    static inline int flagLog4CheckErr = 0;
    static inline std::vector<QueueLogFir> listWaitLog;

    static void logEvent(std::string_view name);
    // The backend gets each value as text.
    static void logEvent(std::string_view name, const platform::EventParams& dicParams);
    // Dropped unless flagLog4CheckErr is kLogDiagnostics.
    static void logEvent4CheckErr(std::string_view eventName);
    // Dropped while the backend is not in use.
    static void setUserProperty(std::string_view name, std::string_view property);

    // ---- Ad revenue. Amounts are in USD.

    static inline int64_t AdmobRevenewDivide = 1'000'000'000;  // AdMob's units to a dollar
    static inline int isLogAdmobRevenueAppsFlyer = 1;          // AdMob's revenue goes to the attribution client
    static inline int isLogAdmobRevenueAppsFlyerinMe = 1;      // mediated revenue from Google goes there twice
    static inline int perPostAdVa = 100;                       // the percentage of revenue that is reported
    // Accumulated revenue is reported when it reaches this.
    static inline float ValueDailyAdRevenew = 0.04f;
    // That threshold for each group of countries, and the player's group.
    static inline std::array<float, 3> TroasTier{0.1f, 0.04f, 0.01f};
    static inline int IdxTier = 1;
    // The milestones of one day's revenue.
    static inline std::array<float, 5> AdTopThreshold{0.047f, 0.066f, 0.097f, 0.135f, 0.234f};

    // typeAds: 0 banner, 1 collapsible, 2 rectangle, 3 full-screen native, 4 interstitial, 5 rewarded, 10 app-open,
    // 11 and 12 native.
    static void logEventAdsPaidAdmob(int typeAds, std::string_view adunitId, int precisionType,
                                     std::string_view currencyCode, int64_t rvalueMicros);
    static void logEventAdsPaidMax(std::string_view adunitId, std::string_view adUnitIdentifier,
                                   std::string_view adSource, std::string_view adformat, double revenue,
                                   std::string_view countrycode, std::string_view netplacement);
    static void logEventAdsPaidIron(std::string_view adunitId, std::string_view adSource, std::string_view adunitName,
                                    std::string_view adformat, double revenue, std::string_view countrycode,
                                    std::string_view netplacement);
    static void checkGroupTier(std::string_view countrycode);
    // Thresholds are configured in ten-thousandths of a dollar, and their lists are joined by commas.
    static float ThresholdDollars(int configured) { return static_cast<float>(configured) / 10'000; }
    static void parThresholdTroas(std::string_view data);
    static void parThresholdTop(std::string_view data);

    // ---- The remote configuration

    // Raised after a parse pass that ran to its end.
    static inline Event<> CBGetconfig;
    // 1 from the beginning of the parse pass.
    static inline int isFetchConfig = 0;

    void InitializeFirebase();
    void fetchRemote();
    // The parse pass: the ads' values, then the four parsers below and FIRParserOtherConfig. False when a malformed
    // value ended it early.
    bool parserConfig();
    // These throw for a malformed value.
    void parserPromo();
    void parserUpdateGame();
    void parserMoregame();
    void parserCfGame();

    // `vdef` until the values are fetched, and for a missing or empty one.
    static std::string FirConfigGet(std::string_view key, std::string_view vdef);
    static int64_t FirConfigGet(std::string_view key, int64_t vdef);
    static double FirConfigGet(std::string_view key, double vdef);

    // Shows the update prompt when the stored description asks for it.
    void checkUpdate();
    // Half a minute from now, turns the ads off if the player is in a region that has none.
    void checkcounty();
    // Downloads the catalogue that the stored link names, once.
    static void getListSkuApp();

    // ---- Push messages

    // The token by which a server can reach this device.
    std::string gcm_id;

    static void SetActivePushNotificationsForUser(bool active);
    // Asks ever more rarely, until the player agrees.
    static void requestPermissionNoti();
    // The API level; 0 when it cannot be read.
    static int AndroidVersion();
    static void callUpdateGcm() {}

    // ---- Cross-promotion. A choice is null when there is no game to show.

    using PromoChoice = std::shared_ptr<PromoGameOb>;

    // The promotion button's game, kept until it is clicked or the next is asked for.
    PromoChoice getGamePromo();
    PromoChoice nextGamePromo();
    // A game whose icon is in the download cache.
    static PromoChoice getGameHasIcon();
    // Each call goes on where the last one ended. Clicked games only fill up a list that would be too short.
    static std::vector<PromoChoice> getListGamePromo(int num);
    void onClickPromoGame(const PromoChoice& game);
    // Forgets the clicks that are more than a day old.
    static void checkOvertimePromoClick();

    // A game for a native-ad slot: with a vertical picture for `orient` 0, and otherwise with a horizontal one.
    PromoChoice getGame4Native(int orient);
    PromoChoice nextPromo4Native();
    void onclickNativePromo(const PromoChoice& game);

private:
    void AtCreation() override;
    void AtStart() override;
    void AtDestruction() override;

    static void LoadReportingSettings();
    static void FlushWaitingEvents();
    void RunParsePass();
    void StartMessaging();
    void StopMessaging();
    void OnTokenReceived(const std::string& token);
    static void OnMessageReceived(const platform::PushMessage& message);

    PromoChoice gamePromoCurr;
    PromoChoice gameNtPromoCurr;
    int64_t tMemPromo4Native = -1;  // when the first native choice was made, in ms
};
