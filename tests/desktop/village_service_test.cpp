/*
 * Runs a real VillageService on a folder of the test's own and talks to it over HTTP, as the game
 * does. Changes go in as posts that may carry a secret, and are checked through the lists, counts
 * and files that the service then gives out. Restart puts a new service on the same folder, so
 * whatever survives it was read from the disk. One test also opens the SQLite file directly, with
 * the service stopped while it does so.
 */
#include "desktop/village/village_service.h"

#include <httplib.h>
#include <sqlite3.h>

#include "base/archive.h"
#include "base/clock.h"
#include "base/json.h"
#include "base/random.h"
#include "desktop/village/village_store.h"
#include "engine/render/bitmap.h"
#include "support/engine_test.h"
#include "support/hostile_pictures.h"
#include "support/log_lines.h"

namespace desktop {
namespace {

// What the game sends: a zip of the world's files, and a JPEG.
const std::string kArchive = AsText(Zip({{"data0_0.dat", ToBytes("a column")}}));
const std::string kPicture = Bitmap({8, 8}, {90, 160, 60, 255}).EncodeJpeg();

// Each request gets a client of its own, so no connection is held across a Restart.
class VillageServiceTest : public EngineTest {
protected:
    void Restart() {
        // The old service is gone before the new one opens the same folder and database.
        service.reset();
        service.emplace(VillageService::Options{.folder = DataFolder()});
    }

    // As the game sends its install's secret with each change.
    static httplib::Headers Proof(const std::string& secret) {
        // Without a secret there is no header at all, which is not the same as an empty one.
        return secret.empty() ? httplib::Headers() : httplib::Headers{{"Authorization", "Bearer " + secret}};
    }

    // The address is asked for each time, as a restarted service may listen on another port.
    httplib::Client Client() { return httplib::Client(service->Address()); }
    Json Post(const std::string& call, const std::string& secret = "") {
        return Json::Parse(Client().Post("/api/" + call, Proof(secret))->body);
    }
    // The service gives out addresses under the public base; cutting that off leaves the path to
    // ask of the local service.
    std::string Fetch(const std::string& address) { return Client().Get(address.substr(kVillageBase.size()))->body; }

    // Gives the HTTP status, or 0 if no answer came at all. The owner goes into the address as it
    // stands, so it must need no encoding; the name is encoded here.
    int Upload(const std::string& owner, const std::string& name, httplib::MultipartFormDataItems parts,
               const std::string& secret = "") {
        const auto answer = Client().Post(Concat("/api/savedata?userid=", owner, "&name=", PercentEncode(name),
                                                 "&platform=Android&country=&savepoint=1,2,3"),
                                          Proof(secret), parts);
        return answer ? answer->status : 0;
    }
    int Upload(const std::string& owner, const std::string& name, const std::string& secret) {
        return Upload(owner, name, {{"file", kArchive, "a.zip"}}, secret);
    }

    std::string CountsOf(const std::string& owner) { return Post("getmyinfo?userid=" + owner)["data"].Dump(); }
    // Finds a village that the service brings with it by its name, and gives the id of the first
    // match.
    std::string PackagedId(const std::string& name) {
        return Post(Concat("getsearchtrend?page=1&name=", name))["data"][0]["userid"].AsText();
    }

