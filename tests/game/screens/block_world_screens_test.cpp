/*
 * Checks the block world's screens: bag, shop, toolbar, controls, top bar and menu, and the
 * naming, deleting and replacing of worlds. Scripted steps given to Run bring the game to a screen
 * and tap it as a player would, and the tests then read the live objects through their Instance
 * pointers. InWorldTest starts inside the world, while tests on plain GameTest first run the steps
 * that lead to their own starting point. Stock, gems, game mode and settings are shared state, so
 * the order of calls within a test matters.
 */
#include <fmt/format.h>

#include <set>

#include "base/clock.h"
#include "base/text.h"
#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"
#include "game/creatures/cars/ui_input.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/game_joystick.h"
#include "game/creatures/player/player.h"
#include "game/screens/bag/item_count_display.h"
#include "game/screens/bag/ui_bag.h"
#include "game/screens/bag/ui_item_container.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/hud/ui_tool_bar.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/menu/own_worlds.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/sounds.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/image_atlas.h"
#include "game/screens/widgets/ui_texture.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/settings/game_res.h"
#include "game/village/stock/backpack.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"
#include "support/game_test.h"

namespace {

// Runs the first launch through before each test, so that the player and the hud exist when the
// body begins.
class InWorldTest : public GameTest {
protected:
    void SetUp() override { Run("include screens/first_launch.steps"); }

