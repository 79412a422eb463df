// The packaged tables name only what exists, and agree with each other and with the bag.

#include <set>

#include "base/text.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/resources.h"
#include "game/screens/bag/ui_bag.h"

#include "game/world/blocks/block_def.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/environment/bare_world.h"
#include "game/world/packaged_table.h"
#include "support/engine_test.h"

namespace {

class PackagedBlocks : public EngineTest {
protected:
    void SetUp() override { CreateBareWorld(); }

    static std::vector<TableRow> Rows() {
        std::vector<TableRow> rows;
        for (const char* table : {"blocks/table.csv", "blocks/plants.csv", "blocks/special_plants.csv"}) {
            std::ranges::move(PackagedTable(table), std::back_inserter(rows));
        }
        return rows;
    }

    static std::multiset<std::string> BagEntries() {
        std::multiset<std::string> entries;
        for (const UIBag::BagItem& tab : UIBag::PackagedTabs()) {
            entries.insert(tab.blockItem.begin(), tab.blockItem.end());
        }
        return entries;
    }
};

TEST_F(PackagedBlocks, NoKindTakesTheIdOrNameOfAnother) {
    std::set<int> ids;
    for (const TableRow& row : Rows()) {
        const int id = row.Int("id");
        EXPECT_TRUE(ids.insert(id).second) << id;
        const BlockTemplate& block = BlockDef::Get(id);
        ASSERT_TRUE(block.definition) << id;
        EXPECT_TRUE(block_id::IsLiquid(id) || block.definition->name.starts_with(row.Text("name"))) << id;
    }
    std::set<std::string> names;
    for (const BlockTemplate& block : BlockDef::Templates) {
        if (!block.definition) continue;
        EXPECT_TRUE(names.insert(block.definition->name).second) << block.definition->name;
        if (const int turns = block.definition->rotation; turns > 0) {
            EXPECT_TRUE(ids.contains(block.definition->DefId - turns)) << block.definition->name;
        }
    }
}

// A cube with an unknown tile already stops the table from loading.
TEST_F(PackagedBlocks, TilesAndSoundsExist) {
    for (const BlockTemplate& block : BlockDef::Templates) {
        for (const std::string& tile : {block.texture, block.previewTexture}) {
            EXPECT_TRUE(tile.empty() || BlockDef::Sprites.contains(tile)) << tile;
        }
        for (const std::string& sound : {block.WalkSound, block.PutSound}) {
            EXPECT_TRUE(sound.empty() || Resources::Find<AudioClip>("Sounds/" + sound)) << sound;
        }
    }
}

TEST_F(PackagedBlocks, TheBagOffersEachKindOnceAndNothingElse) {
    constexpr int kBlastCrate = 328;  // only lends its tiles to the TNT
    std::multiset<std::string> entries = BagEntries();
    for (const TableRow& row : Rows()) {
        const int id = row.Int("id");
        const size_t offers =
            entries.erase(Concat(id)) + entries.erase(Concat("Item-", id)) + entries.erase(Concat("Egg-", id));
        EXPECT_EQ(offers, id == kBlastCrate ? 0u : 1u) << id;
        EXPECT_TRUE(id < BlockDef::NumFillBlocks || BlockDef::Get(id).definition->sceneTemplate) << id;
    }
    for (const std::string& entry : entries) {
        EXPECT_TRUE(entry.starts_with("Animal-") || entry.starts_with("Egg-")) << entry;
    }
}

TEST_F(PackagedBlocks, LocksNameEntriesOfTheBag) {
    std::multiset<std::string> entries = BagEntries();
    for (const std::string& lock : Split(PackagedFile("Default_status_block.txt"), ";")) {
        const std::vector<std::string> parts = Split(lock, ",");
        ASSERT_EQ(parts.size(), 2u) << lock;
        EXPECT_EQ(entries.erase(parts[0]), 1u) << lock;
        EXPECT_GT(ParseInt(parts[1]), 0) << lock;
    }
}

}  // namespace
