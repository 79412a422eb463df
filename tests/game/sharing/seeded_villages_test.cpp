/*
 * Checks the villages bundled with the game, first as files and then through the browser. The list
 * runs from oldest to newest, so its last item is the one expected at the head of the trending
 * tab, and the tests use that order to tell which village a card shows. The visits go through the
 * real menu and then read the voxel world, the saved files and the service's counts. The last two
 * tests call the browser's own objects directly, because they need two actions with no frame in
 * between.
 */
#include <gmock/gmock.h>

#include "base/archive.h"
#include "base/json.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/player/player.h"
#include "game/services/downloads/down_load_util.h"
#include "game/sharing/browser/ui_explore_village.h"
#include "game/sharing/browser/ui_villages_info.h"
#include "game/sharing/browser/villages_list.h"
#include "game/sharing/village_api.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/saving/column_file.h"
#include "game/world/voxel/grid.h"
#include "support/game_test.h"

namespace {

using SeededVillagesTest = GameTest;

// "x,y,z" as three whole numbers, or none.
std::optional<Int3> CellOf(const std::string& text) {
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 3) return std::nullopt;
    Int3 cell;
    for (int axis = 0; axis < 3; ++axis) {
        const std::optional<int> value = TryParseInt(parts[axis]);
        if (!value) return std::nullopt;
        cell[axis] = *value;
    }
    return cell;
}

TEST_F(SeededVillagesTest, EveryVillageIsWholeAndTellsItsOwnerApart) {
    const std::filesystem::path folder = Resources::Folder() / "villages";
    const Json list = Json::Parse(ReadFile(folder / "villages.json"));
    std::vector<std::string> owners, names;
    for (const Json& village : list.Items()) {
        const std::string owner = village["userid"].AsText(), name = village["name"].AsText();
        SCOPED_TRACE(name);
        owners.push_back(owner);
        names.push_back(name);
        // Likes are stored as "time,owner" entries joined by semicolons, so an id with either sign
        // would break that file.
        EXPECT_GE(owner.size(), 24u);
        EXPECT_EQ(owner.find_first_of(",;"), owner.npos);
        // Counted in characters, not bytes, so a name in a wide script gets the same room.
        EXPECT_GE(CharacterCount(name), 4);
        EXPECT_LE(CharacterCount(name), 16);
        EXPECT_GT(village["like"].AsInt(), 0);

        const std::optional<Int3> savePoint = CellOf(village["savepoint"].AsText());
        ASSERT_TRUE(savePoint);
        // Files are named after columns, so the save point's cell is turned into its column to
        // find the file that must be there.
        const Vector2i arrival = ColumnOfCell({savePoint->x, savePoint->y, savePoint->z});
        bool holdsArrival = false;
        const std::vector<ZipEntry> entries = Unzip(ReadFileBytes(folder / (owner + ".zip")));
        EXPECT_GT(entries.size(), 4u);
        for (const ZipEntry& entry : entries) {
            // A visit unpacks only plain files, so an entry inside a folder would be missing from
            // the village.
            EXPECT_EQ(entry.name.find('/'), entry.name.npos) << entry.name;
            EXPECT_TRUE(entry.name.starts_with("data") && entry.name.ends_with(".dat")) << entry.name;
            // The inner check sits inside the outer one, so a column that fails to decode is
            // reported and the loop goes on to the next entry.
            EXPECT_NO_THROW(EXPECT_FALSE(SaveColumnObject::Decode(AsText(entry.content)).chunks.empty()));
            holdsArrival |= entry.name == fmt::format("data{}_{}.dat", arrival.x, arrival.y);
        }
        EXPECT_TRUE(holdsArrival);

        const std::optional<Bitmap> picture = Bitmap::Decode(ReadFile(folder / (owner + ".jpg")));
        ASSERT_TRUE(picture);
        // The size that the game's own picture has on a screen 720 high: 85 % of 720 is 612, and
        // half of that is 306.
        EXPECT_EQ(picture->Size(), Int2(306));
    }
    EXPECT_GT(owners.size(), 50u);
    for (const std::string& owner : owners) {
        // Each id contains itself, hence 1. An id that is part of a longer one, as "ab" is of
        // "abc", would count 2 and could be mistaken for it in a text search.
        EXPECT_EQ(std::ranges::count_if(owners, [&](const std::string& other) { return Contains(other, owner); }), 1)
            << owner;
    }
    // Sorting brings equal names side by side, which is all that adjacent_find can see.
    std::ranges::sort(names);
    EXPECT_EQ(std::ranges::adjacent_find(names), names.end());
}

// Every saved file but the visiting folder's, by path, with a hash of its content.
std::map<std::string, size_t> SavedFiles() {
    std::map<std::string, size_t> files;
    const std::filesystem::path root = VantrelEnvironment::GetPathDataSave();
    // The iterator throws on a folder that does not exist, so a game that has saved nothing yet
    // gives an empty map.
    if (!std::filesystem::exists(root)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = std::filesystem::relative(entry.path(), root).string();
        if (entry.is_regular_file() && !path.starts_with("visiting"))
            files[path] = std::hash<std::string>()(ReadFile(entry.path()));
    }
    return files;
}