    // Looks the hud up at every call, so it stays right after a test has hidden the screen and
    // shown it again. It must not be called while no hud exists.
    static UIInGame& Hud() { return *UIInGame::Instance; }
};

TEST_F(InWorldTest, EverySoundThatIsAskedForByNameExists) {
    std::set<std::string> names = {
        "system_gift", "system_money", "system_crystal", "system_delete", "system_building_finish",
        "put_stone",   "tnt_tick",     "tnt_explosion",  "teleport",      "flame_whoosh",
        "jump_block",  "ii_coin",      "open_door",      "close_door",    "fire"};
    // Both ends count: 14 notes here, from 0 to 13, and 10 in the next loop.
    for (int note = 0; note <= 13; ++note) names.insert(Concat("music_note_", note));
    for (int note = 0; note <= 9; ++note) names.insert(Concat("music_sub_note_", note));
    for (const BlockTemplate& block : BlockDef::Templates) names.insert({block.PutSound, block.WalkSound});
    // A block that names no sound puts an empty name into the set, and there is nothing to find
    // for that.
    names.erase("");
    for (const std::string& name : names) EXPECT_TRUE(Sounds::Find(name)) << name;
}

TEST_F(InWorldTest, EverythingInTheBagIsOfferedOnceAndHasAPicture) {
    constexpr int kHighestBlockId = 1645;
    // Lives outside the loop over the tabs, so an entry is also refused when it stands in two
    // different tabs.
    std::set<std::string> entries;
    int blocks = 0;
    ASSERT_EQ(UIBag::PackagedTabs().size(), 8u);
    for (const UIBag::BagItem& tab : UIBag::PackagedTabs()) {
        for (const std::string& entry : tab.blockItem) {
            EXPECT_TRUE(entries.insert(entry).second) << entry;
            // A plant is listed by its bare id: a cell draws nothing for "Plant-".
            EXPECT_FALSE(entry.starts_with("Plant-")) << entry;
            // A copy, because the item that FromString returns is gone at the end of this
            // statement.
            const Item::ItemInfo info = Item::FromString(entry)->Info;
            if (info.Type == "Block" || info.Type == "Item") EXPECT_LE(info.MetaInfo, kHighestBlockId) << entry;
            if (info.Type != "Block") {
                // Whatever is not a block is drawn from the items' atlas, under the text part of
                // its name.
                EXPECT_TRUE(UIExtensions::ImageAtlas::Items()->GetSprite(info.MetaInfoStr)) << entry;
                continue;
            }
            const Ref<VoxelDefinition> definition = BlockDef::GetDefinition(info.MetaInfo);
            // Stops the test on a missing definition, since the next check reads through it.
            ASSERT_TRUE(definition) << entry;
            // Otherwise it would neither refill nor be for sale.
            EXPECT_TRUE(info.MetaInfo < BlockDef::NumFillBlocks || definition->sceneTemplate) << entry;
            ++blocks;
        }
    }
    // Keeps the test from passing on tabs that have lost their blocks, where the checks above
    // would hardly run.
    EXPECT_GE(blocks, 160);
}

// A tile or sprite name that the atlases lack would leave an empty square in the bag.
TEST_F(InWorldTest, EveryBlockInTheBagIsDrawnFromAPictureThatExists) {
    Run("tap @Bag");
    // Any cell of the open bag will do: its picture is given one block after the other, so the
    // real drawing code chooses how each is shown.
    const Ref<UIBagItem> cell = UIBag::Instance->object.GetInChildren<UIBagItem>();
    ASSERT_TRUE(cell);
    UIExtensions::UIItemContainer& picture = *cell->container;
    using Mode = UIExtensions::UIItemContainer::Mode;
    for (const UIBag::BagItem& tab : UIBag::PackagedTabs()) {
        for (const std::string& entry : tab.blockItem) {
            const std::shared_ptr<Item> item = Item::FromString(entry);
            if (item->Info.Type != "Block") continue;
            picture.SetCurrent(item);
            // The mode is what SetCurrent settled on. A sprite needs a size and a cube a piece of
            // the atlas for its top; the remaining modes are not looked at here.
            switch (picture.GetMode()) {
                case Mode::Nothing: ADD_FAILURE() << entry; break;
                case Mode::Sprite: {
                    const Ref<Sprite> sprite = picture.centerSprite->SpriteData();
                    EXPECT_TRUE(sprite && sprite->Size().x > 0 && sprite->Size().y > 0) << entry;
                    break;
                }
                case Mode::Cube: EXPECT_GT(picture.topSprite->uvRect().size.x, 0) << entry; break;
                default: break;
            }
        }
    }
}

TEST_F(InWorldTest, APetBoughtInTheShopIsCountedInTheBag) {
    // The reward covers the shop after the purchase, so the steps wait until it has come and gone
    // before they close the shop and open the bag.
    Run("own gold 800\n"
        "tap @UIInGame/Shop\n"
        "tap @Tabs/Pets\n"
        "tap @pet_cat/Buy\n"
        "until object UIReward\n"
        "wait 2\n"
        "tap 100,100\n"
        "until no object UIReward\n"
        // The banner may come back as the shop closes, and make it smaller under the finger.
        "tap @UIShop/Close until no object UIShop within 10\n"
        "tap @Bag\n"
        "tap \"Animals\"");
    // Counted because the loop checks nothing when no cell matches: a pet that is missing from the
    // bag would otherwise pass.
    int found = 0;
    for (const Ref<UIBagItem>& cell : UIBag::Instance->object.GetAllInChildren<UIBagItem>()) {
        // Cells carry the name of their item, and the shop's pet_cat is Animal-mao in the bag.
        if (cell->container->object.name != "Animal-mao") continue;
        ++found;
        EXPECT_EQ(cell->count->text->GetText(), "1");
    }
    EXPECT_EQ(found, 1);
}

TEST_F(InWorldTest, EachBagTabKeepsItsOwnScrollWhileTheBagIsKept) {
    Run("tap @Bag\ntap \"Building\"");
    UIBag& bag = *UIBag::Instance;
    bag.scrollRect->ScrollTo({16, 10});
    Step();
    Run("tap \"Home\"");
    // The other tab begins at its top and does not take over the 16 rows.
    EXPECT_EQ(bag.scrollRect->FirstVisible().index, 0);
    Run("tap \"Building\"");
    EXPECT_EQ(bag.scrollRect->FirstVisible().index, 16);
    EXPECT_NEAR(bag.scrollRect->FirstVisible().offset, 10, 0.5f);

    Run("tap @UIBag/Close\nuntil no object UIBag\ntap @Bag");
    EXPECT_EQ(UIBag::Instance->Current(), UIBag::Base_2);
    // The reference taken before the closing still serves, because closing hides the bag and keeps
    // the object along with its tab and scroll.
    EXPECT_EQ(bag.scrollRect->FirstVisible().index, 16);
}

TEST_F(InWorldTest, ACellPickedWhileBuildingIsMarkedOnceBuildingStops) {
    Equip& hotbar = *Player::Instance->Equip;
    hotbar.SetInBuilding(true);
    // Writes the toolbar as one sign for each cell, x for marked, so that a failure shows the
    // whole row at a glance.
    const auto hints = [] {
        std::string marked;
        for (const Ref<UIToolBarItem>& cell : UIInGame::Instance->object.GetAllInChildren<UIToolBarItem>()) {
            marked += cell->hint->IsActive() ? "x" : "-";
        }
        return marked;
    };
    EXPECT_EQ(hints(), "-----");
    Run("tap @Slot[2]");
    EXPECT_FALSE(hotbar.InBuilding());
    // Slots count from 1 in the steps, so Slot[2] is the second sign. The tap both ends the
    // building and marks the cell.
    EXPECT_EQ(hints(), "-x---");
}

TEST_F(InWorldTest, ABlocksCountDoesNotReachTheEggOrAnimalWithItsNumber) {
    // Each row shows an item, refills an id to 77 and names the count expected. Egg-386 stays at 0
    // although 386 was filled, while Item-370 follows its number as block 2 does. Block 3 keeps
    // its 300 when 4 is filled, 441 shows 1 in spite of the refill, and the hand shows no count.
    // The rows share one backpack, so an id filled in one row stays filled for those after it.
    const struct {
        const char* item;
        int refilledId;
        const char* shown;
    } cases[] = {{"Egg-386", 386, "0"}, {"Animal-xiong", 0, "0"}, {"2", 2, "77"}, {"Item-370", 370, "77"},
                 {"3", 4, "300"},       {"441", 441, "1"},        {"Hand", 0, ""}};
    for (const auto& each : cases) {
        const Ref<ui::Text> label = ui::Label(Hud(), "Count");
        auto& display = label->object.Add<ItemCountDisplay>();
        display.text = label;
        display.SetItem(Item::FromString(each.item));
        Step();
        // Comes after the label has had a frame to show the item, and no frame follows before the
        // check: the label must hear of the change itself.
        Backpack::Instance().Fill(each.refilledId, 77);
        EXPECT_EQ(label->GetText(), each.shown) << each.item;
    }
}

TEST_F(InWorldTest, AModelBlockIsSoldForGemsAndItsCountIsSet) {
    const std::shared_ptr<Item> letter = Item::FromString("1642");
    Backpack::Instance().Fill(1642, 3);
    // Adds the difference, which may be negative, so that the purse holds exactly 69 whatever it
    // held before.
    GameRes::AddRes(RES_type::CRYSTAL, 69 - GameRes::getRes(RES_type::CRYSTAL));
    Backpack::Instance().NoItem.Raise(*letter);
    Run("tap @BuyMany");
    // The count becomes 15, not 3 + 15 = 18. The gems fall from 69 to 19, so the large pack costs
    // 50.
    EXPECT_EQ(letter->Count(), 15);

    Backpack::Instance().NoItem.Raise(*letter);
    Run("tap @UIBuyBlock/Buy");
    // The small pack costs 20, so with 19 gems the tap changes neither the count nor the purse.
    EXPECT_EQ(letter->Count(), 15);
    EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL), 19);

    GameRes::AddRes(RES_type::CRYSTAL, 1);
    Backpack::Instance().NoItem.Raise(*letter);
    Run("tap @UIBuyBlock/Buy");
    // With the 20th gem the purchase goes through. The count is set to 5, below the 15 it had, and
    // is not raised to 20.
    EXPECT_EQ(letter->Count(), 5);
    EXPECT_EQ(GameRes::getRes(RES_type::CRYSTAL), 0);
}

