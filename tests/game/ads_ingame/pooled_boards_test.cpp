/*
 * Checks the pool that hands out ad boards, how a board behaves once it is out, and a few network
 * helpers beside it. Most tests ask a test provider for boards through one shortcut to genAd; a
 * board then sits in the list in use for its size until freeAd or freeAll moves it to the free
 * one. Turning and height following happen as frames pass, so those tests step or play the game
 * between moving a target and looking at the board. The last tests build their helpers on objects
 * of their own and leave the pool alone.
 */
#include "engine/scene/time.h"
#include "game/ads_ingame/boards/ad_board_template.h"
#include "game/ads_ingame/boards/ad_test_helper.h"
#include "game/ads_ingame/boards/admy_helper.h"
#include "game/ads_ingame/boards/immersive_helpers.h"
#include "hub_fixture.h"

using testing::ElementsAre;

class PooledTest : public HubTest {
protected:
    static Object& MakeTarget(Vec3 at) {
        Object& target = Object::CreateRoot("Target");
        target.SetPosition(at);
        return target;
    }

    void SetUp() override {
        Object& root = Object::CreateRoot("Hub");
        // The templates and the provider list are filled in while the root is inactive, so that
        // nothing starts before they are there.
        root.SetActive(false);
        auto& hub = root.Add<AdCanvasHelper>();
        test = &root.AddChild("AdTestHelper").Add<AdTestHelper>();
        test->TypeAdCanvas = Greedy;
        // One template for each of two sizes. A request for another size finds nothing to copy.
        test->AdsTemplates = {AddBoardTemplate(test->object, "Test", Size6x5),
                              AddBoardTemplate(test->object, "Test", Size_3f_6x5)};
        hub.listAdRes = {*test};
        root.SetActive(true);
        Step();
    }

    // By default the board stands at (10, 0, 0) with no target and never turns, so a test names
    // only what it is about. A null result means that no board was to be had.
    Ref<BaseAdCanvasObject> Ask(AdCanvasSize size = Size6x5, bool disabled = false, Ref<Object> target = nullptr,
                                int lookAt = kLookAtNever, bool followY = false) {
        return test->genAd("test", size, Vec3(10, 0, 0), disabled, Vec3(0), std::move(target), lookAt, followY);
    }

    AdTestHelper* test = nullptr;
};

TEST_F(PooledTest, TheTemplateGoesFirstThenCopiesThenTheFreedOnes) {
    const Ref<BaseAdCanvasObject> first = Ask(), second = Ask();
    ASSERT_TRUE(first && second);
    // The template itself is the first board handed out, and copies are made only after that.
    EXPECT_EQ(first, test->AdsTemplates[0]);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->object.IsActive() && second->object.IsActive());
    EXPECT_EQ(second->object.Position(), Vec3(10, 0, 0));
    test->freeAd(*first);
    test->freeAd(*second);
    EXPECT_FALSE(first->object.IsActive());
    // The boards were freed in the order first, second, and the one freed earliest is reused
    // first.
    EXPECT_EQ(Ask(), first);
    EXPECT_FALSE(Ask(Size4x3Video));  // no template of that size
}

TEST_F(PooledTest, FifteenOfASizeAreTheMost) {
    std::vector<Ref<BaseAdCanvasObject>> boards;
    for (int index = 0; index < 15; ++index) boards.push_back(Ask());
    EXPECT_FALSE(Ask());
    // The limit counts each size by itself, so fifteen of one size leave the other untouched.
    EXPECT_TRUE(Ask(Size_3f_6x5));
    test->freeAd(*boards[3]);
    // A freed board makes room again, and the request gets that very board instead of a new copy.
    EXPECT_EQ(Ask(), boards[3]);
}

TEST_F(PooledTest, FreeingAllPutsTheBoardsBackInReverse) {
    const Ref<BaseAdCanvasObject> a = Ask(), b = Ask(), c = Ask();
    test->freeAll();
    const auto& free = test->listAdsFree.at(Size6x5).listAds;
    // The list in use held a, b, c and is emptied from its end, so c, the last one handed out, now
    // stands first.
    EXPECT_THAT(free, ElementsAre(c, b, a));
    EXPECT_FALSE(a->object.IsActive() || b->object.IsActive() || c->object.IsActive());
    EXPECT_TRUE(test->listAdsUse.at(Size6x5).listAds.empty());
}

TEST_F(PooledTest, AHiddenFrameStaysHiddenWhenTheBoardIsReused) {
    auto* board = dynamic_cast<AdTestObject*>(Ask(Size6x5, true).Get());
    ASSERT_TRUE(board && board->disableObj);
    EXPECT_FALSE(board->listObBoard[0]->IsActiveSelf());
    test->freeAll();
    EXPECT_EQ(Ask(Size6x5, false).Get(), board);
    EXPECT_FALSE(board->disableObj);
    // The flag follows the latest request, but the frame object that the earlier request switched
    // off is not switched on again. Pooled boards carry this state from one use to the next.
    EXPECT_FALSE(board->listObBoard[0]->IsActiveSelf());
}

TEST_F(PooledTest, TestBoardsShowTheGamesPictureAtOnce) {
    const Ref<BaseAdCanvasObject> board = Ask();
    EXPECT_TRUE(board->isLoaded());
    auto& faces = dynamic_cast<AdTestObject&>(*board).listAdInfo;
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(faces[0].mesh->IsEnabled());
    // The size decides the number of faces: one for the plain board and three for this one.
    EXPECT_EQ(dynamic_cast<AdTestObject&>(*Ask(Size_3f_6x5)).listAdInfo.size(), 3u);
}

