/*
 * Checks the purchase service against a simulated store: reading the catalogue, prices, buying,
 * daily subscription rewards and restoring. Open launches the game with a small catalogue and then
 * rebuilds the service, as Reopen does again wherever a test needs a new launch. Buy asks for a
 * product and presses the button of the store's dialog; results collect in outcomes and reward
 * days in days. Time passes only as the tests move the clock or play frames, and settings survive
 * a Reopen, which is how rewards are checked over many days.
 */
#include "base/clock.h"
#include "game/ads/ads_helper.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/ui_notification.h"
#include "game/services/purchases/handle_sub.h"
#include "game/services/purchases/inapp_helper.h"
#include "game/services/purchases/inapp_util.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/player_prefs_base.h"
#include "services_fixture.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The values differ so that a test can tell where a result came from: gems costs "25000d" in one
// country and "$2" by default. Its long package name shows how event names are cut, and month,
// sold as a consumable with a period of 30, is the day pack.
constexpr auto kCatalogue = R"({
  "vn": {"consum": [{"id": "gems", "pkg": "vn.gems", "price": "25000d"}]},
  "default": {
    "sub": [{"id": "vip", "pkg": "t.vip", "price": "$5", "period": "7", "receiver": {"removeads": 4}}],
    "non_consum": [{"id": "quiet", "pkg": "t.quiet", "price": "$3", "receiver": {"removeads": 1, "other": 1}}],
    "consum": [{"id": "gems", "pkg": "t.a.rather.long.name.for.some.gems", "price": "$2", "mem_price": 1, "vip": 9},
               {"id": "month", "pkg": "t.month", "price": "$9", "period": 30}]}})";

class Purchases : public ServicesTest {
protected:
    void Open(const std::string& before = "", std::string_view catalogue = kCatalogue) {
        Launch(before);
        // The store's products and the game's own file are set apart, so a test can make them
        // disagree. The file is read when the service is created, hence the Reopen at the end, and
        // the callback is added before it so that rewards paid at the start are heard.
        desktop::StandIns::Get().switches.catalogue = kCatalogue;
        ReplaceFile(data / "files/cf_ina_ga.txt", catalogue);
        // Rewards are noted, rather than shown.
        InappHelper::SubCallback.Add(SDKManager::Instance, [this](std::string, int day) { days.push_back(day); });
        Reopen();
    }

    // The purchase service as a new launch has it.
    void Reopen() {
        // The old service goes at once, so that two never live side by side. The new one gets its
        // subscription handler before the first frame runs, and the frames give the store time to
        // answer.
        Helper().object.DestroyNow();
        Object& object = SDKManager::Instance->object.AddChild("InappHelper");
        auto& subscriptions = object.Add<HandleSub>();
        object.Add<InappHelper>()._handleSub = subscriptions;
        Step(kFramesForAnswers);
    }

    // Returns whether the purchase was begun. The outcome comes later and is noted as id and
    // status: "gems:1" for a purchase, "gems:0" for a cancelled one.
    bool Ask(std::string id) {
        return Helper().BuyPackage(id, "test", [this, id](const PurchaseCallback& outcome) {
            outcomes.push_back(Concat(id, ":", outcome.status));
        });
    }
    void Answer(std::string_view button) { Run(Concat("wait 0.5\ntap \"", button, "\"\nwait 0.5")); }
    void Buy(const std::string& id) {
        // A failed ASSERT leaves this function but not the test that called it.
        ASSERT_TRUE(Ask(id));
        Answer("Buy");
    }

    static InappHelper& Helper() { return *InappHelper::Instance; }

    std::vector<std::string> outcomes;
    std::vector<int> days;
};

TEST(Catalogue, MalformedOnesAreRefused) {
    OrderedMap<std::string, InappCountryOb> lists;
    // In order: an array at the top, an object in place of a list, a product without a price, a
    // price that is a number, the id a used in two lists, and the package b used by two ids.
    for (const char* text : {
             "[]",
             R"({"default":{"sub":{}}})",
             R"({"default":{"sub":[{"id":"a","pkg":"b"}]}})",
             R"({"default":{"sub":[{"id":"a","pkg":"b","price":1}]}})",
             R"({"default":{"sub":[{"id":"a","pkg":"b","price":""}],"consum":[{"id":"a","pkg":"c","price":""}]}})",
             R"({"default":{"sub":[{"id":"a","pkg":"b","price":""},{"id":"c","pkg":"b","price":""}]}})",
         }) {
        EXPECT_THROW(InappUtil::parserDataSkus(text, lists), FormatError) << text;
    }
}