    std::optional<VillageService> service{VillageService::Options{.folder = DataFolder()}};
};

TEST_F(VillageServiceTest, AVillageKeepsItsLikesAndPictureAcrossUploadsAndRestarts) {
    // The quotes and the semicolon would break out of SQL or JSON that was pasted together, and
    // the "&" would end the name in a query.
    const std::string name = "O'ak\"; DROP TABLE villages; & vale";
    ASSERT_EQ(Upload("ann", "First", {{"file", kArchive, "a.zip"}, {"avatar", kPicture, "a.jpg"}}), 200);
    const std::string firstAvatar = Post("gettrend?page=1&userid=bob")["data"][0]["avatar"].AsText();
    EXPECT_EQ(Post("uplike?userid=ann&userid_like=bob", "bob's")["status"].AsInt(), 1);
    // The same player likes again: status 0, and the count stays at 1.
    EXPECT_EQ(Post("uplike?userid=ann&userid_like=bob", "bob's")["status"].AsInt(), 0);
    Post("upview?userid=ann", "bob's");
    // The file inside has a zero byte in the middle, hence the explicit length of 3.
    const std::string newArchive = AsText(Zip({{"data0_0.dat", ToBytes(std::string("n\0w", 3))}}));
    ASSERT_EQ(Upload("ann", name, {{"file", newArchive, "a.zip"}}), 200);
    Restart();

    const Json village = Post("gettrend?page=1&userid=bob")["data"][0];
    EXPECT_EQ(village["name"].AsText(), name);
    EXPECT_TRUE(village["status_like"].AsBool());
    // The second upload brought no picture, so the first is carried over, but under a new address.
    EXPECT_NE(village["avatar"].AsText(), firstAvatar);
    EXPECT_EQ(Fetch(village["avatar"].AsText()), kPicture);
    // Extra characters behind the address of an archive do not keep it from being found.
    EXPECT_EQ(Fetch(village["file"].AsText() + "123"), newArchive);
    EXPECT_EQ(Post("getmyinfo?userid=ann")["data"].Dump(), R"({"like":1,"view":1})");
    // An id that never shared anything gets zeros and not an error.
    EXPECT_EQ(Post("getmyinfo?userid=nobody")["data"].Dump(), R"({"like":0,"view":0})");
}

TEST_F(VillageServiceTest, ListsAreOrderedAndPaged) {
    // One more than a page of 50, so that page 2 holds exactly one. The last to upload, "50",
    // heads the trend list, which runs from the newest.
    for (int owner = 0; owner < 51; ++owner)
        Upload(ToText(owner), Concat("Testville ", owner), {{"file", kArchive, "a.zip"}});
    Post("uplike?userid=7&userid_like=bob", "bob's");
    // Two callers, as a second view by one caller would not count.
    for (const char* viewer : {"bob's", "cy's"}) Post("upview?userid=9", viewer);

    auto first = [&](const char* order) {
        // The search is in small letters while the names begin with a capital, so it must ignore
        // case.
        return Post(Concat("getsearch", order, "?name=testville&page=1"))["data"][0]["userid"].AsText();
    };
    EXPECT_EQ(first("trend"), "50");
    EXPECT_EQ(first("like"), "7");
    EXPECT_EQ(first("top"), "9");
    EXPECT_EQ(Post("getdata")["data"]["top"].Size(), 50u);
    EXPECT_EQ(Post("getsearchtrend?name=testville&page=2")["data"].Size(), 1u);
    // 2,000,000,000 pages of 50 are 100,000,000,000 rows, far beyond 32 bits; an offset that
    // wrapped round could land on a real page.
    EXPECT_EQ(Post("gettop?page=2000000000&userid=bob")["data"].Dump(), "[]");
}

// The game's log looks for "status":1 as it stands, and caches pictures for ever by their addresses.
TEST_F(VillageServiceTest, EventsAreAcknowledgedAndPictureAddressesStayShort) {
    const auto answer = Client().Post("/api/logAd?deviceid=ann", "%7b%7d", "application/x-www-form-urlencoded");
    ASSERT_TRUE(answer);
    EXPECT_NE(answer->body.find(R"("status":1)"), std::string::npos) << answer->body;
    // An event without a body is refused.
    EXPECT_EQ(Client().Post("/api/logAd")->status, 400);

    const std::string owner(200, 'o');
    for (int upload = 0; upload < 2; ++upload)
        ASSERT_EQ(Upload(owner, "Longshanks", {{"file", kArchive, "a.zip"}}), 200);
    const std::string avatar = Post("getsearchtrend?name=Longshanks&page=1")["data"][0]["avatar"].AsText();
    // The owner's id alone has 200 characters, so the address cannot contain it.
    EXPECT_LT(avatar.size(), 150u);
}

// Every list shows the owners' ids, so an id alone proves nothing.
TEST_F(VillageServiceTest, AnIdBelongsToTheFirstSecretThatSharedUnderIt) {
    const LogLines log;
    const std::string plumhaven = PackagedId("Plumhaven");
    ASSERT_FALSE(plumhaven.empty());
    ASSERT_EQ(Upload("ann", "Annstead", "ann's secret"), 200);
    // Posted in full and not through Upload, which gives the status only: the refusal must also
    // say "status":0 in its body.
    const auto refused = Client().Post("/api/savedata?userid=ann&name=Hijacked&platform=Android&country=&savepoint=0",
                                       Proof("mallory's secret"), {{"file", kArchive, "a.zip"}});
    EXPECT_EQ(refused->status, 403);
    EXPECT_EQ(Json::Parse(refused->body)["status"].AsInt(), 0);
    Restart();
    for (const std::string& owner : {plumhaven, std::string("ann")}) {
        // A wrong secret and none at all are both refused, and still after the restart, so the
        // owner's claim is on the disk.
        for (const char* secret : {"mallory's secret", ""}) EXPECT_EQ(Upload(owner, "Hijacked", secret), 403) << secret;
        // Two refusals for each in this loop, and for ann the one before the restart as well. The
        // comma makes the id match as a whole.
        EXPECT_EQ(log.Count("refused an upload under the id " + owner + ","), owner == "ann" ? 3 : 2);
    }
    EXPECT_EQ(Post("getsearchtrend?page=1&name=Hijacked")["data"].Size(), 0u);
    EXPECT_EQ(PackagedId("Plumhaven"), plumhaven);
    // The log tells of the refusals but must not give away the secret that was sent.
    EXPECT_FALSE(log.Holds("mallory"));

    EXPECT_EQ(Upload("ann", "Annstead again", "ann's secret"), 200);
    // A peer that knows no secrets still shares under an id that none holds.
    EXPECT_EQ(Upload("newcomer", "Newton", ""), 200);
    // The first upload without a secret claimed nothing, so the second is taken as well.
    EXPECT_EQ(Upload("newcomer", "Newton again", ""), 200);
}

TEST_F(VillageServiceTest, OneCallerCountsOnceHoweverOftenItAsks) {
    ASSERT_EQ(Upload("ann", "Annstead", "ann's secret"), 200);
    for (int view = 0; view < 2000; ++view) Post("upview?userid=ann", "mallory's secret");
    for (int like = 0; like < 200; ++like)
        Post(Concat("uplike?userid=ann&userid_like=made-up-", like), "mallory's secret");
    // Without a secret there is nothing to tell callers apart by, so neither change is counted.
    for (const char* change : {"upview?userid=ann", "uplike?userid=ann&userid_like=nobody"})
        EXPECT_EQ(Post(change)["status"].AsInt(), 0) << change;
    EXPECT_EQ(CountsOf("ann"), R"({"like":1,"view":1})");

    // Views count again an hour later; a like never does.
    Clock::Advance(TimeSpan::FromSeconds(VillageStore::kViewSeconds - 1));
    // One second short of the limit, so this view is not counted. It must not start the wait anew
    // either, or the view a second later, exactly at the limit, would not count.
    Post("upview?userid=ann", "mallory's secret");
    EXPECT_EQ(CountsOf("ann"), R"({"like":1,"view":1})");
    Clock::Advance(TimeSpan::FromSeconds(1));
    Post("upview?userid=ann", "mallory's secret");
    Post("uplike?userid=ann&userid_like=made-up-again", "mallory's secret");
    EXPECT_EQ(CountsOf("ann"), R"({"like":1,"view":2})");
    // One player's id under several secrets is still one like.
    Post("uplike?userid=ann&userid_like=made-up-0", "another secret");
    // "made-up-0" was already the player of the like that counted, so a new secret does not make
    // it a second one.
    EXPECT_EQ(CountsOf("ann"), R"({"like":1,"view":2})");
}

// As the service made its database before owners had secrets.
constexpr auto kFormerSchema = R"(
    CREATE TABLE IF NOT EXISTS villages (
        upload INTEGER PRIMARY KEY AUTOINCREMENT, userid TEXT UNIQUE, name TEXT, platform TEXT, country TEXT,
        savepoint TEXT, likes INTEGER, views INTEGER, avatar BLOB, archive BLOB);
    CREATE TABLE IF NOT EXISTS likes (userid TEXT, player TEXT, PRIMARY KEY (userid, player)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS count_like AFTER INSERT ON likes BEGIN
        UPDATE villages SET likes = likes + 1 WHERE userid = new.userid;
    END;)";

TEST_F(VillageServiceTest, AFormerDatabaseOpensAndStaysReadableByAFormerService) {
    // Asked while the service still runs, as the id is needed for the rows written below.
    const std::string plumhaven = PackagedId("Plumhaven");
    service.reset();
    const std::filesystem::path file = DataFolder() / "villages.sqlite";
    DeleteFile(file);
    // Runs statements on a connection of its own, which is closed again whatever the result.
    // SQLite stops at the first statement that fails and gives its code.
    auto execute = [&](const std::string& sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        const int result = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(connection);
        return result;
    };
    // Likes and views are given outright, and no row has a secret, as the former tables have no
    // place for one.
    ASSERT_EQ(execute(Concat(kFormerSchema, R"(
        INSERT INTO villages (userid, name, platform, country, savepoint, likes, views, archive) VALUES
            ('old', 'Oldham', 'Android', '', '0,0,0', 3, 4, 'zip'),
            (')",
                             plumhaven, R"(', 'Plumhaven', 'Android', '', '0,0,0', 124, 266, 'zip');)")),
              SQLITE_OK);
    Restart();

    EXPECT_EQ(CountsOf("old"), R"({"like":3,"view":4})");
    // The packaged village is refused to everyone even here, where its row came from a former
    // database.
    EXPECT_EQ(Upload(plumhaven, "Hijacked", "mallory's secret"), 403);
    // "old" belongs to nobody yet, so the first secret to upload takes it, and the next is
    // refused.
    EXPECT_EQ(Upload("old", "Oldham", "old's secret"), 200);
    EXPECT_EQ(Upload("old", "Hijacked", "mallory's secret"), 403);
    Post("uplike?userid=old&userid_like=bob", "bob's secret");
    // 3 likes from the former database and bob's; the upload in between reset neither number.
    EXPECT_EQ(CountsOf("old"), R"({"like":4,"view":4})");

    service.reset();
    // What a former service would do on the new database. Its CREATE statements leave existing
    // tables alone, the SELECT needs its columns to be there still, and the INSERT without column
    // names works only while likes has exactly two columns.
    EXPECT_EQ(execute(Concat(kFormerSchema, "SELECT userid, likes, views FROM villages;",
                             "INSERT OR IGNORE INTO likes VALUES ('old', 'cy');")),
              SQLITE_OK);
    Restart();
    // The row written directly raised 4 to 5 through the trigger. A second counting trigger beside
    // the former one would make it 6.
    EXPECT_EQ(CountsOf("old"), R"({"like":5,"view":4})");
}

TEST_F(VillageServiceTest, BadRequestsAreRefusedAndChangeNothing) {
    EXPECT_EQ(Upload("ann", "", {{"file", kArchive, "a.zip"}}), 400);
    // A picture alone is not a village: the "file" part is required.
    EXPECT_EQ(Upload("ann", "Refused", {{"avatar", kPicture, "a.jpg"}}), 400);
    // One byte over 64 MiB. Any outcome but 200 will do, as the connection may be cut before an
    // answer comes, which Upload gives as 0.
    EXPECT_NE(Upload("ann", "Refused", {{"file", std::string((64 << 20) + 1, 'x'), "a.zip"}}), 200);
    EXPECT_EQ(Post("getsearchtrend?name=Refused&page=1")["data"].Size(), 0u);

    // Pages count from 1.
    EXPECT_EQ(Client().Post("/api/gettrend?page=0&userid=bob")->status, 400);
    EXPECT_EQ(Client().Post("/api/unknown")->status, 404);
    // The way out of the folder is tried both plain and percent-encoded; the last address has the
    // right form but a number that was never given out.
    for (const char* path :
         {"/promo/../desktop/device.json", "/promo/%2e%2e%2fdesktop/device.json", "/file/999999.zip123"}) {
        EXPECT_EQ(Client().Get(path)->status, 404) << path;
    }
    const int taken = ParseInt(Split(service->Address(), ':').back());
    // The port is held by the running service, so a second one must fail in its constructor and
    // not start deaf.
    EXPECT_THROW(VillageService({.folder = DataFolder(), .port = taken}), std::runtime_error);
}

// Each is stored for every player to fetch, and the pictures would each take gigabytes to decode.
TEST_F(VillageServiceTest, AnUploadThatIsNoVillageIsRefusedAtTheDoor) {
    std::string noise(size_t{1} << 20, '\0');
    for (char& byte : noise) byte = static_cast<char>(Random::Range(0, 256));
    // A zip ends with a record of at least 22 bytes that leads to its contents; without the last
    // 10 bytes that record is broken.
    const std::string cutShort = kArchive.substr(0, kArchive.size() - 10);
    // An archive and a picture, where an empty text means that no picture is sent. The first two
    // have a bad archive, the rest a good one, so there the picture alone is the reason. 30000 x
    // 30000 pixels at 4 bytes each would be 3.6 GB, while 4097 x 1 is tiny but one pixel too wide.
    const std::pair<std::string, std::string> kCases[] = {
        {noise, ""},
        {cutShort, ""},
        {kArchive, noise},
        {kArchive, "<html>a picture</html>"},
        {kArchive, hostile::Png(16000, 16000)},
        {kArchive, hostile::Jpeg(30000, 30000)},
        {kArchive, hostile::Jpeg(4097, 1)},
    };
    const LogLines log;
    for (const auto& [archive, avatar] : kCases) {
        httplib::MultipartFormDataItems parts{{"file", archive, "a.zip"}};
        if (!avatar.empty()) parts.push_back({"avatar", avatar, "a.jpg"});
        const auto answer =
            Client().Post("/api/savedata?userid=eve&name=Refused&platform=Android&country=&savepoint=0", parts);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 400) << avatar.size();
        EXPECT_EQ(Json::Parse(answer->body)["status"].AsInt(), 0) << answer->body;
    }
    // One line for each case, no more.
    EXPECT_EQ(log.Count("The village service refuses an upload from eve: "), std::ssize(kCases));
    EXPECT_EQ(log.Count("16000 x 16000 pixels is too large"), 1);

    // An id with a line break in it cannot write a line of its own into the log.
    const auto forged =
        Client().Post("/api/savedata?userid=eve%0Awarning:%20forged&name=Refused&platform=Android&country=&savepoint=0",
                      httplib::MultipartFormDataItems{{"file", noise, "a.zip"}});
    ASSERT_TRUE(forged);
    EXPECT_EQ(forged->status, 400);
    // The break stands in the log as "%0A", encoded, so what follows stays on the same line.
    EXPECT_EQ(log.Count("refuses an upload from eve%0Awarning"), 1);
    EXPECT_FALSE(log.Holds("\n"));
    EXPECT_EQ(Post("getsearchtrend?name=Refused&page=1")["data"].Size(), 0u);

    // A PNG at the limits is taken too.
    EXPECT_EQ(Upload("eve", "Taken", {{"file", kArchive, "a.zip"}, {"avatar", hostile::Png(4096, 3906), "a.jpg"}}),
              200);
    // 4096 is the widest taken, and 4096 x 3906 makes 15,998,976 pixels, just under 16 million;
    // one more row would pass that.
    EXPECT_EQ(Post("getsearchtrend?name=Taken&page=1")["data"].Size(), 1u);
}

}  // namespace
}  // namespace desktop
