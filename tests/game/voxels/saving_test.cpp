/*
 * Edits voxels, writes their column to a file and reads it back in a fresh environment, or plants
 * a hand-made file and checks how much of it is accepted. A column's file is Base64 around JSON,
 * with name lists, chunks and runs of equal voxels that refer to those names by index. The last
 * two tests turn to the list of worlds and the picture kept beside the files.
 */
#include "base/base64.h"
#include "engine/render/camera.h"
#include "game/world/block_world.h"
#include "voxel_world_test.h"

namespace {

class Saving : public VoxelWorldTest {
protected:
    static std::string Path() { return WorldFiles::PathOf({0, 0}); }

    // The file must be in place before Reload, because the new environment is the one that reads
    // it.
    void LoadWith(const std::string& text) {
        ReplaceFile(Path(), text);
        Reload();
        Step();
    }

    // The chunk that holds kSpot.
    static std::string FileWith(std::string_view runs, std::string_view lights = "") {
        // Doubled braces come out of fmt as single ones; the two bare pairs take the runs and the
        // lights. The chunk centred on (8, 24, 8) spans y 16 to 31, so kSpot at y 28 lies in it.
        return ToBase64(fmt::format(
            R"({{"c":[{{"x":8,"y":24,"z":8,"v":[{}],"l":[{}]}}],"sd":["NoteNormal","Nonsense"],"si":["Item_370"]}})",
            runs, lights));
    }
};

TEST_F(Saving, WritesRunsOfTheModifiedChunksOnly) {
    // A cell's index is x + 16 * z + 256 * y within its chunk. These three become 15, 16 and 17:
    // the first two are alike and share a run of 2, while the flags of the third force a run of
    // its own.
    Place({-1, 64, 0}, kNote);
    Place({-16, 64, 1}, kNote);
    Place({-15, 64, 1}, kNote).voxel().SetFlags(2);
    env->SaveGameBinary(-1, 0);
    EXPECT_EQ(AsText(FromBase64(ReadFile(DataFolder() / "Vantrel/v3/data-1_0.dat"))),
              R"({"sd":["NoteNormal"],"si":[],"c":[{"x":-8.0,"y":72.0,"z":8.0,"l":[],)"
              R"("v":[{"vd":0,"vi":15,"r":2,"f":0},{"vd":0,"vi":17,"r":1,"f":2}]}]})");
    Reload();
    EXPECT_EQ(env->GetVoxel({-15, 64, 1}).GetFlags(), 2);

    Step();
    Save(kSpot);
    EXPECT_FALSE(FileExists(Path()));
    // The flag is static and outlives this world, so it is put back before the last check.
    VantrelEnvironment::isReadOnly = true;
    Place(kSpot, kStone);
    Save(kSpot);
    VantrelEnvironment::isReadOnly = false;
    EXPECT_FALSE(FileExists(Path()));
}

TEST_F(Saving, AHighBuildOutlastsLaterEditsOfItsColumn) {
    // Heights 100, 28 and 5 fall in three different chunks of one column, so each save must keep
    // chunks that the latest edit didn't touch.
    const Vector3i high{8, 100, 8};
    Place(high, kStone);
    Save(high);
    Reload();
    Place(kSpot, kSlab);
    Save(kSpot);

    env->maxChunks = 150;
    // Long jumps under a low chunk limit push the column out of memory; the assertion makes sure
    // that the next save really starts without the high chunk.
    for (int jump = 1; jump <= 4; ++jump) MoveAnchor({jump * 400, 28, 0});
    ASSERT_FALSE(env->GetChunk(high));
    // Without refresh, as when ground is cleared for a building.
    env->VoxelDestroy({8, 5, 8}, true, false, false);
    Save(kSpot);
    Reload();
    EXPECT_EQ(IdAt(high), kStone);
    EXPECT_EQ(IdAt(kSpot), kSlab);
    EXPECT_EQ(IdAt({8, 5, 8}), 0);
}

TEST_F(Saving, AnUnreadableFileIsSetAsideAndItsColumnGenerated) {
    const std::string whole = FileWith(R"({"vd":0,"vi":0,"r":1})");
    // Sixty characters are whole Base64, so there it is the JSON that breaks off. Among the runs,
    // 4090 + 7 passes the chunk's 4096 cells, 1 + 2147483647 overflows an int, and two full runs
    // fit singly but not together.
    for (const std::string& text :
         {whole.substr(0, 60), std::string("no Base64!"), ToBase64("null"), FileWith(R"({"vi":4090,"r":7})"),
          FileWith(R"({"vi":-1,"r":2})"), FileWith(R"({"vi":1,"r":2147483647})"), FileWith(R"({"vi":"x","r":1})"),
          FileWith(R"({"vi":0,"r":4096},{"vi":0,"r":4096})"), ToBase64(std::string(100000, '['))}) {
        LoadWith(text);
        EXPECT_EQ(NameAt(kSpot + Vector3i::Down), "GrassNormal") << text.substr(0, 200);
        EXPECT_FALSE(FileExists(Path()));
    }
}

TEST_F(Saving, ValuesOutOfRangeAreDropped) {
    LoadWith(
        FileWith(R"({"vd":7,"vi":0,"r":1},{"vd":1,"vi":1,"r":1},{"vd":0,"vi":2,"r":1,"f":250},{"vi":3,"r":-5})",
                 R"({"y":1,"vi":5000},{"y":1,"vi":-3},{"y":40,"vi":258},{"y":1,"vi":258,"id":9},{"y":1,"vi":999})"));
    EXPECT_EQ(IdAt({0, 16, 0}), 1);
    EXPECT_EQ(IdAt({1, 16, 0}), 0);
    EXPECT_EQ(IdAt({2, 16, 0}), kNote);
    EXPECT_EQ(env->GetVoxel({2, 16, 0}).GetFlags(), 0);
    EXPECT_EQ(IdAt(kSpot + Vector3i::Down), 0);
    EXPECT_TRUE(env->GetChunk(kSpot)->lightSources.empty());
}

TEST_F(Saving, ListsWorldsLatestFirstButNotTheVisitedOne) {
    for (const char* name : {"old", "new", "datazip"}) CreateFolder(DataFolder() / "Vantrel" / name);
    // Setting the time apart explicitly keeps the order from hanging on how quickly the folders
    // were made.
    VantrelEnvironment::SetLastWriteTime("old", VantrelEnvironment::GetSaveDateTime("new") - TimeSpan::FromSeconds(99));
    BlockWorld::GameMode = StateGame::Visiting;
    VantrelEnvironment::GenerateDefaultMap();
    EXPECT_TRUE(VantrelEnvironment::getFolderDataV3().ends_with("/Vantrel//visiting"));
    BlockWorld::GameMode = StateGame::Play;

    EXPECT_EQ(VantrelEnvironment::GetListSaveGame(), (std::vector<std::string>{"new", "old"}));
    VantrelEnvironment::DeleteWorld("");
    VantrelEnvironment::DeleteWorld("new");
    EXPECT_EQ(VantrelEnvironment::GetListSaveGame(), std::vector<std::string>{"old"});
}

TEST_F(Saving, TakesTheWorldsPictureOnceInTenSeconds) {
    env->cameraMain = env->distanceAnchor->Add<Camera>();
    const std::filesystem::path picture = DataFolder() / "Vantrel/v3/Screen.png";
    Save(kSpot);
    const std::string png = ReadFile(picture);
    EXPECT_EQ(Bitmap::Decode(png)->Size(), Int2(910, 512));
    // The header's bit depth and colour type: eight bits each of red, green and blue, no alpha.
    EXPECT_EQ(png.substr(24, 2), std::string("\x08\x02", 2));
    // With the picture gone, a second write within the ten seconds would show.
    DeleteFile(picture);
    Save(kSpot);
    EXPECT_FALSE(FileExists(picture));

    Play(10.1);
    Settings::SetInt("mem_ver_app_ins", 133);
    Save(kSpot);
    EXPECT_TRUE(FileExists(DataFolder() / "Vantrel/v3/Screen.jpg"));
}

}  // namespace