TEST_F(InWorldTest, TheControlsFollowGunCarAndMode) {
    const auto showsGun = [] { return Hud().attackBtn->object.IsActive(); };
    EXPECT_FALSE(showsGun());
    PlayerEquip::SetEquipID(EquipType::Weapon, 80);
    // The weapon is set behind the hud's back, so the hud is told to look again before the button
    // is checked.
    Hud().Refresh();
    EXPECT_TRUE(showsGun());
    Run("tap @Fly");
    EXPECT_FALSE(showsGun());
    Run("tap @Run");
    EXPECT_EQ(PlayerController::Instance->State(), PlayerController::MoveState::Run);
    EXPECT_TRUE(showsGun());

    Hud().SwitchControl(ControlState::Car);
    Run("expect tappable @Drive\nexpect no object Jump\nexpect no object Attack\nexpect no object Build");
    // The mode is set before GameModeChange, which is handed no mode. Taking the car again in this
    // mode then shows no Drive button either.
    BlockWorld::GameMode = StateGame::Capture;
    Hud().GameModeChange();
    Hud().SwitchControl(ControlState::Car);
    Run("expect no object Drive\nexpect no object ToolBar\nexpect no object UIInGame/Close");
}

TEST_F(InWorldTest, AVisitorFliesOnlyAfterAnAd) {
    BlockWorld::GameMode = StateGame::Visiting;
    // The hud is hidden and shown anew so that it opens as a visitor's.
    Hud().Hide();
    ScreenManager::ShowScreen<UIInGame>();
    // An ad that is skipped pays nothing. The wait gives a late flight time to show, and the
    // player must still be walking.
    Run("standin ads skip\ntap @Fly\nwait 10");
    EXPECT_EQ(PlayerController::Instance->State(), PlayerController::MoveState::Walk);
    Run("include screens/ads_pay_at_once.steps\ntap @Fly");
    EXPECT_EQ(PlayerController::Instance->State(), PlayerController::MoveState::Fly);
}

