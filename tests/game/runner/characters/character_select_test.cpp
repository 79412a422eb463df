#include <gmock/gmock.h>

#include "base/text.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/ui.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerCharacterSelectTest : public GameTest {
protected:
    Object& root = Object::CreateRoot("Runner");
    CharacterSelectParts select = BuildCharacterSelect(root, root);
    GameProgressData& save = ZentavoSaveManager::Progress();
};

TEST_F(RunnerCharacterSelectTest, ABoughtRunnerIsGrantedOnceWhateverTheOutcomeTheScreenHearsBack) {
    int heard = 0;
    const Offer* nilo = OfferManager::GetOfferById("Nilo");
    ASSERT_TRUE(nilo);
    select.selector.OnBuyclicked([&](const std::any&) { ++heard; });
    select.selector.OnPurchaseComplete(false, nilo);
    EXPECT_EQ(save.OwnedCharacters, std::vector<std::string>{"Bramm"});
    select.selector.OnPurchaseComplete(true, nilo);
    select.selector.OnPurchaseComplete(true, nilo);
    EXPECT_EQ(save.OwnedCharacters, (std::vector<std::string>{"Bramm", "Nilo"}));
    EXPECT_FLOAT_EQ(ZentavoSaveManager::GameSaveContainer().PlayerValue, 2 * nilo->DollarValue);
    EXPECT_EQ(ZentavoSaveManager::GameSaveContainer().AchievementsProgression.GetValueOfAchievementCounter(
                  "UnlockedAdventurers"),
              1);
}

TEST_F(RunnerCharacterSelectTest, FrictionSlowsTheCarouselToAStop) {
    Time::SetScale(1);
    Step();
    const float d = Time::Delta() * 0.9f;
    const std::pair<float, float> cases[] = {{1, 1 - d}, {-1, -1 + d}, {d / 2, 0}, {-d, 0}};
    for (auto [speed, expected] : cases) {
        BrammSelector::ApplyFriction(0.9f, speed);
        EXPECT_FLOAT_EQ(speed, expected);
    }
}

TEST_F(RunnerCharacterSelectTest, TheCarouselGlidesToTheSelectedRunnerAndDarkensTheLockedOnes) {
    save.OwnedCharacters.push_back("Hopsy");
    save.SelectedCharacter = "Hopsy";
    select.menu.object.SetActive(true);
    Step();
    ASSERT_EQ(select.selector.Count(), 8);
    EXPECT_TRUE(select.selector.AnimMode);
    ASSERT_TRUE(PlayUntil([&] { return !select.selector.AnimMode; }));
    EXPECT_EQ(select.selector.SelectedcharIndex, 6);
    EXPECT_EQ(select.selector.DisplayText->GetText(), "Hopsy");
    EXPECT_TRUE(select.selector.PlayButton->IsActiveSelf());
    EXPECT_FALSE(select.selector.InstaBuyButton->IsActiveSelf());
    EXPECT_TRUE(select.selector.Slot(1).Locked());
    EXPECT_FALSE(select.selector.Slot(0).Locked());
    EXPECT_EQ(select.selector.Slot(1).CharacterScript()->GetColor(), Color(0.2f, 0.2f, 0.2f, 1));
}

// The runners stand at a boost of 1 under the screen's cool ambient light: the face that looks at the player must
// still show near its own colours, and closing the screen gives the world its light back.
TEST_F(RunnerCharacterSelectTest, ARunnerFacingThePlayerIsLitNearItsOwnColoursUntilTheScreenCloses) {
    const Sun before = Atmosphere::sun;
    select.menu.object.SetActive(true);
    Step();
    const Vec3 towardsEye{0, 0, -1};  // the carousel's camera looks along +z
    const float facing = std::max(glm::dot(towardsEye, -glm::normalize(Atmosphere::sun.direction)), 0.0f);
    const Vec4 light = Atmosphere::ambient.ToVec4() + Atmosphere::sun.color.ToVec4() * facing;
    const float gain = select.selector.Slot(0).CharacterScript()->Boost() / CharacterScript::kNeutralBoost;
    for (int channel = 0; channel < 3; ++channel) EXPECT_GE(light[channel] * gain, 0.65f) << channel;
    select.menu.object.SetActive(false);
    Step();
    EXPECT_EQ(Atmosphere::sun.color, before.color);
    EXPECT_EQ(Atmosphere::sun.direction, before.direction);
}

// Within the game, so that the store stands in for the phone's.
class RunnerCharacterScreenTest : public GameTest {
protected:
    Ref<BrammSelector> Open() {
        Run("include runner/enter.steps\ntap @Characters\nwait 1.5");
        return GameManager::Instance ? GameManager::Instance->object.Root().GetInChildren<BrammSelector>() : nullptr;
    }
};