// The visitor arrives with room all round, looking across open ground at what stands in the village's middle, and
// not beside a wall or down an empty road.
void ExpectAViewOfTheSquare() {
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    const Object& eye = PersonCamera::Instance->object;
    // Where the visitor stands, at the eye's height: the first-person eye itself sits at the back of the head.
    const Vec3 stand = WithY(Player::Instance->object.Position(), eye.Position().y);
    // Cross-shaped cutouts count as clear, like empty cells, so plants in the square do not fail
    // the view.
    const auto isClear = [&](Vec3 point) {
        const Voxel voxel = world.GetVoxel(point);
        return voxel.isEmpty() || voxel.type().renderType == RenderType::CutoutCross;
    };
    // Sixteen directions, 22.5 degrees apart, 2.5 cells out, at eye height and one cell lower.
    // Turn 4, for example, looks at x + 2.5.
    for (int turn = 0; turn < 16; ++turn) {
        const Vec3 around = Vec3(std::sin(turn * kPi / 8), 0, std::cos(turn * kPi / 8)) * 2.5f;
        EXPECT_TRUE(isClear(stand + around) && isClear(stand + around - kUp)) << "towards " << turn;
    }
    // Flattened to the horizontal, so the camera's tilt does not change the distance measured.
    const Vec3 ahead = Normalized(WithY(eye.Forward(), 0));
    float seen = 0;
    // Walks ahead in half-cell steps, one cell below the eye, and stops at the first thing in the
    // way. 0 means that nothing was met within 16 cells, so a pass needs something between 4 and
    // 16 cells off.
    for (float distance = 0.5f; distance <= 16 && seen == 0; distance += 0.5f) {
        if (!isClear(stand + ahead * distance - kUp)) seen = distance;
    }
    EXPECT_GE(seen, 4) << "nothing but open ground just ahead";
    EXPECT_GT(seen, 0) << "something to look at ahead";
}

// The newest heads the trending list. A visitor arrives on free ground among its buildings, and a like and a view
// count.
TEST_F(SeededVillagesTest, AVisitLandsOnFreeGroundAndCountsOnce) {
    const Json newest = Json::Parse(ReadFile(Resources::Folder() / "villages/villages.json")).Items().back();
    const std::string owner = newest["userid"].AsText();
    // The home world is entered and changed before the visit, so that there are saved files which
    // a visit could spoil.
    Run(R"(include village/enter.steps
           fill 440,28,612 440,28,612 2
           tap "Menu"
           until tappable @UIWellcome/Visit within 30)");
    // Taken at the menu, once the home world has been left, and compared at the menu again after
    // the visit.
    const std::map<std::string, size_t> before = SavedFiles();
    Run("tap @UIWellcome/Visit");
    Run(fmt::format("until text \"{}\"", newest["name"].AsText()));
    Run(R"(tap @Village[1]
           until world within 30
           until no object RealLoading)");

    const Int3 arrival = *CellOf(newest["savepoint"].AsText());
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    // Solid ground underfoot, with two free cells above it for the body.
    EXPECT_FALSE(world.GetVoxel(Vec3(arrival) - Vec3(0, 1, 0)).isEmpty());
    EXPECT_TRUE(world.GetVoxel(Vec3(arrival)).isEmpty());
    EXPECT_TRUE(world.GetVoxel(Vec3(arrival) + Vec3(0, 1, 0)).isEmpty());
    EXPECT_LT(Length(Player::Instance->object.Position() - Vec3(arrival)), 4.0f);
    // The box has 25 * 25 cells on each of 7 layers, 4375 in all. It starts two above the arrival
    // cell, so flat ground cannot reach the 100.
    int built = 0;  // above the level ground, within a street's length
    for (int y = 2; y <= 8; ++y) {
        for (int z = -12; z <= 12; ++z) {
            for (int x = -12; x <= 12; ++x) built += !world.GetVoxel(Vec3(arrival + Int3(x, y, z))).isEmpty();
        }
    }
    EXPECT_GT(built, 100);
    ExpectAViewOfTheSquare();

    Run(R"(tap "Like"
           until text "Liked")");
    EXPECT_THAT(ReadFile(DownLoadUtil::CacheFile("memplike.dat")), testing::HasSubstr(owner));
    // The callback writes here through a reference once the answer comes, so the variable must
    // outlive the frames played below. It stays empty if no answer arrives.
    std::optional<PlayerVisit> counted;
    VisitDataWithCate::Instance().getData(
        0, 1, "someone else", [&](const std::optional<ListVisiting>& answer) { counted = answer->data->front(); });
    Play(1);
    ASSERT_TRUE(counted);
    EXPECT_EQ(counted->userid, owner);
    // The bundled list holds the counts that the service started from, so exactly one like and one
    // view may have been added.
    EXPECT_EQ(counted->like, newest["like"].AsInt() + 1);
    EXPECT_EQ(counted->view, newest["view"].AsInt() + 1);

    Run(R"(tap "Menu"
           until tappable @UIWellcome/Visit within 30)");
    EXPECT_EQ(SavedFiles(), before);
}

