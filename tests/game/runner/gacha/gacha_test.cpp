/*
 * Checks the draw that gives the player a runner and the exchange that replaces it.
 * InitGacha(false) makes a first draw and InitGacha(true) an exchange; both leave their result in
 * Given() and in the saved progress. Where the outcome has to be known, the offers are narrowed
 * until one runner can be drawn.
 */
#include <gmock/gmock.h>

#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/ads/ad_manager_fixture.h"
#include "game/runner/gacha/bramm_gacha.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner_platform/config/offer.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerGachaTest : public AdManagerTest {
protected:
    Object& root = Object::CreateRoot("Runner");
    GachaParts parts = BuildGacha(root, root);
    BrammGacha& gacha = parts.gacha;
    GameProgressData& save = ZentavoSaveManager::Progress();

    // Replaces the whole list of offers, so it must run before the draw it is meant to steer.
    void Configure(std::initializer_list<const char*> ids) {
        std::vector<Offer> offers;
        for (const char* id : ids) offers.push_back(Offer::CreateCharacterOffer(id));
        LocalRegistryManager::GetLocalRegistry().Config.Offers = offers;
    }
};

TEST_F(RunnerGachaTest, ADrawSavesItsRunnerAndAnExchangeNeverGivesItBack) {
    // The draw is random, so it is repeated to make a rare wrong result likely to show. Later
    // visits also draw runners that are already owned, which must not be listed twice.
    for (int visit = 0; visit < 20; ++visit) {
        gacha.InitGacha(false);
        const std::string first = gacha.Given();
        EXPECT_NE(first, "Bramm");
        EXPECT_EQ(save.SelectedCharacter, first);
        EXPECT_EQ(std::ranges::count(save.OwnedCharacters, first), 1);
        gacha.InitGacha(true);
        EXPECT_NE(gacha.Given(), first);
        EXPECT_EQ(parts.gacha.CatName->GetText(), ToUpper(gacha.Given()));
    }
    // After forty draws a single figure stands there, so each draw clears away the one before.
    EXPECT_EQ(gacha.CharacterRoot->ChildCount(), 1);
}

TEST_F(RunnerGachaTest, AnOwnedResultIsKeptWhenExchanged) {
    Configure({"Bramm", "Pippa"});
    // Bramm is never drawn, which leaves Pippa as the sole result, and she is already owned.
    save.OwnedCharacters = {"Bramm", "Pippa"};
    Start();
    FillAll();
    gacha.InitGacha(false);
    EXPECT_EQ(gacha.Given(), "Pippa");
    EXPECT_TRUE(gacha.GivenWasOwned());
    EXPECT_EQ(gacha.CatOwned->GetText(), "gacha_already_owned");
    EXPECT_TRUE(gacha.ReRollOnBTN_wad->Interactable());
    gacha.Reroll();
    Play(1);
    // With nobody else to draw, the exchange has to end on the same runner, without a second entry
    // among the owned, and both exchange buttons go dead.
    EXPECT_EQ(gacha.Given(), "Pippa");
    EXPECT_EQ(save.OwnedCharacters, (std::vector<std::string>{"Bramm", "Pippa"}));
    EXPECT_FALSE(gacha.ReRollOnBTN_wad->Interactable());
    EXPECT_FALSE(gacha.ReRollOnBTN_free->Interactable());
}

TEST_F(RunnerGachaTest, AVideoNotWatchedToTheEndExchangesNothing) {
    gacha.InitGacha(false);
    const std::string given = gacha.Given();
    const std::vector<std::string> owned = save.OwnedCharacters;
    // Whether the video was shown makes no difference: without the reward, neither the runner nor
    // the list of owned ones changes.
    for (const bool displayed : {false, true}) {
        gacha.AdFinishedCallback(displayed, false);
        Play(1);
        EXPECT_EQ(gacha.Given(), given) << displayed;
        EXPECT_EQ(save.OwnedCharacters, owned) << displayed;
    }
}

TEST_F(RunnerGachaTest, WithNobodyToDrawNothingHappens) {
    Configure({"Bramm"});
    EXPECT_FALSE(BrammGacha::CanDraw());
    gacha.InitGacha(false);
    EXPECT_EQ(gacha.Given(), "");
    EXPECT_EQ(save.OwnedCharacters, std::vector<std::string>{"Bramm"});
    // Bramm is left out and the unknown id has no figure, so Nilo is the one possible result.
    Configure({"Bramm", "NoSuchFigure", "Nilo"});
    EXPECT_TRUE(BrammGacha::CanDraw());
    gacha.InitGacha(false);
    EXPECT_EQ(gacha.Given(), "Nilo");
}

}  // namespace
}  // namespace runner
