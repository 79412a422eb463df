/*
 * Checks how settings are kept on disk and how the layers above them behave: scrambled values,
 * records, switches, balances and levels. The scrambling store and the plain Settings share one
 * storage, so a test can write through one and inspect the result through the other. That is how
 * old plain values, damaged values and the exact stored form are set up or examined.
 */
#include <climits>

#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/startup/settings/game_res.h"
#include "game/startup/settings/player_prefs_base.h"
#include "game/startup/settings/player_prefs_util.h"
#include "game/startup/settings/pref_objects.h"
#include "game/startup/util/main_thread_dispatcher.h"
#include "support/game_test.h"

namespace {

struct StoredSettings : GameTest {
    PlayerPrefsBase& store = PlayerPrefsBase::Instance();
};

struct Pet {
    std::string name;
    // One list of fields serves both writing and reading, so the name given here is the one a
    // saved record must contain.
    void MapFields(FieldMapper& field) { field("name", name); }
};

TEST_F(StoredSettings, EveryIntegerSurvivesScrambling) {
    // The values lie on both sides of 1 << 30 and at both limits of int, so scrambling may not
    // cost a high bit or the sign. The default 7 is not among them, so an unreadable value cannot
    // pass unnoticed.
    for (int value : {0, 1, -1, 500, -100000234, (1 << 30) - 1, 1 << 30, 1'800'000'000, INT_MAX, INT_MIN}) {
        store.setInt("k", value);
        EXPECT_EQ(store.getInt("k", 7), value);
    }
    store.setFloat("f", 1.5f);
    EXPECT_EQ(store.getFloat("f"), 1.5f);
    EXPECT_EQ(store.getString("never", "fallback"), "fallback");
}

// Players' saves depend on these.
TEST_F(StoredSettings, TheScrambledFormNeverChanges) {
    store.setInt("game_res_gold", 0);
    // Even a zero is stored as a number other than zero. In the keys the letters change while
    // underscores and digits stay, as Lv_2 becoming Gr_2 shows.
    EXPECT_EQ(Settings::GetInt("vqfx_lxo_vdgk"), 0x7D192B5C);
    EXPECT_EQ(store.getKey("Lv_2"), "Gr_2");
}

TEST_F(StoredSettings, AnIntegerWithoutItsMarkerReadsAsTheDefault) {
    // Written past the store but under its scrambled key, so the value is found and then rejected.
    Settings::SetInt(store.getKey("k"), 9999);
    EXPECT_EQ(store.getInt("k", 5), 5);
}

TEST_F(StoredSettings, APlainValueWinsOnceAndIsMoved) {
    store.setInt("k", 1);
    Settings::SetInt("k", 9);
    Settings::SetText("s", "plain");
    // HasKey looks for the scrambled entry alone, so a plain value is not seen until a read has
    // moved it.
    EXPECT_FALSE(store.HasKey("s"));
    // The first pass reads the plain values and moves them, removing the plain keys. The second
    // must find the same values in scrambled form, with 9 having replaced the older 1.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(store.getInt("k", 5), 9);
        EXPECT_EQ(store.getString("s"), "plain");
        EXPECT_FALSE(Settings::Has("k") || Settings::Has("s"));
    }
}

TEST_F(StoredSettings, RecordsAreXmlOrJsonByTheInstallsVersion) {
    // Version 132 is the last to write XML and 133 the first to write JSON. Each must also read
    // back what it wrote.
    for (const auto& [version, opening] : {std::pair(132, '<'), std::pair(133, '{')}) {
        Settings::SetInt("mem_ver_app_ins", version);
        Pref::SetObj("pet", Pet{"Rex"});
        EXPECT_EQ(Settings::GetText("pet").front(), opening);
        EXPECT_EQ(Pref::GetObj<Pet>("pet").name, "Rex");
    }
}

TEST_F(StoredSettings, DontSaveStopsOnlyWhatGoesThroughPref) {
    Pref::DontSave = true;
    Pref::SetObj("pet", Pet{"Rex"});
    PlayerPrefsUtil::VibrateSetting.Set(false);
    // This switch is stored without going through Pref, so it changes although saving is off,
    // while the vibration switch keeps its value.
    PlayerPrefsUtil::EnableBuyFly.Set(false);
    EXPECT_FALSE(Pref::HasKey("pet"));
    EXPECT_TRUE(PlayerPrefsUtil::VibrateSetting());
    EXPECT_FALSE(PlayerPrefsUtil::EnableBuyFly());
}

TEST_F(StoredSettings, TheGameOrderHoldsFiveNumbers) {
    Settings::SetText("cf_index_game", "4,3,2,1,0,9");
    EXPECT_EQ(PlayerPrefsUtil::ConfigIndexGame(), (PlayerPrefsUtil::GameOrder{4, 3, 2, 1, 0}));
}

TEST_F(StoredSettings, BalancesNeverGoBelowZeroOrWrapRound) {
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD), 0);
    EXPECT_FALSE(store.HasKey("game_res_gold"));
    // Reading with a default of 20 gives a balance that can be spent: taking exactly 20 is
    // allowed, as it ends at 0.
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 20), 20);
    EXPECT_TRUE(GameRes::isAddRes(RES_type::GOLD, -20));

    std::pair<int, int> change;
    // The callback is told the plain sum, 20 - 30 = -10, but the balance kept is 0. That zero is
    // really stored, since the default of 20 no longer comes back.
    EXPECT_FALSE(GameRes::AddRes(RES_type::GOLD, -30, "shop", true, 0, [&](int from, int to) { change = {from, to}; }));
    EXPECT_EQ(change, std::pair(20, -10));
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD, 20), 0);

    GameRes::AddRes(RES_type::GOLD, INT_MAX);
    EXPECT_TRUE(GameRes::AddRes(RES_type::GOLD, 1));
    EXPECT_EQ(GameRes::getRes(RES_type::GOLD), INT_MAX);
}

TEST_F(StoredSettings, ADelayedRewardArrivesLater) {
    // The delayed reward is carried out by the dispatcher, so one has to exist in the scene.
    // AddRes answers true at once, before the ticket arrives.
    Object::CreateRoot("MainThreadExecutor").Add<MainThreadDispatcher>();
    EXPECT_TRUE(GameRes::AddRes(RES_type::SPIN_TICKET, 2, "spin", true, 1));
    Play(0.9);
    EXPECT_EQ(GameRes::getRes("spin_ticket"), 0);
    Play(0.2);
    EXPECT_EQ(GameRes::getRes("spin_ticket"), 2);
}

TEST_F(StoredSettings, LevelsRiseTogetherAndTakeOverAHigherOldOne) {
    GameRes::SetLevel(Level_type::Normal, 2);
    GameRes::IncreaseLevel(Level_type::Normal);
    EXPECT_EQ(GameRes::LevelCommon(), 2);
    // The level stands at 3. An old level of 2 is lower and ignored, while 12 is higher and taken
    // over.
    for (const auto& [old, expected] : {std::pair(2, 3), std::pair(12, 12)}) {
        Settings::SetInt("game_res_level", old);
        GameRes::transLevelOld2New();
        EXPECT_EQ(GameRes::GetLevel(Level_type::Normal), expected);
    }
}

}  // namespace
