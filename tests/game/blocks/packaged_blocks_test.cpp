// The packaged tables name only what exists, and agree with each other and with the bag.

#include <set>

#include "base/text.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "game/creatures/eggs/egg.h"
#include "game/screens/bag/ui_bag.h"

#include "engine/scene/packaged_table.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_sample.h"
#include "game/world/environment/bare_world.h"
#include "game/world/props/flag_savepoint_scr.h"
#include "game/world/props/tnt_block.h"
#include "support/engine_test.h"

namespace {

// Each test starts in a fresh bare world. The two helpers build their lists anew on each call and
// return them by value, so a test may erase entries from its copy without touching another test's.
class PackagedBlocks : public EngineTest {
protected:
    void SetUp() override { CreateBareWorld(); }

    // Joins the rows of the three tables in the order listed and keeps duplicates, so that an id
    // used in two different files still shows up as a clash.
    static std::vector<TableRow> Rows() {
        std::vector<TableRow> rows;
        for (const char* table : {"blocks/table.csv", "blocks/plants.csv", "blocks/special_plants.csv"}) {
            std::ranges::move(PackagedTable(table), std::back_inserter(rows));
        }
        return rows;
    }

    // Gathers the entries of all the bag's tabs. A multiset keeps an entry that stands in two tabs
    // twice; a plain set would hide the repeat from the tests that count what erase removes.
    static std::multiset<std::string> BagEntries() {
        std::multiset<std::string> entries;
        for (const UIBag::BagItem& tab : UIBag::PackagedTabs()) {
            entries.insert(tab.blockItem.begin(), tab.blockItem.end());
        }
        return entries;
    }
};

// The rows are read to the end before the templates are walked, because the check on turned blocks
// looks its base up in the complete set of ids.
TEST_F(PackagedBlocks, NoKindTakesTheIdOrNameOfAnother) {
    std::set<int> ids;
    for (const TableRow& row : Rows()) {
        const int id = row.Int("id");
        EXPECT_TRUE(ids.insert(id).second) << id;
        const BlockTemplate& block = BlockDef::Get(id);
        ASSERT_TRUE(block.definition) << id;
        // A prefix is enough, since a definition's name may run on past the name in its row.
        // Liquids are let off the name check altogether.
        EXPECT_TRUE(block_id::IsLiquid(id) || block.definition->name.starts_with(row.Text("name"))) << id;
    }
    std::set<std::string> names;
    for (const BlockTemplate& block : BlockDef::Templates) {
        if (!block.definition) continue;
        EXPECT_TRUE(names.insert(block.definition->name).second) << block.definition->name;
        // A definition with a rotation above 0 lies that many ids after its base, and the base
        // must have a row of its own: DefId 102 with rotation 2 needs a row with id 100.
        if (const int turns = block.definition->rotation; turns > 0) {
            EXPECT_TRUE(ids.contains(block.definition->DefId - turns)) << block.definition->name;
        }
    }
}

// A cube with an unknown tile already stops the table from loading.
TEST_F(PackagedBlocks, TilesAndSoundsExist) {
    for (const BlockTemplate& block : BlockDef::Templates) {
        for (const std::string& tile : {block.texture, block.previewTexture}) {
            // An empty name means that the block has no such tile, which is allowed; only a name
            // that is given has to be found.
            EXPECT_TRUE(tile.empty() || BlockDef::Sprites.contains(tile)) << tile;
        }
        for (const std::string& sound : {block.WalkSound, block.PutSound}) {
            EXPECT_TRUE(sound.empty() || Resources::Find<AudioClip>("Sounds/" + sound)) << sound;
        }
    }
    // What the blocks and props play by name.
    std::vector<std::string> played = {"tnt_tick", "tnt_explosion", "system_delete", "put_stone", "ii_coin"};
    for (int note = 0; note < 14; ++note) played.push_back(Concat("music_note_", note));
    for (int note = 0; note < 10; ++note) played.push_back(Concat("music_sub_note_", note));
    for (const std::string& sound : played) EXPECT_TRUE(Resources::Find<AudioClip>("Sounds/" + sound)) << sound;
}

TEST_F(PackagedBlocks, TheBagOffersEachKindOnceAndNothingElse) {
    constexpr int kBlastCrate = 328;  // only lends its tiles to the TNT
    std::multiset<std::string> entries = BagEntries();
    for (const TableRow& row : Rows()) {
        const int id = row.Int("id");
        // Erasing by key returns how many copies went, so the sum is 1 only if the kind is offered
        // in exactly one of the three forms, and once. A kind listed both as "12" and as "Item-12"
        // gives 2. What is left afterwards belongs to no row.
        const size_t offers =
            entries.erase(Concat(id)) + entries.erase(Concat("Item-", id)) + entries.erase(Concat("Egg-", id));
        EXPECT_EQ(offers, id == kBlastCrate ? 0u : 1u) << id;
        // Ids from NumFillBlocks upwards need a scene template; the lower ones pass without their
        // definition being looked at.
        EXPECT_TRUE(id < BlockDef::NumFillBlocks || BlockDef::Get(id).definition->sceneTemplate) << id;
    }
    for (const std::string& entry : entries) {
        EXPECT_TRUE(entry.starts_with("Animal-") || entry.starts_with("Egg-")) << entry;
    }
}

// Each lock reads "entry,number", with semicolons between locks. A matched entry is taken out of
// the bag's list, so a second lock on the same entry removes 0 and fails as surely as a lock on an
// unknown one.
TEST_F(PackagedBlocks, LocksNameEntriesOfTheBag) {
    std::multiset<std::string> entries = BagEntries();
    for (const std::string& lock : Split(PackagedFile("Default_status_block.txt"), ";")) {
        const std::vector<std::string> parts = Split(lock, ",");
        // This has to stop the test, not just note the failure, since parts[1] is read below.
        ASSERT_EQ(parts.size(), 2u) << lock;
        EXPECT_EQ(entries.erase(parts[0]), 1u) << lock;
        EXPECT_GT(ParseInt(parts[1]), 0) << lock;
    }
}

// A block's flags are added to its tile, and the TNT's frames lie to the right of its crate's.
TEST_F(PackagedBlocks, TilesThatFlagsStepThroughLieSideBySideInOneRow) {
    constexpr int kTilesPerRow = 32;
    const Int2 atlas = BlockDef::PackagedAtlas().Texture->Size();
    EXPECT_EQ(atlas.x, atlas.y);
    // The rect's width is a fraction of the atlas. On an atlas 1024 wide, 1/32 gives tiles of 32
    // pixels and so 32 to a row. Without the rounding, a product just under 32 would be cut to 31
    // and give 33.
    EXPECT_EQ(atlas.x / RoundToInt(BlockDef::SpriteInfos.at(0).rect.size.x * atlas.x), kTilesPerRow);

    const auto letter = [](int k) { return std::string(1, static_cast<char>('A' + k)); };
    const auto digit = [](int k) { return Concat(k); };
    // Each run names its tiles by prefix, name(k) and ".png", as in "note_0.png" or
    // "letter_A.png". The first tile comes from the block itself, so the run is tied to what the
    // block shows and not merely to its neighbours in the atlas.
    const struct {
        std::string_view prefix;
        int count;
        std::function<std::string(int)> name;
        int firstTile;
    } kRuns[] = {
        {"note_", 14, digit, BlockDef::GetDefinition(block_id::kNote)->textureIndexTop},
        {"low_note_", 10, digit, BlockDef::GetDefinition(block_id::kLowNote)->textureIndexTop},
        {"teleport_", 4, digit, BlockDef::GetDefinition(block_id::kTeleport)->textureIndexTop},
        {"letter_", 26, letter, BlockDef::Sprites.at(BlockDef::Get(1642).texture).ID},
        {"tnt_side_", TNTBlock::kBlastFrame, digit, BlockDef::GetDefinition(328)->textureIndexSide},
        {"tnt_top_", TNTBlock::kBlastFrame, digit, BlockDef::GetDefinition(328)->textureIndexTop},
    };
    for (const auto& run : kRuns) {
        for (int k = 0; k < run.count; ++k) {
            const int tile = BlockDef::Sprites.at(Concat(run.prefix, run.name(k), ".png")).ID;
            EXPECT_EQ(tile, run.firstTile + k) << run.prefix << k;
            // Consecutive ids alone could still wrap round the edge: from tile 30, step 2 reaches
            // tile 32, which is in row 1 while the run began in row 0.
            EXPECT_EQ(tile / kTilesPerRow, run.firstTile / kTilesPerRow) << run.prefix << k;
        }
    }
}

TEST_F(PackagedBlocks, IdsKeepTheRolesThatTheGameGivesThem) {
    for (const int id : {1, 2, 3, 4, 5, 6, 159, 164, 169, 174, 179, 219, 220, 221, 415, 473}) {
        EXPECT_EQ(BlockDef::GetDefinition(id)->renderType, RenderType::Opaque) << id;
    }
    for (const int id : {288, 442, 443, 444, 445}) EXPECT_EQ(BlockDef::GetDefinition(id)->lightIntensity, 15) << id;
    for (const int id : {392, 393, 394, 395}) {
        EXPECT_EQ(BlockDef::GetDefinition(id)->renderType, RenderType::Opaque6tex) << id;
    }
    for (const int id : {block_id::kWater, block_id::kLava}) EXPECT_TRUE(BlockDef::GetDefinition(id)) << id;

    // Builds a sample of the block's scene template, so that the components on it can be looked
    // up. The caller owns the sample and must keep it while using what Get returns.
    const auto sampleOf = [](int id) {
        const Ref<VoxelDefinition> type = BlockDef::GetDefinition(id);
        EXPECT_TRUE(type && type->sceneTemplate) << id;
        return std::make_unique<TemplateSample>(type->sceneTemplate);
    };
    for (int id = 385; id <= 389; ++id) {
        EXPECT_TRUE((*sampleOf(id))->Get<Egg>()) << id;
        EXPECT_FALSE(BlockDef::Get(id).autoRotate) << id;
    }
    const auto flag = sampleOf(block_id::kSaveFlag);
    EXPECT_TRUE((*flag)->Get<FlagsVoxel>() && (*flag)->Get<FlagSavepointScr>());
    EXPECT_FALSE(BlockDef::Get(block_id::kSaveFlag).autoRotate);
    // Of the ids from 1642 up, just 1642 to 1645 are defined, and they turn by themselves; the
    // rest must be empty slots. The double negation makes a plain bool of the reference for the
    // comparison.
    for (int id = 1642; id < BlockDef::NumOfBlocks; ++id) {
        EXPECT_EQ(BlockDef::Get(id).autoRotate, id <= 1645) << id;
        EXPECT_EQ(!!BlockDef::GetDefinition(id), id <= 1645) << id;
    }

    // The post, then what reaches out to -x, -z, +x and +z.
    const int post = BlockDef::Get(block_id::kFence).models.at(0);
    // The fence's model number is an index into AllModels, and its parts are found by counting on
    // from it, so the five must stay together. Only their type is checked here, not which way each
    // one points.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(NativeMesh::AllModels.at(post + k).type, PlaneType::Fence) << k;
}

}  // namespace
