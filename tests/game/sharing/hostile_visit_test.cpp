// Villages that strangers make to hurt: what they bring in is bounded, and where they say things stand is believed only
// within the world.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>

#include "base/archive.h"
#include "engine/scene/object.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/player/player.h"
#include "game/sharing/visit_util.h"
#include "game/sharing/web/api_manager.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/saving/world_files.h"
#include "support/game_test.h"
#include "support/log_lines.h"

namespace {

using namespace std::chrono_literals;

// Cats, in the short form that a list of a hundred thousand needs to fit an entry of the archive.
std::string Herd(int count, Vec3 at) {
    // A count of 0 gives "[]". Id runs from 0 and obId from 1, so both are distinct within one
    // herd.
    std::string list = "[";
    for (int i = 0; i < count; ++i) {
        fmt::format_to(std::back_inserter(list),
                       R"({}{{"Type":1,"Id":{},"Position":{{"x":{},"y":{},"z":{}}},"obId":{}}})", i == 0 ? "" : ",", i,
                       at.x, at.y, at.z, i + 1);
    }
    return list + "]";
}

// A visit starts at the menu and Leave goes back there, so a test includes the menu steps once and
// may then visit several times. The name serves as both user id and card text, so each visit in a
// test needs its own. Name and save point go into the address as they are and must hold only
// characters that a query takes.
struct HostileVisit : GameTest {
    // Uploads the village as its maker would, and visits it from the menu.
    void Visit(const std::string& name, const std::string& savepoint, const Bytes& archive) {
        ApiManager::Instance->postRequest(
            fmt::format(
                "http://village.localhost/api/savedata?userid={0}&name={0}&platform=Android&country=&savepoint={1}",
                name, savepoint),
            HttpBody::Multipart({{"file", AsText(archive), "village.zip"}}), nullptr);
        // Gives the upload time to be answered before the browser opens and looks for the new
        // name.
        Play(1);
        Run(fmt::format(R"(tap @UIWellcome/Visit
                           until text "{0}"
                           tap "{0}"
                           until world within 60
                           until no object RealLoading within 60)",
                        name));
    }

    void Leave() {
        Run(R"(tap "Menu"
               until tappable @UIWellcome/Visit within 30)");
    }
};

TEST_F(HostileVisit, AHerdAtTheFlagIsCutToWhatAVillageHoldsAndKeepsTheFrameTime) {
    Run("include screens/menu.steps");
    // Both sizes lie above the cap, so both must end at exactly kMostVisitedAnimals. The larger
    // one shows that the cost does not grow with what the archive claims.
    for (const int herd : {3000, 100000}) {
        SCOPED_TRACE(herd);
        // Made anew for each herd, so that the count of 1 below speaks of this visit alone.
        const LogLines log;
        Visit(fmt::format("Herd{}", herd), "3,40,3", Zip({{"ActorInfos.txt", ToBytes(Herd(herd, {3.5f, 40, 3.5f}))}}));
        EXPECT_EQ(ActorManager::Instance->Infos.size(), ActorManager::kMostVisitedAnimals);
        EXPECT_EQ(log.Count("animals; only the first"), 1);

        // A steady clock measures real time, whatever happens to the system's date. The bound is
        // wide: it is there to catch a stall, not a slow machine.
        const auto start = std::chrono::steady_clock::now();
        Play(10);
        EXPECT_LT(std::chrono::steady_clock::now() - start, 90s);
        Leave();
    }
}

// Nine columns round the flag, six chunks high, with a chair in every cell: each an object of its own.
Bytes ChairsEverywhere() {
    std::vector<ZipEntry> columns;
    for (int x = -1; x <= 1; ++x) {
        for (int z = -1; z <= 1; ++z) {
            // The only definition has index 0. One run from voxel 0 over CHUNK_VOXEL_COUNT fills a
            // whole chunk, so a tiny file stands for 9 * 6 = 54 full chunks.
            SaveColumnObject column{.definitionNames = {"Chair548Normal"}};
            for (int row = 1; row <= 6; ++row) {
                // The centre is the chunk's corner plus half a chunk on each axis. Rows 1 to 6
                // therefore fill the heights from CHUNK_SIZE up to 7 * CHUNK_SIZE, where the test
                // stops counting.
                column.chunks.push_back({.center = Vec3(Vector3i(x, row, z) * CHUNK_SIZE) + float(CHUNK_HALF_SIZE),
                                         .runs = {{.voxelIndex = 0, .length = CHUNK_VOXEL_COUNT}}});
            }
            columns.push_back({fmt::format("data{}_{}.dat", x, z), ToBytes(column.Encode())});
        }
    }
    return Zip(columns);
}