TEST_F(Purchases, ThePackagedCatalogueIsSoundAndOnSale) {
    Launch();
    ASSERT_TRUE(Helper().listCurr.listWithId.contains("subweek"));
    for (const auto& [id, product] : Helper().listCurr.listWithId) {
        EXPECT_GT(Helper().getDecimalPrice(id), 0) << id;
        // A removeads of 4 and a period above zero must go with subscriptions and with nothing
        // else.
        EXPECT_EQ(product->IsSubscription(), product->rcv.removeads == 4) << id;
        EXPECT_EQ(product->IsSubscription(), product->periodSub > 0) << id;
    }
}

TEST_F(Purchases, AnUnusableDownloadGivesWayToThePackagedCatalogue) {
    Open();
    // These are an empty object, a text that breaks off, and a catalogue without a default
    // country. The packaged catalogue shows in that gems is unknown and subweek lasts 7 days.
    for (const char* text : {"{}", "{\"default\": {\"sub\": [", R"({"fr": {"sub": []}})"}) {
        ReplaceFile(data / "files/cf_ina_ga.txt", std::string_view(text));
        Reopen();
        EXPECT_EQ(Helper().getPrice("gems"), "") << text;
        EXPECT_EQ(Helper().getDayReward("subweek"), 7) << text;
    }
    Run(R"(expect log "diror: IAP ex=")");
}

TEST_F(Purchases, WithoutAStoreTheRememberedOrListedPricesShow) {
    Open();
    Run("standin store down");
    Reopen();
    // "$2.00" is the store's own wording, remembered from the launch before it went down. For
    // quiet the catalogue's "$3" shows.
    EXPECT_EQ(Helper().getPrice("gems"), "$2.00");
    EXPECT_EQ(Helper().getPrice("quiet"), "$3");
    EXPECT_EQ(Helper().getPriceDecimal("gems"), 9);
    EXPECT_FALSE(Ask("gems"));
    Run(R"(expect log "Not initialized")");

    Helper().savePrice();
    // The price is spoilt in memory, so "$3" can only come back from what savePrice stored.
    Helper().listCurr.listWithId.at("quiet")->price = "?";
    Helper().getMemPrice();
    EXPECT_EQ(Helper().getPrice("quiet"), "$3");

    // The language code "vi" leads to the list named "vn".
    Settings::SetText("mem_countryCode", "vi");
    Reopen();
    EXPECT_EQ(Helper().getPrice("gems"), "25000d");
}

TEST(RewardTexts, KeepWhatPrecedesAMalformedEntry) {
    InappRcvObject reward;
    reward.money = "gold:1000,loose,crystal:10";
    reward.items = "a:1,a:2,b:3";
    reward.equipments = "hat:1#2,boots:x";
    // The entry without a number does not hide crystal behind it.
    EXPECT_EQ(reward.getMoney("crystal"), 10);
    // The repeated a ends the reading: its first amount stays, and b is lost as well.
    EXPECT_EQ(reward.getItems(), (InappRcvObject::Amounts{{"a", 1}}));
    EXPECT_THAT(reward.getEquipment("hat")->listValue, ElementsAre(1, 2));
    EXPECT_EQ(reward.getEquipment("boots"), nullptr);
}