TEST_F(InWorldTest, ALongNameIsCutInTheTopBar) {
    Player::SetName("Fourteen chärs");
    // The name has 14 characters but 15 bytes in UTF-8, as ä takes two. It is shown whole, so the
    // limit counts characters.
    EXPECT_EQ(Hud().topBar->nameText->GetText(), "Fourteen chärs");
    Player::SetName("Fourteen chärs!");
    // With 15 characters the first 14 stay and three dots follow, so the text shown is longer than
    // the name was.
    EXPECT_EQ(Hud().topBar->nameText->GetText(), "Fourteen chärs...");
}

// A player taps the face, the name, the level or the bar alike.
TEST_F(InWorldTest, AnyPartOfTheProfilePlateOpensTheVillage) {
    Run("standin ads nofill");
    for (const char* part : {"@TopBar/Profile/Face", "\"Player\"", "\"Lv.1\"", "@TopBar/Profile/Exp"}) {
        // The profile must be gone before the next part is tapped, or the wait for it would be met
        // by the one still open.
        Run(fmt::format("tap {}\nuntil object UIProfile within 2\nkey Escape\nuntil no object UIProfile within 2",
                        part));
    }
}

TEST_F(GameTest, TheLoadingScreenGoesWhenTheFirstWorldIsGivenUp) {
    Run("include screens/no_calendar.steps");
    Run("standin consent accept\nlaunch\nuntil setting FirstEnter 2 within 30");
    Step(2);
    // The first world is given up by direct calls while it is still being entered. The loading
    // screen must then leave by itself and the menu must answer taps.
    ApplicationManager::Instance->OnShowWelcome();
    ApplicationManager::Instance->UnloadGame(/*isCancel=*/true);
    Run("until no object FakeLoading within 1\nuntil tappable @Settings");
}

