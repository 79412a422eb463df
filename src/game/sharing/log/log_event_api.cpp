/*
 * Reports game events to a log service as JSON and keeps those that it does not acknowledge. The
 * log methods build a body and pass it to LogEvent, which posts it to an address that names the
 * event. A failed event joins the queue. An acknowledged one sets off pushMemLog, which retries
 * the queue from the front, one entry at a time, until a retry fails or none is left. Adding,
 * retrying and removing an entry each rewrite the queue's file, from which readLog fills the queue
 * again.
 */
#include "game/sharing/log/log_event_api.h"

#include <cmath>

#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/frame.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "game/ads/config/app_config.h"
#include "game/sharing/web/api_manager.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/util/sdk_util.h"

namespace {

// Stands between the four fields of a stored entry. A body that contains it would split into more
// parts, and fromData refuses such a line.
constexpr std::string_view kSeparator = ";s;";
constexpr auto kAdCountKey = "gameResCountAds";

// An event is given up once it has both been tried this often and waited this long.
constexpr int kEnoughTries = 4;
// Three days: 3 * 24 * 3600 * 1000.
constexpr int64_t kLongestWait = 259200000;  // ms

// In the order of their enumerations.
constexpr std::array kEventNames{"login",          "logLevel", "logInApp", "logResource",
                                 "logSessionMode", "logAd",    "logDie",   "AdsMaxConversionData"};
constexpr std::array kDifficultyNames{"Easy", "Normal", "Hard"};
constexpr std::array kAdTypeNames{"Interstitial", "Reward"};
constexpr float kLargestWholePrice = 1 << 24;  // a float holds every whole number up to here

std::filesystem::path QueueFile() { return Paths::Data() / "log.dat"; }
std::string Body(Json::Object members) { return Json(std::move(members)).Dump(); }

// As the log's template writes a price: a whole one without a decimal point, 7 and not 7.0.
Json Price(float price) {
    // The test for a finite value and the limit keep the cast to a whole number exact. 7.0 becomes
    // 7, while 7.5 and anything from 16777216 up stay floats.
    const bool isWhole = std::isfinite(price) && price == std::trunc(price) && std::fabs(price) < kLargestWholePrice;
    return isWhole ? Json(static_cast<int64_t>(price)) : Json(price);
}

// The queue belongs to one run of the game and its data folder; a game started again reads the file afresh.
const FrameTask kForgetTheQueue(FramePhase::ShutDown, [] { LogEventApi::Forget(); });

// Anything else could be read back as other requests than the one that was queued.
bool FitsOneLine(const ObjectLog& log) {
    // The line is read back as a trial. A line break would cut it in two, and a separator inside a
    // field gives too many parts. An address ending in ";s" would be split too early yet still
    // give four parts, which the comparison of addresses catches.
    const std::string line = log.toString();
    ObjectLog read;
    return line.find_first_of("\r\n") == line.npos && read.fromData(line) && read.url == log.url;
}

void Post(const std::string& url, const std::string& jsonData, std::function<void(bool acknowledged)> outcome) {
    ApiManager::Instance->postRequest(
        url, HttpBody::FormText(jsonData),
        [outcome](bool succeeded, const std::string& text) { outcome(succeeded && Contains(text, "\"status\":1")); });
}

}  // namespace

std::string ObjectLog::toString() const {
    return Concat(logId, kSeparator, tryCount, kSeparator, url, kSeparator, jsonData);
}

bool ObjectLog::fromData(std::string_view sdata) {
    const std::vector<std::string> parts = Split(sdata, kSeparator);
    // Both numbers are tried before anything is assigned, so a bad line leaves the object
    // unchanged and the parsing below cannot fail.
    if (parts.size() != 4 || !TryParseLong(parts[0]) || !TryParseInt(parts[1])) return false;
    *this = {ParseLong(parts[0]), ParseInt(parts[1]), parts[2], parts[3]};
    return true;
}

