/*
 * Drives the village-sharing calls, the web cache and the queued log lines through a launched
 * game. A test typically launches, calls a singleton with a callback that writes to a local, then
 * plays some frames so that the answer arrives before the checks. The callbacks hold those locals
 * by reference, so a test has to play long enough for its requests to finish. The log tests share
 * log.dat in the data folder, where unsent requests wait as lines while the service is down.
 */
#include <gmock/gmock.h>

#include "base/archive.h"
#include "base/clock.h"
#include "engine/storage/paths.h"
#include "game/sharing/log/log_event_api.h"
#include "game/sharing/village_api.h"
#include "game/sharing/visit_util.h"
#include "game/sharing/web/spare_records.h"
#include "game/startup/device/game_helper.h"
#include "game/world/environment/vantrel_environment.h"
#include "support/game_test.h"

namespace {

class WebTest : public GameTest {
protected:
    // Files and settings that the start-up must see have to be in place before this call, as the
    // queue tests do with log.dat and the service's state.
    void Launch() { Run("standin consent accept\nlaunch\nwait 0.1"); }

    // A missing file reads as empty text, so "no file yet" and "everything sent" look the same to
    // the tests.
    static std::vector<std::string> QueuedLines() {
        return SplitLines(TryReadFile(Paths::Data() / "log.dat").value_or(""));
    }
};

TEST_F(WebTest, ACallbackGetsItsOwnAnswerOnceOrNoneAfterAFailure) {
    Launch();
    std::vector<std::string> heard;
    // The inner lambda is generic because the calls answer with different types. It copies the
    // name, since it outlives this call, and writes "-" when the answer is empty.
    auto note = [&](std::string name) {
        return [&heard, name](const auto& answer) { heard.push_back(name + (answer ? ToText(answer->status) : "-")); };
    };
    VisitUpdateView::Instance().update("nobody");
    VisitUpdateView::Instance().update("", note("refused"));
    // An unknown id still gets an answer, with status 0, while the empty id above gets none. The
    // space and the ampersand would break up the query if they went out unescaped.
    VisitUpdateView::Instance().update("no body & soul", note("unknown"));
    // The throw comes after the first note, so this callback is heard twice: "list1" for the real
    // answer, then "list-" for the failure. It throws only when there is an answer, so the second
    // call ends quietly.
    VisitDataWithCate::Instance().getData(5, 2, "me", [&](const std::optional<ListVisiting>& answer) {
        note("list")(answer);
        if (answer) throw std::runtime_error("broken");
    });
    GiftCodeAPI::Instance().check("code", note("gift"));
    Play(0.1);
    EXPECT_THAT(heard, testing::UnorderedElementsAre("refused-", "unknown0", "list1", "list-", "gift-"));
}

// Owners' ids are public, so the service knows a player by the install's secret, which goes with every change.
TEST_F(WebTest, TheGamesOwnChangesCarryItsSecret) {
    Launch();
    const std::string own = GameHelper::Instance->deviceid;
    ReplaceFile(VantrelEnvironment::getFolderDataV3() + "/data0_0.dat", "a column");
    std::vector<int> statuses;
    // -1 marks a missing answer, which keeps it apart from the service's own 0 and 1.
    auto note = [&](const std::optional<ApiResultOb>& answer) { statuses.push_back(answer ? answer->status : -1); };
    VisitPushData::Instance().PushData("Mine", "", note);
    Play(0.5);
    // The same owner's id, posted directly instead of through VisitPushData. It has to fail, which
    // adds a 0 to the list.
    ApiManager::Instance->postRequest(Concat("http://village.localhost/api/savedata?userid=", own,
                                             "&name=Hijacked&platform=Android&country=&savepoint=0"),
                                      HttpBody::Multipart({{"file", "zip", "a.zip"}}),
                                      [&](bool ok, const std::string&) { statuses.push_back(ok); });
    Play(0.5);
    // The first round of like and view counts, the repeat by the same player does not: 1, 1, then
    // 0, 0. Playing between the steps keeps the list in order, and both answers within a round are
    // equal, so their order does not matter.
    for (int time = 0; time < 2; ++time) {
        VisitUpdateLike::Instance().update(own, own, note);
        VisitUpdateView::Instance().update(own, note);
        Play(0.5);
    }
    EXPECT_THAT(statuses, testing::ElementsAre(1, 0, 1, 1, 0, 0));
}

TEST_F(WebTest, TheCacheAnswersOnlyWithMoreThanFiveCharactersAndOnlyOnline) {
    Launch();
    const std::string url = "http://village.localhost/policy";
    std::string answer;
    // The answer is not reset between calls, so a request that never finished would return the
    // previous text.
    auto ask = [&](ApiOptions options) {
        ApiManager::Instance->getRequest(
            url, [&](bool ok, const std::string& text) { answer = ok ? text : "failed"; }, options);
        Play(0.3);
        return answer;
    };
    // "short" has exactly five characters, one too few, so the request goes to the service, and
    // isCache stores what comes back.
    ApiManager::saveCache(url, "short");
    EXPECT_THAT(ask({.isgetCache = true, .isCache = true}), testing::HasSubstr("privacy"));
    EXPECT_EQ(ApiManager::getCache(url), answer);
    // Six characters are enough: the stored text is returned in place of the policy. Once offline,
    // the same entry no longer helps and the request fails.
    ApiManager::saveCache(url, "cached");
    EXPECT_EQ(ask({.isgetCache = true}), "cached");
    Run("offline");
    EXPECT_EQ(ask({.isgetCache = true}), "failed");
}

TEST_F(WebTest, TheNetworkClockIsShiftedToLocalTime) {
    Launch();
    Clock::SetUtcOffset(TimeSpan::FromHours(2));
    int64_t time = 0;
    ApiManager::Instance->getTimeOnline([&](bool, int64_t answer) { time = answer; });
    Play(0.1);
    // Two hours are 7,200,000 ms on top of UTC. The tolerance of 2,000 ms covers the time that
    // passes between the answer and this reading.
    EXPECT_NEAR(time, Clock::UnixMilliseconds() + 2 * 3600000, 2000);
}

TEST_F(WebTest, OldAndBrokenLinesAreDroppedAndTheRestDrainInOrder) {
    // A queued line holds the time in milliseconds, the number of tries, the address and the body,
    // separated by ";s;".
    auto line = [](int64_t age, int tries, const char* tag) {
        return Concat(Clock::UnixMilliseconds() - age, ";s;", tries,
                      ";s;http://village.localhost/api/logAd?deviceid=", tag, ";s;{}\n");
    };
    // 300,000,000 ms is about three and a half days. At that age four tries drop a line and three
    // do not, while a fresh line survives nine. The tag "a;s;b" contains the separator, so its
    // line splits into too many fields and is dropped.
    ReplaceFile(Paths::Data() / "log.dat", line(300000000, 4, "stale") + line(300000000, 3, "patient") +
                                               line(0, 0, "a;s;b") + line(0, 9, "young"));
    Run("set mem_flag_log 0\nstandin village down");
    Launch();
    LogEventApi::Instance().pushMemLog();
    // The failed send raised "patient" from three tries to four. "stale" would match this pattern
    // too; the call expected further down tells them apart.
    EXPECT_THAT(QueuedLines(), testing::ElementsAre(testing::HasSubstr(";s;4;s;"), testing::HasSubstr("young")));

    Run("wait 0.1\nstandin village up");
    LogEventApi::Instance().logLogin();
    LogEventApi::Instance().pushMemLog();
    LogEventApi::Instance().pushMemLog();
    // "young" is last in the file, so once it has gone out, "patient" must have been called as
    // well. The login logged above is neither sent nor left in the queue.
    Run(R"(until call "deviceid=young"
           wait 0.1
           expect call "deviceid=patient"
           expect no call "api/login")");
    EXPECT_THAT(QueuedLines(), testing::IsEmpty());
}

TEST_F(WebTest, TheLoginWaitsInTheFileWhileTheServiceIsDown) {
    Run("standin village down");
    Launch();
    Run("wait 2.5");
    EXPECT_THAT(QueuedLines(), testing::Contains(testing::AllOf(testing::HasSubstr(";s;0;s;"),
                                                                testing::HasSubstr("/api/login?gameid=1&deviceid="),
                                                                testing::EndsWith(R"(;s;{"country":"us"})"))));
    Run("standin village up");
    LogEventApi::Instance().pushMemLog();
    Run(R"(until call "api/login?gameid=1")");
    // The line may leave the file a little after the call is seen, hence the wait instead of a
    // direct check.
    EXPECT_TRUE(PlayUntil([] { return QueuedLines().empty(); }));
}

TEST_F(WebTest, OutsideTextCannotPlantARequestInTheQueue) {
    Run("standin village down");
    Launch();
    const size_t before = QueuedLines().size();
    // A line break followed by a complete queue line: written out raw, it would be read back as a
    // request of its own.
    const std::string planted = "\n1;s;0;s;http://evil.example/;s;{}";
    LogEventApi::Instance().LogAds(AdsTypeLog::Reward, "a\"b\nc");
    LogEventApi::Instance().LogAds(AdsTypeLog::Reward, planted);
    LogEventApi::Instance().LogEvent(MyEventLog::AdsMaxConversionData, planted);
    Play(0.1);
    // Of the three events only the first adds a line, with its quote and line break escaped. The
    // two that contain the separator add none. This must be an ASSERT, because back() on an empty
    // list is undefined.
    ASSERT_EQ(QueuedLines().size(), before + 1);
    EXPECT_THAT(QueuedLines().back(), testing::EndsWith(R"("typeAd":"Reward","where":"a\"b\nc","count":1})"));
}

TEST_F(WebTest, APurchaseLogWritesAWholePriceWithoutADecimalPoint) {
    Launch();
    LogEventApi::Instance().logInApp("coins_1", "t1", "token", "EUR", 7, "shop");
    // 1.99f has no exact binary value, so it must be written in its short form, not with the extra
    // digits that a double would show.
    LogEventApi::Instance().logInApp("coins_2", "t2", "token", "EUR", 1.99f, "shop");
    Run(R"(until call "\"transactionId\":\"t1\",\"purchaseToken\":\"purchaseToken\",\"currencyCode\":\"EUR\",\"price\":7,\"where\":\"shop\"}"
           until call "\"price\":1.99,\"where\":\"shop\"}")");
}

// What no player reaches still works through its own interface.
TEST_F(WebTest, TheUnusedCallsAndEventsWork) {
    Launch();
    std::optional<DataAllVisitReApi> all;
    std::optional<ListVisiting> found;
    VisitDataAll::Instance().getData([&](const auto& answer) { all = answer; });
    VisitDataSearchWithCate::Instance().getData("brook", 1, 1, [&](const auto& answer) { found = answer; });
    LogEventApi::Instance().logLevel(7, "Survival", TypeDif::Hard, LevelPassStatus::Win, 42, "end");
    LogEventApi::Instance().logSessionMode(7, "Survival", 1000, 43000, 42);
    Play(0.3);
    ASSERT_TRUE(all && all->data);
    EXPECT_EQ(all->data->trend.size(), 50u);
    // The "like" list runs from the most liked village to the least.
    EXPECT_GT(all->data->like.front().like, all->data->like.back().like);
    ASSERT_TRUE(found && found->data);
    EXPECT_FALSE(found->data->empty());
    for (const PlayerVisit& village : *found->data) EXPECT_THAT(village.name, testing::HasSubstr("brook"));
    // The session lasts 43000 - 1000 = 42000 ms, which agrees with its 42 seconds. logLevel sends
    // the duration as a string, logSessionMode as a number.
    Run(R"(until call "api/logLevel?gameid=1"
           expect call "{\"level\":7,\"mode\":\"Survival\",\"levelDifficulty\":\"Hard\",\"duration\":\"42\",\"passLevelStatus\":\"Win\",\"where\":\"end\"}"
           until call "\"startTime\":1000,\"endTime\":43000,\"duration\":42}")");

    const std::filesystem::path folder = VisitUtil::VisitingFolder();
    ReplaceFile(folder / "visiting.dat", Zip({{"data1_2.dat", ToBytes("column")}}));
    EXPECT_TRUE(VisitUtil::unZipVisit());
    EXPECT_EQ(ReadFile(folder / "data1_2.dat"), "column");
    ReplaceFile(folder / "visiting.dat", "no zip");
    EXPECT_FALSE(VisitUtil::unZipVisit());
    // A file that cannot be unpacked also clears the column left by the successful run before it.
    EXPECT_TRUE(std::filesystem::is_empty(folder));

    const auto attacker = FromJson<EnemyObject>(
        R"({"status":1,"otherusername":"Rook","playerbuilding":[{"id":3,"level":2}],"listattack":[{"name":"Pawn"}]})");
    EXPECT_EQ(attacker.otherusername, "Rook");
    EXPECT_EQ(attacker.playerbuilding.at(0).level, 2);
    EXPECT_EQ(attacker.listattack.at(0).name, "Pawn");
}

}  // namespace