TEST_F(GameTest, TheMusicSwitchStopsAndRestartsTheMenusLoop) {
    Run("include screens/menu.steps");
    // The same source is watched throughout, so the last check shows that the switch starts the
    // loop again and not some other sound.
    const AudioSource& music = *UIWellcome::Instance->audioSource;
    EXPECT_TRUE(music.IsPlaying());
    Run("tap @Settings\ntap @UISetting/Music");
    EXPECT_FALSE(music.IsPlaying());
    Run("tap @UISetting/Music");
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(GameTest, NamesThatAreTakenOrNoPlainFolderAreRefused) {
    Run("include screens/menu.steps");
    // Refused are names that the game's own folders and files use, whatever their case, such as
    // Default; names with the ending of a building file; names that hold a path; and names of only
    // dots, only blanks or with a line break.
    for (const char* name : {"default", "Default", "visiting", "datazip", "BlockData.dat", "datapushzip.dat",
                             "Farm-BuildingState", "../out", "a/bc", "a\\bc", "/tmp", "....", "    ", "ab\nc"}) {
        EXPECT_EQ(own_worlds::RefusalOfName(name), "This name cannot be used, please give it another name") << name;
    }
    // Three characters, though six bytes in UTF-8: the least length counts characters, so a count
    // of bytes would let this name through.
    EXPECT_EQ(own_worlds::RefusalOfName("äöü"), "World name requires more than 4 characters");
    EXPECT_EQ(own_worlds::RefusalOfName("My farm 2.0"), std::nullopt);
}

TEST_F(GameTest, DeletingAWorldTakesItsFolderAndBuildingsAndNoOthers) {
    Run("include screens/menu.steps");
    const std::filesystem::path root = VantrelEnvironment::GetPathDataSave();
    own_worlds::CreateAndChoose("Farm");
    // Leaves Farm before it is deleted, so that the world being deleted is not the chosen one.
    own_worlds::ChooseDefault();
    for (const char* file : {"Farm-BuildingState", "default-BuildingState"})
        ReplaceFileOrThrow(root / file, std::string("x"));
    // Without this the check after the deletion could pass on a folder that was never made.
    ASSERT_TRUE(FolderExists(root / "Farm"));

    own_worlds::Delete("Farm");
    EXPECT_FALSE(FolderExists(root / "Farm"));
    EXPECT_FALSE(FileExists(root / "Farm-BuildingState"));
    EXPECT_TRUE(FileExists(root / "default-BuildingState"));
}

TEST_F(GameTest, OnlyAnOldVillageOfAnOldInstallIsReplaced) {
    Run("include screens/menu.steps");
    own_worlds::ChooseDefault();
    // The last second that still counts as old; one second later is the first that does not.
    const DateTime lastOldSecond = *TryParseIsoDate("2023-04-18T07:59:59Z");
    const struct {
        int version;
        DateTime written;
        bool replaced;
    } cases[] = {{5, lastOldSecond, true}, {5, lastOldSecond.AddSeconds(1), false}, {7, lastOldSecond, false}};
    for (const auto& each : cases) {
        kVersionAtInstall.Set(each.version);
        VantrelEnvironment::SetLastWriteTime("v3", each.written);
        // Choosing the default world is what decides on the replacement, so the version and the
        // time are set just before it.
        own_worlds::ChooseDefault();
        // A replaced village no longer has the planted write time, and one that was kept still has
        // it. Both sides are compared in UTC.
        EXPECT_EQ(VantrelEnvironment::GetSaveDateTime("v3").ToUtc() != each.written, each.replaced) << each.version;
    }
}

}  // namespace
