// Sends the game's own events to the log host. An event that the host does not acknowledge waits in "log.dat", and the
// waiting ones are sent again one at a time, oldest first, so the host may get one twice.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/startup/session/level_pass_status.h"

enum class MyEventLog { login, logLevel, logInApp, logResource, logSessionMode, logAd, logDie, AdsMaxConversionData };
enum class TypeDif { Easy, Normal, Hard };
enum class AdsTypeLog { Interstitial, Reward };

// One waiting event, and one line of the file.
struct ObjectLog {
    int64_t logId = 0;  // when it was queued, in ms
    int tryCount = 0;
    std::string url;
    std::string jsonData;

    std::string toString() const;
    bool fromData(std::string_view sdata);
};

struct ResourceFlow {
    int lv = 0;
    std::string_view flowtype, itemtype;
    int itemid = 0;
    std::string_view currency;
    int amount = 0;
    int vaB = 0, vaA = 0;  // before and after
    std::string_view des;
};

class LogEventApi {
public:
    // Reads the waiting events at its first use in each run of the game.
    static LogEventApi& Instance();
    // As the game shuts down. What still waits is in the file already.
    static void Forget();

    void logLogin();
    void logLevel(int lv, std::string_view gameMode, TypeDif typeDif, LevelPassStatus passLevelStatus, int dua,
                  std::string_view where);
    // The token is never sent.
    void logInApp(std::string_view productId, std::string_view transactionId, std::string_view purchaseToken,
                  std::string_view currencyCode, float price, std::string_view where);
    void logResource(const ResourceFlow& flow);
    void logSessionMode(int lv, std::string_view mode, int64_t startTime, int64_t endTime, int duration);
    void LogAds(AdsTypeLog typeLog, std::string_view where);
    // Dropped while the log is switched off remotely; `isFoceLog` changes nothing.
    void LogEvent(MyEventLog eventLog, const std::string& jsonData, bool isFoceLog = false);

    // Sends the oldest waiting event, and the next each time that one is acknowledged.
    void pushMemLog();

private:
    // Shared, since several chains of sending may hold the same one.
    using Entry = std::shared_ptr<ObjectLog>;

    LogEventApi() { readLog(); }

    static std::string getbaseParam(MyEventLog eventlog);
    void saveLog(const std::string& url, const std::string& jsonData);
    void saveListLog() const;
    void readLog();
    void removeLogwhenLogOkOrOvertime(const Entry& log);

    std::vector<Entry> listQueueLog;

    static inline std::unique_ptr<LogEventApi> instance;
};