TEST_F(Purchases, APurchaseIsReportedAtItsShareAndAnswered) {
    Open();
    ASSERT_TRUE(Ask("gems"));
    EXPECT_TRUE(SDKManager::Instance->PopupShowFirstAds->IsActive());
    Answer("Cancel");
    EXPECT_FALSE(SDKManager::Instance->PopupShowFirstAds->IsActive());
    EXPECT_FALSE(InappHelper::isPurchase());
    Buy("gems");

    // The first request was cancelled and the second bought, and each is answered once. In the
    // events below, the package name has underscores for dots and keeps its last 25 characters.
    // The $2 price is reported as 1.4, which is 70 percent.
    EXPECT_THAT(outcomes, ElementsAre("gems:0", "gems:1"));
    EXPECT_THAT(CallsWith("backend.event(IAP_"),
                ElementsAre(HasSubstr("IAP_click_r_long_name_for_some_gems,"), HasSubstr("IAP_fail_r_long"),
                            HasSubstr("IAP_click_"), HasSubstr(R"("price":"1.4","currency":"USD","value":"1.4")"),
                            HasSubstr("IAP_suc_r_long")));
    EXPECT_EQ(Calls(R"("af_revenue":"1.4")"), 1);

    Settings::SetInt("cf_per_post_iap", 40);
    Buy("quiet");
    EXPECT_EQ(Calls("af_purchase"), 1);
    EXPECT_TRUE(AdsHelper::isRemoveAds());
    // The product carries removeads 1, which satisfies the plain question but not the one asked
    // with 1.
    EXPECT_FALSE(AdsHelper::isRemoveAds(1));
}

TEST_F(Purchases, ARefusedBuyerIsNeverAnswered) {
    Open();
    // The store no longer sells the package that the game's file still lists, so the request is
    // refused at once.
    desktop::StandIns::Get().switches.catalogue = ReplaceAll(kCatalogue, "t.quiet", "t.withdrawn");
    Reopen();
    EXPECT_FALSE(Ask("quiet"));
    // This purchase goes straight to the store, without a buyer in the game. Its success must not
    // reach the callback of the refused request.
    platform::Store::Get().Purchase("t.month");
    Answer("Buy");
    EXPECT_TRUE(InappHelper::isPurchase());
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_EQ(Calls("IAP_suc"), 0);
}

TEST_F(Purchases, ARunningPurchaseBlocksOthersForTwentyMinutes) {
    Open();
    ASSERT_TRUE(Ask("gems"));
    // The limit is 1200 seconds. At 1190 the open purchase still blocks others and can still be
    // completed; at 1201 a new one may begin.
    Run("clock +1190");
    EXPECT_FALSE(Ask("quiet"));
    Answer("Buy");
    EXPECT_THAT(outcomes, ElementsAre("gems:1"));

    ASSERT_TRUE(Ask("gems"));
    Run("clock +1201");
    EXPECT_TRUE(Ask("quiet"));
}

class VipWeek : public Purchases, public testing::WithParamInterface<std::pair<int, int>> {};

// The hours of the zone, and the local hour of the purchase and of each day's first launch.
INSTANTIATE_TEST_SUITE_P(Zones, VipWeek, testing::Values(std::pair{0, 12}, std::pair{7, 1}, std::pair{-8, 20}));