// Each runner, once chosen and grown, stands hat to plinth clear of its name above and of Play below, also on a
// shorter screen such as a window on a low desktop gives.
TEST_F(RunnerCharacterScreenTest, EveryChosenRunnerStandsWhollyBetweenItsNameAndPlay) {
    const Ref<BrammSelector> selector = Open();
    ASSERT_TRUE(selector);
    const Camera& eye = *selector->SelectorCamera;
    const Ref<Object> menu = selector->object.Root().FindDescendant("CharacterSelectMenu");
    for (const Int2& window : {Int2{720, 1280}, Int2{540, 720}}) {
        Display::SetWindowSize(window);
        Step(2);
        const Rect name = menu->FindChild("CharacterName")->Get<ui::Element>()->ScreenRect();
        const Rect play = menu->FindDescendant("Play")->Get<ui::Element>()->ScreenRect();
        for (int index = 0; index < selector->Count(); ++index) {
            selector->TargetCharIndex = index;
            selector->AnimMode = true;
            ASSERT_TRUE(PlayUntil([&] { return !selector->AnimMode; }, 5));
            Play(0.5);
            float top = -1e9f, bottom = 1e9f;
            for (const Ref<MeshRenderer>& part : selector->Slot(index).object.GetAllInChildren<MeshRenderer>()) {
                for (const Vec3& corner : part->mesh->Data().positions) {
                    const float y = eye.WorldToScreen(part->object.ToWorld(corner)).y;
                    top = std::max(top, y);
                    bottom = std::min(bottom, y);
                }
            }
            EXPECT_LT(top, name.min.y) << selector->SlotOffer(index).Id.Value() << " at " << window.y;
            EXPECT_GT(bottom, play.min.y + play.size.y) << selector->SlotOffer(index).Id.Value() << " at " << window.y;
        }
    }
}

// The store answers after the carousel has glided on to another runner: the one on sale when Buy was pressed is given.
TEST_F(RunnerCharacterScreenTest, TheRunnerBoughtIsGrantedThoughTheCarouselHasMovedOn) {
    const Ref<BrammSelector> selector = Open();
    ASSERT_TRUE(selector);
    Run("drag 500,640 260,640 0.3\nwait 1.5");
    const std::string onSale = selector->SlotOffer(selector->SelectedcharIndex).Id.Value();
    Run("tap \"$0.99\"\nwait 0.5");
    // The store's sheet holds the game's time, so the carousel is put two slots on by hand.
    Vec3 at = selector->CharactersRoot->LocalPosition();
    at.x = -selector->SpaceBetweenCharacters * static_cast<float>(selector->SelectedcharIndex + 2);
    selector->CharactersRoot->SetLocalPosition(at);
    Step(2);
    ASSERT_NE(selector->SlotOffer(selector->SelectedcharIndex).Id.Value(), onSale);
    Run("tap @StoreSheet/Buy\nwait 0.5");
    EXPECT_EQ(ZentavoSaveManager::Progress().OwnedCharacters, (std::vector<std::string>{"Bramm", onSale}));
}

// Past either end the carousel gives at most 3 units, and once let go it comes back to the end runner.
TEST_F(RunnerCharacterScreenTest, TheEndsHoldTheCarouselBack) {
    const Ref<BrammSelector> selector = Open();
    ASSERT_TRUE(selector);
    const auto x = [&] { return selector->CharactersRoot->LocalPosition().x; };
    const float last = -selector->SpaceBetweenCharacters * static_cast<float>(selector->Count() - 1);
    Run("press 100,640\nmove 700,640 0.3");
    EXPECT_GT(x(), 0);
    EXPECT_LE(x(), 3);
    Run("release");
    ASSERT_TRUE(PlayUntil([&] { return std::abs(x()) < 0.01f; }, 3));
    EXPECT_EQ(selector->SelectedcharIndex, 0);

    float furthest = 0;
    for (int fling = 0; fling < 4; ++fling) Run("drag 700,640 100,640 0.05");
    ASSERT_TRUE(PlayUntil(
        [&] {
            furthest = std::min(furthest, x());
            return std::abs(x() - last) < 0.01f;
        },
        5));
    EXPECT_GE(furthest, last - 3);
    EXPECT_LT(furthest, last);
    EXPECT_EQ(selector->SelectedcharIndex, selector->Count() - 1);
}

// The glide after a fling covers the same ground at 30 frames a second as at 60.
TEST_F(RunnerCharacterScreenTest, AFlingGlidesAsFarAtAnyFrameRate) {
    const Ref<BrammSelector> selector = Open();
    ASSERT_TRUE(selector);
    const auto glide = [&](int framerate) {
        Run(Concat("framerate ", framerate, "\ndrag 560,640 360,640 0.1\nwait 3"));
        const int reached = selector->SelectedcharIndex;
        Run("framerate 60\ndrag 100,640 700,640 0.3\nwait 0.1\ndrag 100,640 700,640 0.3\nwait 3");
        return reached;
    };
    const int atSixty = glide(60);
    EXPECT_GT(atSixty, 1);
    EXPECT_EQ(glide(30), atSixty);
}

}  // namespace
}  // namespace runner