// Whichever village is visited, the visitor arrives facing its square.
TEST_F(SeededVillagesTest, EachVisitOpensOnAViewOfTheSquare) {
    const Json list = Json::Parse(ReadFile(Resources::Folder() / "villages/villages.json"));
    Run("include screens/menu.steps");
    for (int card = 1; card <= 6; ++card) {
        Run(fmt::format(R"(tap @UIWellcome/Visit
                           until object UIExploreVillage/List
                           wait 1
                           tap @Village[{}]
                           until world within 30
                           until no object RealLoading)",
                        card));
        // Card 1 shows the last item of the list, card 2 the one before it, and so on. The name is
        // then printed with any failed check of the view.
        SCOPED_TRACE(list.Items().at(list.Items().size() - card)["name"].AsText());
        ExpectAViewOfTheSquare();
        Run(R"(tap "Menu"
               until tappable @UIWellcome/Visit within 30)");
    }
}

// A tab tapped while a page is on its way takes effect once that page is filed under its own tab.
TEST_F(SeededVillagesTest, ATabTappedDuringARequestWaitsForItsAnswer) {
    const Json list = Json::Parse(ReadFile(Resources::Folder() / "villages/villages.json"));
    // The top village has the largest sum of likes and views. The strict comparison keeps the
    // earlier one on a tie.
    const Json* best = &list.Items().front();
    for (const Json& village : list.Items()) {
        if (village["like"].AsInt() + village["view"].AsInt() > (*best)["like"].AsInt() + (*best)["view"].AsInt())
            best = &village;
    }
    Run(R"(include screens/menu.steps
           tap @UIWellcome/Visit
           until object UIExploreVillage/List
           wait 1)");
    UIExploreVillage& browser = *UIExploreVillage::Instance;
    // Reads the list anew at each call, as a tab change replaces what it shows. The list must not
    // be empty.
    const auto first = [&] { return browser.GetCurrentListVillage().front()->name; };
    ASSERT_EQ(first(), list.Items().back()["name"].AsText());

    // No frame runs between the two taps, so the second comes while the first one's request is
    // still open.
    browser.OnClickTopVillages();
    browser.OnClickTrending();
    EXPECT_TRUE(PlayUntil([&] { return !browser.GetCurrentListVillage().empty(); }));
    Play(1);
    EXPECT_EQ(first(), list.Items().back()["name"].AsText());
    // Checked with no frame in between: the page asked for by the first tap must already lie under
    // this tab. Had it been filed under the trending tab, the check before this one would have
    // failed.
    browser.OnClickTopVillages();
    EXPECT_EQ(first(), (*best)["name"].AsText());
}

// A card that has moved on to another village by the time a picture arrives shows only its own, and the late one is
// kept for its own address.
TEST_F(SeededVillagesTest, ALatePictureStaysWithItsOwnVillage) {
    Run(R"(include screens/menu.steps
           tap @UIWellcome/Visit
           until object UIExploreVillage/List
           wait 1)");
    const UIExploreVillage::Villages& villages = UIExploreVillage::Instance->GetCurrentListVillage();
    // Copies, so the card is given villages of its own rather than the entries that the browser's
    // list shares. The list needs at least 22 villages, as at throws beyond its end.
    const auto late = std::make_shared<PlayerVisit>(*villages.at(20));
    const auto shown = std::make_shared<PlayerVisit>(*villages.at(21));
    const Ref<UIVillagesInfo> card = Scene::FindComponent<UIVillagesInfo>();
    // Both calls run in the same frame, so the first village's picture is still on its way when
    // the card moves on to the second.
    card->Initialize(late);
    card->Initialize(shown);
    EXPECT_TRUE(PlayUntil([&] { return card->screenshot->MainTexture() != nullptr; }));
    // The card may have its picture before the late one is in, so some more time passes before the
    // cache is asked.
    Play(1);

    // The cache hands out only pictures that are not in use. The late one is found because no card
    // shows it.
    const Ref<Texture> kept = VillagesList::getTTCache(late->avatar);
    ASSERT_TRUE(kept);
    EXPECT_NE(card->screenshot->MainTexture(), kept);
    EXPECT_FALSE(VillagesList::getTTCache(shown->avatar));  // in use by the card
    // Once freed, the shown picture is found as well, and it must be the very texture on the card:
    // each picture went to its own address.
    VillagesList::freeTT(shown->avatar);
    EXPECT_EQ(VillagesList::getTTCache(shown->avatar), card->screenshot->MainTexture());
}

}  // namespace
