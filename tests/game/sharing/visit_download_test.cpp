/*
 * Follows an archive from a stranger's upload through the download to the visiting folder. Share
 * puts it into the service and returns its address, Pull fetches that address and reports the
 * outcome, and Unpacked lists what is left on disk. Sound archives give their plain files; hostile
 * ones must fail as a whole and leave the folder empty. The requests are answered only while
 * frames run, so steps follow each one.
 */
#include <gmock/gmock.h>

#include "base/archive.h"
#include "desktop/village/village_store.h"
#include "engine/storage/paths.h"
#include "game/sharing/village_api.h"
#include "game/sharing/visit_util.h"
#include "support/game_test.h"

namespace {

class VisitDownloadTest : public GameTest {
protected:
    void SetUp() override { Run("standin consent accept\nlaunch\nwait 0.1"); }

    // Shares the archive as a stranger would, and returns the address to fetch it from. What the service refuses at its
    // door may still lie in a database that an older one filled, or come from another service.
    std::string Share(ByteView archive) {
        // A real zip goes in by the normal upload. Anything else is written straight into the
        // service's database.
        if (!IsZipArchive(archive)) {
            // After the service has filled its new database, which would list its own villages above this one.
            VisitDataWithCate::Instance().getData(0, 1, "me", nullptr);
            Step(2);
            desktop::VillageStore(Paths::Data() / "desktop/villages.sqlite")
                .Save({.userid = "stranger", .name = "Trap", .savepoint = "0"}, AsText(archive), std::nullopt, "");
        } else {
            const auto body = HttpBody::Multipart({{"file", AsText(archive), "village.zip"}});
            ApiManager::Instance->postRequest(
                "http://village.localhost/api/savedata?userid=stranger&name=Trap&platform=Android&country=&savepoint=0",
                body, nullptr);
        }
        Step(2);
        std::string address;
        // The newest village comes first, so this is the one just shared, also when a test shares
        // several in a row.
        VisitDataWithCate::Instance().getData(0, 1, "me", [&](const auto& list) { address = list->data->at(0).file; });
        Step(2);
        return address + "123";
    }

    int Pull(const std::string& url, bool cancel = false) {
        // Stays 0 if no outcome is reported, which matches neither success (1) nor failure (-1). A
        // cancelled call is expected to report -1 too, not to fall silent.
        int state = 0;
        const HttpCall call = VisitPullData::pullMap(url, [&](int outcome) { state = outcome; });
        if (cancel) call.Cancel();
        Step(2);
        return state;
    }

    static std::vector<std::string> Unpacked() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(VisitUtil::VisitingFolder()))
            names.push_back(entry.path().filename());
        return names;
    }

    // Replaces bytes inside a finished zip. Both texts need the same length, or the offsets stored
    // in the archive would no longer fit. A zip holds an entry's name and checksum twice, beside
    // the data and in the directory at its end, and both places change together.
    static Bytes Patched(const Bytes& archive, std::string_view from, std::string_view to) {
        return ToBytes(ReplaceAll(AsText(archive), from, to));
    }
};

TEST_F(VisitDownloadTest, ASoundArchiveGivesItsPlainFilesOnly) {
    // The last entry bears the name under which the download itself is kept. The download must
    // win: the file is compared with the whole archive, not with the entry's single byte.
    const Bytes archive = Zip({{"data 1.dat", {1}}, {"inner/data.dat", {2}}, {"datavisitzip.dat", {3}}});
    const std::string url = Share(archive);
    // Left over from an earlier visit; it must be gone once the new one is unpacked.
    ReplaceFile(VisitUtil::VisitingFolder() / "from the last visit", "old");
    EXPECT_EQ(Pull(url), 1);
    EXPECT_THAT(Unpacked(), testing::UnorderedElementsAre("data 1.dat", "datavisitzip.dat"));
    EXPECT_EQ(ReadFileBytes(VisitUtil::VisitingFolder() / "datavisitzip.dat"), archive);

    EXPECT_EQ(Pull(url, true), -1);
    EXPECT_EQ(Pull("file:///etc/passwd"), -1);
    EXPECT_THAT(Unpacked(), testing::IsEmpty());
}

TEST_F(VisitDownloadTest, AHostileArchiveFailsTheVisitAndLeavesNothing) {
    // Put first in the archives below, so that a good entry comes before the bad one and a failure
    // must also take back what was already fit to unpack.
    const ZipEntry fine{"fine", ToBytes("a column")};
    const Bytes sound = Zip({fine, {"oddXname", ToBytes("xyzzy")}});
    std::vector<ZipEntry> crowd;
    // Counts from 0 through 20000, which makes 20001 entries.
    for (int index = 0; index <= 20000; ++index) crowd.push_back({ToText(index), {}});

    // Each case breaks one thing. The 30 bytes cut off include the zip's closing record, which
    // takes at least 22. The NUL name gives its length of 8, as a plain literal would end at the
    // NUL. The huge entry is one byte over 16 MiB, yet its zeros pack into very little.
    const std::pair<const char*, Bytes> cases[] = {
        {"no zip", ToBytes("plain text")},
        {"cut short", Bytes(sound.begin(), sound.end() - 30)},
        {"parent step", Zip({fine, {"../outside", {1}}})},
        {"absolute", Zip({fine, {data / "outside", {1}}})},
        {"backslash", Zip({fine, {"a\\b", {1}}})},
        {"NUL", Patched(sound, "oddXname", std::string_view("odd\0name", 8))},
        {"checksum", Patched(sound, "\x67\x06\xD8\xBC", "????")},  // the CRC-32 of "xyzzy"
        {"huge entry", Zip({fine, {"bomb", Bytes((16 << 20) + 1)}})},
        {"too many", Zip(crowd)},
    };
    for (const auto& [what, archive] : cases) {
        EXPECT_EQ(Pull(Share(archive)), -1) << what;
        EXPECT_THAT(Unpacked(), testing::IsEmpty()) << what;
    }
    EXPECT_FALSE(FileExists(data / "outside") || FileExists(VisitUtil::VisitingFolder() / "../outside"));
}

}  // namespace