TEST_F(PooledTest, ABoardTurnsToItsTargetAsItsStateSays) {
    // The target is 10 ahead of the boards along z and 5 above them. A board that also tilted
    // would show a y part in its forward direction.
    Object& target = MakeTarget({10, 5, 10});
    const Ref<BaseAdCanvasObject> never = Ask(Size6x5, false, target, kLookAtNever);
    const Ref<BaseAdCanvasObject> once = Ask(Size6x5, false, target, kLookAtOnce);
    const Ref<BaseAdCanvasObject> always = Ask(Size6x5, false, target, kLookAtEachFrame);
    Step();
    EXPECT_NEAR(never->object.Forward().z, 1, 1e-4f);
    for (const auto& board : {once, always}) {
        EXPECT_NEAR(board->object.Forward().z, 1, 1e-4f);  // the target lies straight ahead along +z
        EXPECT_NEAR(board->object.Forward().y, 0, 1e-4f);  // it turns about the upright only
    }
    // From the boards at (10, 0, 0) the target is now straight along +x, so only the board that
    // looks each frame turns from z to x.
    target.SetPosition({20, 5, 0});
    Step();
    EXPECT_NEAR(once->object.Forward().z, 1, 1e-4f);
    EXPECT_NEAR(always->object.Forward().x, 1, 1e-4f);
    target.Destroy();
    // The frames after the target is destroyed are the ones in which the board has to cope without
    // it.
    Step(2);
    EXPECT_NEAR(always->object.Forward().x, 1, 1e-4f);  // a board whose target has gone stays as it was
}

TEST_F(PooledTest, ABoardFollowsItsTargetsHeightOnlyOutsideAnInchOfIt) {
    Object& target = MakeTarget({10, 0, 10});
    const Ref<BaseAdCanvasObject> board = Ask(Size6x5, false, target, kLookAtNever, true);
    // Half a unit of difference is within the tolerance, so the board stays at 0 even after a
    // whole second.
    target.SetPosition({10, 0.5f, 10});
    Play(1);
    EXPECT_NEAR(board->object.Position().y, 0, 1e-4f);
    target.SetPosition({10, 3.5f, 10});
    // The board glides instead of jumping: after 0.2 seconds it is on its way between 0.5 and 3.
    Play(0.2);
    const float halfway = board->object.Position().y;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 3);
    Play(1);
    // Once it has started, the board goes all the way to 3.5 and does not stop where the tolerance
    // begins.
    EXPECT_NEAR(board->object.Position().y, 3.5f, 1e-3f);
}

TEST_F(PooledTest, ImmersiveIdGroupsAreSplitByHashAndSemicolon) {
    auto& google = Object::CreateRoot("Google").Add<GoogleHelper>();
    // The hash separates groups and the semicolon the ids within one, so this gives the groups (a,
    // b) and (c).
    google.initListIds("a;b#c");
    ASSERT_EQ(google.listIds.size(), 2u);
    EXPECT_THAT(google.listIds[0].ids, ElementsAre("a", "b"));
    EXPECT_THAT(google.listIds[1].ids, ElementsAre("c"));
    // A second call replaces the groups of the first instead of adding to them.
    google.initListIds("");
    ASSERT_EQ(google.listIds.size(), 1u);
    EXPECT_THAT(google.listIds[0].ids, ElementsAre(""));
}

TEST_F(PooledTest, TheImmersiveAndNativeNetworksHandOutNothing) {
    Object& root = Object::CreateRoot("Others");
    auto& google = root.AddChild("Google").Add<GoogleHelper>();
    auto& adMy = root.AddChild("AdMy").Add<AdMyHelper>();
    for (BaseAdCanvas* provider : std::initializer_list<BaseAdCanvas*>{&google, &adMy}) {
        for (const AdCanvasSize size : {Size6x5, Size_3f_6x5, Size4x3Video}) {
            // Callers have to take a null as "no board", whatever the size.
            EXPECT_FALSE(provider->genAd("test", size, Vec3(0), false, Vec3(0), nullptr, 1, false));
        }
    }
}

TEST_F(PooledTest, ANativeFaceIsFramedByNinePieces) {
    Object& frame = Object::CreateRoot("Frame");
    auto& pieces = frame.Add<AdMyFaceSize>();
    // Only four of the pieces are given. The others stay empty, and setSize has to manage without
    // them.
    for (Ref<Object>* piece : {&pieces.center, &pieces.connerTL, &pieces.top, &pieces.left}) {
        *piece = frame.AddChild("Piece");
    }
    pieces.setSize({2, 1});
    EXPECT_EQ(pieces.center->LocalScale(), Vec3(3, 1, 0.2f));
    // Half the size is (1, 0.5), and the corner sits 0.125 inside it on both axes: 0.875 and
    // 0.375.
    EXPECT_EQ(pieces.connerTL->LocalPosition(), Vec3(0.875f, 0.375f, 0));
    // The top piece stretches in width along with the centre, while the left one keeps a width of
    // 1.
    EXPECT_EQ(pieces.top->LocalScale(), Vec3(3, 1, 0.2f));
    EXPECT_EQ(pieces.left->LocalScale(), Vec3(1, 1, 0.2f));
}
