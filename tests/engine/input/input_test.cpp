/*
 * Feeds raw pointer and key events in through InputFeed and checks what Input shows the game frame
 * by frame. Events wait until BeginFrame takes them in, so the helpers NextPhases and NextHeldKeys
 * start a new frame with every call and then read its state. That state is shared by the whole
 * process, and the fixture's destructor clears it for the next test.
 */
#include "engine/input/input.h"

#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"

namespace {

using Phase = Touch::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

class InputTest : public testing::Test {
protected:
    ~InputTest() override {
        InputFeed::CancelAll();
        Input::SetMultiTouch(true);
        // Cancelled touches and waiting events need a few frames to pass through before nothing is
        // left.
        for (int i = 0; i < 3; ++i) InputFeed::BeginFrame();
    }

    static std::vector<Phase> NextPhases() {
        InputFeed::BeginFrame();
        std::vector<Phase> phases;
        for (const Touch& touch : Input::Touches()) phases.push_back(touch.phase);
        return phases;
    }

    static std::vector<Key> NextHeldKeys() {
        InputFeed::BeginFrame();
        std::vector<Key> keys;
        // Keys are listed in the order of their numbers, not of striking, and the expected lists
        // follow that.
        for (int i = 0; i < kKeyCount; ++i) {
            if (Input::KeyHeld(Key(i))) keys.push_back(Key(i));
        }
        return keys;
    }
};

TEST_F(InputTest, ADoubleClickWithinOneFrameIsSeenWhole) {
    // Four events arrive in one frame but are dealt out over four, so that no press or release is
    // lost.
    for (int click = 0; click < 2; ++click) {
        InputFeed::Press({10, 20});
        InputFeed::Release();
    }
    for (int click = 0; click < 2; ++click) {
        EXPECT_THAT(NextPhases(), ElementsAre(Phase::Began));
        EXPECT_TRUE(Input::PointerPressed() && Input::PointerHeld() && !Input::PointerReleased());
        EXPECT_THAT(NextPhases(), ElementsAre(Phase::Ended));
        EXPECT_TRUE(!Input::PointerPressed() && !Input::PointerHeld() && Input::PointerReleased());
    }
    EXPECT_THAT(NextPhases(), IsEmpty());
}

TEST_F(InputTest, EachFingerKeepsItsOwnRecord) {
    // The platform's finger numbers may be anything; Input hands out its own from 0 in order of
    // arrival, so 700 becomes 0 and 300 becomes 1.
    InputFeed::Press({10, 10}, 700);
    InputFeed::Press({90, 90}, 300);
    NextPhases();
    InputFeed::Move({95, 90}, 300);
    InputFeed::Move({98, 94}, 300);
    EXPECT_THAT(NextPhases(), ElementsAre(Phase::Stationary, Phase::Moved));
    // Two moves in one frame add up: from (90, 90) to (98, 94).
    EXPECT_EQ(Input::FindTouch(1)->delta, Vec2(8, 4));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));

    InputFeed::Release(700);
    EXPECT_THAT(NextPhases(), ElementsAre(Phase::Ended, Phase::Stationary));
    // The new finger takes the free number 0 but is listed after the finger that was already down.
    InputFeed::Press({50, 50}, 800);
    EXPECT_THAT(NextPhases(), ElementsAre(Phase::Stationary, Phase::Began));
    EXPECT_EQ(Input::FindTouch(0)->position, Vec2(50, 50));
    EXPECT_EQ(Input::FindTouch(1)->startPosition, Vec2(90, 90));

    InputFeed::CancelAll();
    EXPECT_THAT(NextPhases(), ElementsAre(Phase::Cancelled, Phase::Cancelled));
}

TEST_F(InputTest, TheMouseHoversWithoutTouching) {
    InputFeed::Move({30, 40});
    NextPhases();
    // No button is down, so the pointer moves without a touch. The axis gives a tenth of the 20
    // pixels.
    InputFeed::Move({50, 40});
    EXPECT_THAT(NextPhases(), IsEmpty());
    EXPECT_EQ(Input::PointerPosition(), Vec2(50, 40));
    EXPECT_FLOAT_EQ(Input::Axis("Mouse X"), 2);
}

TEST_F(InputTest, ASecondFingerIsIgnoredWithoutMultiTouch) {
    Input::SetMultiTouch(false);
    InputFeed::Press({1, 1}, 1);
    InputFeed::Press({2, 2}, 2);
    // Lifting the ignored finger must not end the touch of the first one.
    InputFeed::Release(2);
    EXPECT_THAT(NextPhases(), ElementsAre(Phase::Began));
    EXPECT_THAT(NextPhases(), ElementsAre(Phase::Stationary));
}