LogEventApi& LogEventApi::Instance() {
    // Made at the first use, and made anew at the first use after Forget.
    if (!instance) instance.reset(new LogEventApi);
    return *instance;
}

void LogEventApi::Forget() { instance.reset(); }

void LogEventApi::logLogin() {
    const std::string body = Body({{"country", GameHelper::Instance->countryCode}});
    SdkUtil::logd("logLogin:=" + body);
    LogEvent(MyEventLog::login, body);
}

void LogEventApi::logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                           std::string_view where) {
    // A negative value turns into a huge one when unsigned, so the single comparison with the size
    // covers both ends. A value without a name is written by ToText.
    const auto difficulty = static_cast<size_t>(typeDif);
    const std::string body = Body(
        {{"level", lv},
         {"mode", gameMode},
         {"levelDifficulty", difficulty < kDifficultyNames.size() ? kDifficultyNames[difficulty] : ToText(typeDif)},
         {"duration", ToText(dua)},
         {"passLevelStatus", NameOf(passLevelStatus)},
         {"where", where}});
    SdkUtil::logd("loglevel:=" + body);
    LogEvent(MyEventLog::logLevel, body);
}

// The third argument is not used; the purchaseToken field carries a fixed word.
void LogEventApi::logInApp(std::string_view productId, std::string_view transactionId, std::string_view,
                           std::string_view currencyCode, float price, std::string_view where) {
    const std::string body = Body({{"level", GameRes::LevelCommon()},
                                   {"productId", productId},
                                   {"transactionId", transactionId},
                                   {"purchaseToken", "purchaseToken"},
                                   {"currencyCode", currencyCode},
                                   {"price", Price(price)},
                                   {"where", where}});
    SdkUtil::logd("loginapp:=" + body);
    LogEvent(MyEventLog::logInApp, body);
}

void LogEventApi::logResource(const ResourceFlow& flow) {
    const std::string body = Body({{"level", flow.lv},
                                   {"flowType", flow.flowtype},
                                   {"itemType", flow.itemtype},
                                   {"itemId", flow.itemid},
                                   {"currency", flow.currency},
                                   {"amount", flow.amount},
                                   {"valueBefore", flow.vaB},
                                   {"valueAfter", flow.vaA},
                                   {"dictionaryDetail", flow.des}});
    SdkUtil::logd("logresource:=" + body);
    LogEvent(MyEventLog::logResource, body);
}

void LogEventApi::logSessionMode(int lv, std::string_view mode, int64_t startTime, int64_t endTime, int duration) {
    const std::string body =
        Body({{"level", lv}, {"mode", mode}, {"startTime", startTime}, {"endTime", endTime}, {"duration", duration}});
    SdkUtil::logd("logsession:=" + body);
    LogEvent(MyEventLog::logSessionMode, body);
}

void LogEventApi::LogAds(AdsTypeLog typeLog, std::string_view where) {
    // The first ad is logged as 1, and the number for the next one is stored afterwards. It goes
    // up whether or not the event reaches the service.
    const int count = Settings::GetInt(kAdCountKey, 1);
    const std::string body = Body({{"level", GameRes::LevelCommon()},
                                   {"typeAd", kAdTypeNames[static_cast<int>(typeLog)]},
                                   {"where", where},
                                   {"count", count}});
    SdkUtil::logd("logads:=" + body);
    LogEvent(MyEventLog::logAd, body);
    Settings::SetInt(kAdCountKey, count + 1);
}

std::string LogEventApi::getbaseParam(MyEventLog eventlog) {
    const GameHelper& device = *GameHelper::Instance;
    // An AdsIdentify of two characters or fewer counts as missing, and the device id is sent in
    // its place.
    const std::string& identity = device.AdsIdentify.size() > 2 ? device.AdsIdentify : device.deviceid;
    // The creation time is in whole seconds, so 1234567 ms is sent as 1234. As part of the address
    // it is queued with the event, and a retry still reports when the event happened.
    return Format("{0}/{1}?gameid={2}&deviceid={3}&version={4}&platform=ANDROID&country={5}&createTime={6}",
                  Settings::GetText("mem_url_log", AppConfig::urlLogEvent()), kEventNames[static_cast<int>(eventlog)],
                  AppConfig::gameID, PercentEncode(identity), AppConfig::verapp, PercentEncode(device.countryCode),
                  GameHelper::CurrentTimeMilisReal() / 1000);
}