TEST_P(VipWeek, PaysSevenTimesHoweverOftenTheGameStarts) {
    const auto [zone, hour] = GetParam();
    Open();
    // In UTC the three purchases fall at 12:00 on the same day, 18:00 on the day before and 04:00
    // on the day after, so counting days by the wrong zone would show.
    Clock::SetUtcOffset(TimeSpan::FromHours(zone));
    Clock::Freeze(DateTime(2026, 3, 3, hour, 0, 0, DateKind::Local));
    Buy("vip");
    // The first pass is still the day of the purchase. The seventh reward ends the freedom from
    // ads, and passes eight and nine must pay nothing. Pass eight starts 7 times 5, that is 35
    // minutes, short of seven full days, when the store still holds the subscription valid.
    for (int day = 1; day <= 9; ++day) {
        for (int launch = 0; launch < 3; ++launch) Reopen();
        EXPECT_EQ(AdsHelper::isRemoveAds(), day < 7) << day;
        // A little earlier each day, so that the eighth begins before the store's expiry.
        Clock::Advance(TimeSpan::FromMinutes(24 * 60 - 5));
    }
    EXPECT_THAT(days, ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_FALSE(HandleSub::Instance->hasSub("vip"));
    // Once the subscription has ended it can be bought again, and its days start over at 1.
    Buy("vip");
    EXPECT_EQ(days.back(), 1);
}

TEST_F(Purchases, MissedDaysAreNotMadeUpAndAReinstallGoesOnFromTheReceipt) {
    Open();
    Buy("vip");
    // A subscription that is still running cannot be bought twice.
    EXPECT_FALSE(Helper().BuySubscription("vip", "test", {}));
    Clock::Advance(TimeSpan::FromDays(3));
    // Three days on it is day 4: days 2 and 3 are not paid afterwards, and the second launch that
    // day pays nothing.
    Reopen();
    Reopen();
    EXPECT_THAT(days, ElementsAre(1, 4));

    Clock::Advance(TimeSpan::FromDays(2));
    // Clearing the stored date imitates a reinstall. The count then follows from the receipt: 3
    // and 2 days after the purchase make it day 6, although only three rewards were paid.
    PlayerPrefsBase::Instance().setString("vip_date", "");
    Reopen();
    EXPECT_THAT(days, ElementsAre(1, 4, 6));
    EXPECT_EQ(HandleSub::Instance->listSubs.at("vip").countRcv, 6);
}

TEST_F(Purchases, ARewardThatNobodyHearsWaitsForTheMenuWithoutAPopup) {
    Open();
    // With no listener the reward of the first day stays pending. Adding one later does not
    // release it, nor does the menu while a popup covers it.
    InappHelper::SubCallback.Clear();
    Buy("vip");
    InappHelper::SubCallback.Add(SDKManager::Instance, [this](std::string, int day) { days.push_back(day); });
    Play(1);
    ScreenManager::ShowScreen<UIWellcome>();
    PopupManager::ShowPopup<UINotification>();
    Play(2);
    EXPECT_THAT(days, IsEmpty());

    while (PopupManager::Instance().SequenceHidePopup()) Step();
    Play(2);
    EXPECT_THAT(days, ElementsAre(1));
}

TEST_F(Purchases, ARenewalCountsFromTheBeginning) {
    Open();
    Buy("vip");
    platform::SubscriptionInfo info = *platform::Store::Get().Subscription("t.vip");
    // Seven days in milliseconds are 604,800,000. The later expiry marks a renewal, which sets the
    // count back to 0.
    info.expiryTimeMs += 7 * 86'400'000LL;
    HandleSub::Instance->ReceiveSubscriptionProduct(info, Helper().listCurr.listWithId.at("vip"));
    EXPECT_EQ(HandleSub::Instance->listSubs.at("vip").countRcv, 0);
}

TEST_F(Purchases, ADayPackPaysOnceADayByTheNetworksClock) {
    Open();
    InappHelper::FakeSubDailyCallback.Add(SDKManager::Instance, [this](std::string, int day) { days.push_back(day); });
    Buy("month");
    // The date is kept as one number, the year times 365 plus a day count: 739,490 + 61 = 739,551.
    EXPECT_EQ(Helper().GetPurchaseDate("month"), 2026 * 365 + 61);
    for (const int daysLater : {0, 2, 2, 29, 30}) {
        // The network's time is in minutes. The device's clock stands still here, so the pack must
        // go by timeOnline: 0, 2 and 29 days later pay days 1, 3 and 30, the repeated 2 pays
        // nothing, and 30 days later the pack is over and its date cleared.
        SDKManager::Instance->timeOnline = Clock::UnixSeconds() / 60 + daysLater * 24 * 60;
        Reopen();
    }
    EXPECT_THAT(days, ElementsAre(1, 3, 30));
    EXPECT_EQ(Helper().GetPurchaseDate("month"), 0);
}

struct RestoringStore : desktop::LocalStore {
    using LocalStore::LocalStore;
    bool RestoresOnRequest() override { return true; }
};

TEST_F(Purchases, OnlyAStoreThatRestoresOnRequestGrantsAgain) {
    Open();
    Buy("quiet");
    Buy("vip");
    // Eight days outlast the seven of vip, while quiet has no end.
    Clock::Advance(TimeSpan::FromDays(8));
    Helper().RestorePurchases();
    Run("wait 0.1\nexpect log \"Not supported on this platform\"\nexpect no setting RemoveAdsNew");

    // Building this store is enough to put it in place of the former one. The Reopen then ties the
    // service to it before the restore is asked for.
    RestoringStore store(desktop::StandIns::Get().context);
    Reopen();
    Helper().RestorePurchases();
    Run("wait 0.1\nexpect setting RemoveAdsNew 1");
    EXPECT_THAT(days, ElementsAre(1)) << "an expired subscription is not restored";
}

}  // namespace