// Measured as a zooming view does: from the first drag on.
TEST_F(InputTest, APinchZoomsAndIsNeitherTapNorFling) {
    for (float notches : {2.0f, -2.0f}) {
        Input::Pinch({400, 300}, notches);
        ASSERT_THAT(NextPhases(), ElementsAre(Phase::Began, Phase::Began));
        std::vector<float> gaps;
        Vec2 dragged;
        while (NextPhases().at(0) != Phase::Ended) {
            gaps.push_back(Distance(Input::Touches()[0].position, Input::Touches()[1].position));
            // The fingers travel far enough together not to pass for a tap. They lie still when
            // they lift, so no speed is left for a fling.
            dragged += Input::Touches()[0].delta + Input::Touches()[1].delta;
        }
        // Each notch changes the gap by 8 pixels: 2 notches widen it by 16 and -2 narrow it by 16.
        EXPECT_NEAR(gaps.back() - gaps.front(), notches * 8, 0.01f);
        EXPECT_GT(Length(dragged), 100);
        EXPECT_EQ(Input::Touches()[1].delta, Vec2(0));
        EXPECT_THAT(NextPhases(), IsEmpty());
    }
}

TEST_F(InputTest, LettersSteerOrNeedControl) {
    InputFeed::KeyDown(Key::A);
    EXPECT_EQ(NextHeldKeys(), (std::vector<Key>{Key::A, Key::Left}));
    InputFeed::KeyUp(Key::A);
    EXPECT_THAT(NextHeldKeys(), IsEmpty());

    // Held by a trick, the letter needs Ctrl, and steers alone.
    const Input::Trick trick(Key::A);
    // L is hidden without Ctrl even though no trick holds it. Ctrl counts only if struck before
    // the letter: Ctrl then A gives A, while A then Ctrl still steers. Ctrl itself does not appear
    // among the held keys.
    const std::pair<std::vector<Key>, std::vector<Key>> cases[] = {
        {{Key::A}, {Key::Left}},
        {{Key::S}, {Key::S, Key::Down}},
        {{Key::W, Key::D}, {Key::D, Key::W, Key::Right, Key::Up}},
        {{Key::L}, {}},
        {{Key::Control, Key::L}, {Key::L}},
        {{Key::Control, Key::A}, {Key::A}},
        {{Key::A, Key::Control}, {Key::Left}},
        {{Key::Escape}, {Key::Escape}},
        {{Key::Digit1}, {Key::Digit1}},
    };
    for (const auto& [struck, seen] : cases) {
        for (Key key : struck) InputFeed::KeyDown(key);
        EXPECT_EQ(NextHeldKeys(), seen);
        // A key that is hidden from the game must not count as any key either.
        EXPECT_EQ(Input::AnyKeyPressed(), !seen.empty());
        for (Key key : struck) InputFeed::KeyUp(key);
        EXPECT_THAT(NextHeldKeys(), IsEmpty());
    }
}

TEST_F(InputTest, AnAxisHoldsWhileEitherOfItsKeysIsDown) {
    // S and Down steer the same way. Letting go of S must neither release Down nor press it anew
    // in the second frame.
    InputFeed::KeyDown(Key::S);
    InputFeed::KeyDown(Key::Down);
    InputFeed::KeyUp(Key::S);
    for (int frame = 0; frame < 2; ++frame) {
        InputFeed::BeginFrame();
        EXPECT_EQ(Input::Axis("Vertical"), -1);
        EXPECT_EQ(Input::KeyPressed(Key::Down), frame == 0);
        EXPECT_FALSE(Input::KeyReleased(Key::Down));
    }
}

TEST_F(InputTest, KeysAreMuteWhileAFieldTakesText) {
    // Text entry lasts as long as this object lives; destroying it below gives the keys back.
    auto field = std::make_unique<Referable>();
    Input::BeginTextEntry(*field);
    InputFeed::KeyDown(Key::W);
    InputFeed::Type("w");
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyDown(Key::Backspace);
    InputFeed::KeyDown(Key::Escape);
    EXPECT_THAT(NextHeldKeys(), IsEmpty());
    // The typed letter, two backspaces and the Escape make four edits. The key press of W adds
    // none, or the letter would appear twice.
    ASSERT_EQ(Input::TextEdits().size(), 4u);
    EXPECT_EQ(Input::TextEdits()[0].text, "w");
    EXPECT_EQ(Input::TextEdits()[3].kind, TextEdit::Kind::Cancel);

    // The Escape that left the field must not go on to close the popup around it.
    field.reset();
    InputFeed::KeyUp(Key::Escape);
    InputFeed::KeyDown(Key::Space);
    // Keys work again, but W and Backspace, struck while the field had them, stay hidden although
    // they are still down.
    EXPECT_THAT(NextHeldKeys(), ElementsAre(Key::Space));
    EXPECT_FALSE(Input::KeyReleased(Key::Escape));
}

TEST_F(InputTest, AShieldMutesTheKeysForAllButItsOwner) {
    // Held in an optional so that the shield can be lifted in the middle of the test.
    std::optional<Input::Shield> shield(std::in_place);
    InputFeed::KeyDown(Key::Escape);
    EXPECT_THAT(NextHeldKeys(), IsEmpty());
    InputFeed::KeyUp(Key::Escape);
    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::KeyReleased(Key::Escape));
    EXPECT_TRUE(Input::UnshieldedKeyReleased(Key::Escape));

    shield.reset();
    // The shield is asked at the time of reading, so the release shows up within the same frame
    // once it is gone. One frame later it is over for both queries.
    EXPECT_TRUE(Input::KeyReleased(Key::Escape));
    InputFeed::BeginFrame();
    EXPECT_FALSE(Input::UnshieldedKeyReleased(Key::Escape));
}

}  // namespace
