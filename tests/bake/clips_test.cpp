/*
 * Bakes short clip descriptions and reads the result back, checking keys, events, inheritance and
 * complaints. The fixture unpacks the baked bytes, so the tests see what survived the packing and
 * not what the parser held. The last test looks at the messages that faulty sources give instead.
 */
#include "bake/bake_test.h"
#include "engine/animation/animation_clip.h"

namespace {

using testing::HasSubstr;

class ClipsTest : public BakeTest {
protected:
    ClipData Clip(const std::string& path) { return ClipData::Unpack(Baked(path + ".clip")); }
};

TEST_F(ClipsTest, KeysAndEventsSurviveBaking) {
    Bake("Chest.clips", R"(
clip "Open wide" 2 hold
    Lid,Box/Flap turn.x 0 25%:-90/linear -60
    . @glow #ff000080
    event 50% Spray 3 text="many coins"
    event 0 Creak
)");
    const ClipData clip = Clip("Chest/Open wide");
    EXPECT_EQ(clip.wrap, WrapMode::Hold);
    // The comma gives one line two targets, so Lid and Box/Flap are tracks of their own and the
    // glow is the third.
    ASSERT_EQ(clip.tracks.size(), 3u);
    EXPECT_EQ(clip.tracks[1].path, "Box/Flap");
    EXPECT_EQ(clip.tracks[1].axis, 0);
    // The second key lies at 25% of 2 seconds, so after 0.1 of its 0.5 seconds the linear ease has
    // reached -90 / 5 = -18.
    EXPECT_FLOAT_EQ(clip.tracks[1].ValueAt(0.1f, false).x, -18);
    EXPECT_FLOAT_EQ(clip.tracks[1].ValueAt(2, false).x, -60);
    EXPECT_EQ(clip.tracks[2].path + clip.tracks[2].property, "glow");
    EXPECT_NEAR(clip.tracks[2].ValueAt(1, false).a, 0.5f, 0.01f);
    ASSERT_EQ(clip.events.size(), 2u);
    // Spray is written first but comes second, because events are sorted by time.
    EXPECT_EQ(clip.events[1].time, 1);
    EXPECT_EQ(clip.events[1].argument.text, "many coins");
    EXPECT_EQ(clip.events[1].argument.number, 3);
}

TEST_F(ClipsTest, FiguresAdaptTheClipsOfTheirPlan) {
    Write("plan.gaits", "clip Walk 1 loop\n  Leg turn.x swing 30\n  Body move.y 1\n  Head turn 5\n  event 100% Step");
    Bake("Giant.clips", "include plan.gaits slow=2 size=3\nclip Run .5 like=Walk amount=2\n  Head turn 7");

    const ClipData walk = Clip("Giant/Walk");
    // slow=2 stretches Walk to 2 seconds, so the swing peaks a quarter of the way through, at 0.5.
    EXPECT_NEAR(walk.tracks[0].ValueAt(0.5f, true).x, 30, 0.001f);
    EXPECT_EQ(walk.tracks[1].ValueAt(0, true).y, 3);

    const ClipData run = Clip("Giant/Run");
    EXPECT_EQ(run.wrap, WrapMode::Loop);
    ASSERT_EQ(run.tracks.size(), 3u);
    // Run lasts its own .5 seconds, so 0.375 is three quarters through, where the swing of 30,
    // doubled by amount, is at its lowest. Its own Head line replaces the inherited one and stays
    // 7.
    EXPECT_NEAR(run.tracks[0].ValueAt(0.375f, true).x, -60, 0.001f);
    EXPECT_EQ(run.tracks[2].ValueAt(0, true).x, 7);
    EXPECT_EQ(run.events.at(0).time, 0.5f);
}

TEST_F(ClipsTest, FaultsNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"  Leg trun 1", "'trun' is not one of"},  {"  Leg turn .8:1 .2:0", "out of order"},
        {"  Leg turn 0 1/springy", "not an ease"}, {"  event 1.5 Late", "outside the clip"},
        {"clip B like=C", "'C' is not one of"},    {"include a.clips", "circle"},
    };
    for (const auto& [line, complaint] : cases) {
        Write("a.clips", std::string("clip A 1\n") + line);
        EXPECT_THAT(Errors(), testing::AllOf(HasSubstr("a.clips:2"), HasSubstr(complaint)));
    }
}

}  // namespace