void LogEventApi::LogEvent(MyEventLog eventLog, const std::string& jsonData, bool /*isFoceLog*/) {
    // The services are gone while the game shuts down.
    if (Settings::GetInt("mem_flag_log", 1) != 1 || !ApiManager::Instance || !GameHelper::Instance) return;
    const std::string url = getbaseParam(eventLog);
    Post(url, jsonData, [this, url, jsonData](bool acknowledged) {
        SdkUtil::logd(acknowledged ? "LogEvent new ok" : "LogEvent new err");
        // An acknowledgement shows that the service can be reached, which makes this the moment to
        // retry what is queued.
        if (acknowledged) return pushMemLog();
        saveLog(url, jsonData);
    });
}

void LogEventApi::pushMemLog() {
    if (listQueueLog.empty()) return;
    SdkUtil::logd("pushMemLog");
    // Shared ownership keeps the entry alive until its answer comes, even if the queue has changed
    // by then.
    const Entry head = listQueueLog.front();
    // The try is counted and saved before the post, so it counts even if the game ends before the
    // answer.
    ++head->tryCount;
    saveListLog();
    Post(head->url, head->jsonData, [this, head](bool acknowledged) {
        SdkUtil::logd(acknowledged ? "LogEvent try ok" : "LogEvent try err");
        // A failed retry ends the round. The entry stays at the front and is tried again after the
        // next acknowledged event.
        if (!acknowledged) return;
        removeLogwhenLogOkOrOvertime(head);
        pushMemLog();
    });
}

void LogEventApi::saveLog(const std::string& url, const std::string& jsonData) {
    // The time in milliseconds serves as the id, and readLog tells the entry's age from it.
    listQueueLog.push_back(
        std::make_shared<ObjectLog>(ObjectLog{GameHelper::CurrentTimeMilisReal(), 0, url, jsonData}));
    saveListLog();
}

void LogEventApi::removeLogwhenLogOkOrOvertime(const Entry& log) {
    // This compares pointers and not contents, so an equal entry queued separately stays, and an
    // entry already gone does no harm.
    std::erase(listQueueLog, log);
    saveListLog();
}

// Writes the whole queue each time. A file error is only logged, and the queue in memory stays as
// it is.
void LogEventApi::saveListLog() const try {
    std::string text;
    for (const Entry& log : listQueueLog) {
        // An entry that cannot be stored on one line is left out of the file but stays queued in
        // memory for this run.
        if (FitsOneLine(*log)) text += log->toString() + "\n";
    }
    ReplaceFileOrThrow(QueueFile(), text);
} catch (const FileError& error) {
    Log::Info(Concat("diror: ex=", error.what()));
}

// Adds the stored entries to the end of the queue. Without a file the queue is left as it is, and
// a file error is only logged.
void LogEventApi::readLog() try {
    if (!FileExists(QueueFile())) return;
    const int64_t oldest = GameHelper::CurrentTimeMilisReal() - kLongestWait;
    for (const std::string& line : SplitLines(DecodeText(ReadFile(QueueFile())))) {
        SdkUtil::logd("readlog: memog=" + line);
        ObjectLog log;
        // A blank or damaged line fails fromData and is skipped. An entry with four tries is kept
        // while it is two days old, and so is one with a single try after five days; four tries
        // and five days together drop it.
        if (!log.fromData(line) || (log.tryCount >= kEnoughTries && log.logId < oldest)) continue;
        SdkUtil::logd("readlog: add lis");
        listQueueLog.push_back(std::make_shared<ObjectLog>(std::move(log)));
    }
} catch (const FileError& error) {
    Log::Info(Concat("diror: ex=", error.what()));
}