// Counts in a square that includes middle - reach and excludes middle + reach, with heights from 0
// up to but not including height. With middle 8 and reach 24, x and z run from -16 to 31.
int PropsAround(Vector3i middle, int reach, int height) {
    int props = 0;
    for (int x = middle.x - reach; x < middle.x + reach; ++x) {
        for (int z = middle.z - reach; z < middle.z + reach; ++z) {
            for (int y = 0; y < height; ++y) {
                const Voxel& voxel = VantrelEnvironment::instance->GetVoxel(Vec3(x, y, z), false);
                // Content is checked first, so the type is asked only of a filled voxel. The
                // condition adds 0 or 1.
                props += voxel.hasContent && voxel.type().renderType == RenderType::Custom;
            }
        }
    }
    return props;
}

TEST_F(HostileVisit, AVillageFullOfPropsBringsInAsManyAsAnHonestOneHolds) {
    Run("include screens/menu.steps");
    const LogLines log;
    Visit("Chairs", "8,40,8", ChairsEverywhere());
    Play(2);
    EXPECT_LE(PropsAround({8, 0, 8}, 24, 7 * CHUNK_SIZE), WorldFiles::kMostVisitedProps);
    EXPECT_EQ(log.Count("props; the rest are left out"), 1);
    Leave();
}

TEST_F(HostileVisit, ASavePointAndAnAnimalBeyondTheWorldAreNotBelieved) {
    Run("include screens/menu.steps");
    const LogLines log;
    // 1e30 still fits a float, whose largest value is about 3.4e38, so the position reads as an
    // ordinary number and only a check against the world's bounds can turn it down. The save point
    // below works alike: 2147483647 is the largest 32-bit int and parses without overflow.
    const std::string herd = Herd(1, {3.5f, 1e30f, 3.5f});
    Visit("Faraway", "2147483647,2147483647,2147483647", Zip({{"ActorInfos.txt", ToBytes(herd)}}));
    // Where a village without a save point puts its visitor: on the ground round the origin.
    const Vec3 arrived = Player::Instance->object.Position();
    EXPECT_LT(std::abs(arrived.x), 8);
    EXPECT_LT(std::abs(arrived.z), 8);
    EXPECT_TRUE(log.Holds("lies beyond the world"));
    EXPECT_TRUE(ActorManager::Instance->Infos.empty());
    EXPECT_TRUE(log.Holds("1 of 1 animals stand beyond the world"));
    Play(3);
    Leave();
}

TEST(SavePoint, IsBelievedOnlyAsThreeWholeNumbersWithinTheWorld) {
    // An empty Vec3 marks a refused text, the same value that "0,0,0" would give. Sideways,
    // 1048576 (2 to the 20th) is still accepted and one more is not; the heights -257 and 513 are
    // both refused. The last case does not fit an int at all, so it fails in parsing, before any
    // bounds are compared.
    const std::pair<std::string_view, Vec3> cases[] = {
        {"12,40,-7", {12, 40, -7}},
        {"-1048576,0,1048576", {-1048576, 0, 1048576}},
        {"", {}},
        {"1,2", {}},
        {"1,2,3,4", {}},
        {"1.5,2,3", {}},
        {"2147483647,2147483647,2147483647", {}},
        {"1048577,40,0", {}},
        {"0,-257,0", {}},
        {"0,513,0", {}},
        {"99999999999,1,1", {}},
    };
    for (const auto& [text, point] : cases) EXPECT_EQ(VisitUtil::ParseSavePoint(text), point) << text;
}

TEST(SavePoint, BeyondTheWorldLeavesOneLineWhateverTheTextHolds) {
    const LogLines log;
    // The parts still parse with line breaks round the numbers, so the text gets as far as the
    // bounds check. The expected line shows the parsed numbers and not the raw text, which keeps
    // it a single line.
    EXPECT_EQ(VisitUtil::ParseSavePoint("\n2147483647\n\n,0,\n0"), Vec3());
    EXPECT_EQ(log.Count("save point 2147483647,0,0 lies beyond the world"), 1);
    EXPECT_FALSE(log.Holds("\n"));
}

}  // namespace
