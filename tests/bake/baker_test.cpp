/*
 * Checks the baker over several runs on the same folders: what it redoes, what it deletes or
 * restores, and how it reports faults. The tests depend on the ledger and outputs that earlier
 * runs left, so the order of writes and bakes matters.
 */
#include "bake/bake_test.h"

using testing::HasSubstr;

TEST_F(BakeTest, RedoesOnlyWhatReadAChangedFile) {
    Write("tables/a.csv", "1");
    Write("shared.plan", "color paint #f00");
    Write("one.sprites", "include shared.plan\nicon close color=paint");
    Write("two.sprites", "icon close");
    // The table and the two sprite lists count; the shared plan is read by a list but is not baked
    // by itself.
    EXPECT_EQ(bake::Bake(folders).baked, 3);
    EXPECT_EQ(Baked("tables/a.csv"), "1");
    EXPECT_FALSE(IsBaked("shared.plan"));

    // Writing the same text again must not count as a change.
    Write("tables/a.csv", "1");
    EXPECT_EQ(bake::Bake(folders).baked, 0);

    std::string before = Baked("one-1.png");
    Write("shared.plan", "color paint #00f");
    // Only one.sprites includes the plan, so two.sprites is left alone.
    EXPECT_EQ(bake::Bake(folders).baked, 1);
    EXPECT_NE(Baked("one-1.png"), before);

    // Both lists looked for this file and did not find it.
    Write("common.plan", "");
    EXPECT_EQ(bake::Bake(folders).baked, 2);
}

TEST_F(BakeTest, RemovesItsStaleOutputsAndRestoresLostOnes) {
    Write("kept.json", "{}");
    Write("gone.json", "{}");
    Bake("m/all.models", "model a\nmodel b");
    // No source makes this file, so the baker must leave it in place.
    ReplaceFileOrThrow(folders.resources / "foreign.bin", "x");

    DeleteFile(folders.assets / "gone.json");
    DeleteFile(folders.resources / "kept.json");
    Write("m/all.models", "model a");
    // Model b changes its source between two runs. Clearing the old outputs of all.models must not
    // take away the b.model that moved.models now makes.
    Bake("m/moved.models", "model b");
    EXPECT_FALSE(IsBaked("gone.json"));
    for (const char* path : {"kept.json", "foreign.bin", "m/a.model", "m/b.model"}) EXPECT_TRUE(IsBaked(path)) << path;
}

TEST_F(BakeTest, AFaultIsReportedUntilMendedAndStopsNoOtherJob) {
    Write("fine.json", "{}");
    Write("a.models", "model twin");
    Write("b.models", "model twin");
    // The second run sees no changed source, yet it must report the fault again instead of taking
    // the job as done.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(Errors(), HasSubstr("twin.model is also made by a.models"));
    EXPECT_TRUE(IsBaked("fine.json"));

    Write("b.models", "nonsense");
    for (int run = 0; run < 2; ++run) EXPECT_THAT(Errors(), HasSubstr("b.models:1: error"));
    Bake("b.models", "model other");
    // With b.models making something else, the name belongs to a.models alone and its output must
    // appear.
    EXPECT_TRUE(IsBaked("twin.model"));
}

TEST_F(BakeTest, FaultsNameTheirFileAndLine) {
    const struct {
        const char *path, *text, *message;
    } cases[] = {
        {"a.models", "model a\n    node A\n  node B", "a.models:3: error: the indentation"},
        {"a.models", "model a\n\n  box 1,x,1 0 #fff", "a.models:3: error: 'x' is not a number"},
        {"a.models", "model a\n  box 1 0 mauve", ":2: error: no colour is named 'mauve'"},
        {"a.models", "color a #fff b a a b", ":1: error: the colour"},
        {"a.models", "model a\n  box 1 0 #fff tapper=1", ":2: error: unknown option 'tapper'"},
        {"a.models", "model a\n  box 1 0 #fff\n    frnt #000", ":3: error: 'frnt' is not one of"},
        {"a.models", "model a\n  in Head", ":2: error: no node is named 'Head'"},
        {"a.models", "model a\n  node Arm mirror", ":2: error: there is already a node 'Arm'"},
        {"a.models", "model a\n  put a", ":1: error: the model is put into itself"},
        {"a.models", "define d n=1\n  box {m} 0 #fff\nmodel a\n  use d", ":2: error: no value is named 'm' (used at"},
        {"a.models", "define d\n  use d\nuse d", ":2: error: a definition uses itself"},
        {"blocks/a.tiles", "tile a pixels k=#000\n  kk\n  k", ":3: error: the first row has 2"},
        {"blocks/a.tiles", "tile a pixels k=#000\n  kk\n  kz", ":3: error: 'z' has no colour"},
        {"blocks/a.tiles", "tile a tile b\ntile b tile a", ":1: error: the tile is made from itself"},
        {"blocks/a.tiles", "tile a fill #fff\ntile a fill #000", ":2: error: 'a' is already a tile"},
        {"blocks/a.tiles", "tile a bricks #fff size=0", ":1: error: size= must be at least 1"},
        {"a.sprites", "icon close\nicon no-such-icon", "a.sprites:2: error: no icon is named"},
        {"a.sprites", "emoji coin", ":1: error: 'coin' is not one emoji"},
        {"a.sprites", "svg a gone.svg", ":1: error: there is no file"},
        {"a.sprites", "model a models/gone", ":1: error: there is no model"},
        {"a.sprites", "icon close size=16 border=9", ":1: error: the borders overlap"},
    };
    for (const auto& [path, text, message] : cases) {
        Write(path, text);
        EXPECT_THAT(Errors(), HasSubstr(message)) << text;
        // Otherwise this source would still be there in the next case, and its errors would mix
        // with the new ones.
        DeleteFile(folders.assets / path);
    }
}
