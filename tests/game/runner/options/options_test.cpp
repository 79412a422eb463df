/*
 * Drives the runner's options screen through its own buttons and callbacks, in a scene built
 * afresh by the fixture. A test switches the screen on and lets a frame pass before it touches a
 * control, because the screen starts up on being shown. Effects are then read where they land: on
 * the panels and texts, in the mixer, in the saved progress and in settings.json. Current settings
 * and the chosen language are reached through static accessors, not through the screen, so they
 * are shared by whatever runs in the process.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_mixer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/file_manager.h"
#include "game/runner_platform/storage/user_settings.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerOptionsTest : public GameTest {
protected:
    // The members are initialised in the order they are declared, and those below are built onto
    // root, so it has to stay first.
    Object& root = Object::CreateRoot("Runner");
    CallbackInvoker& invoker = root.Add<CallbackInvoker>();
    ZentavoPlatform& platform = root.Add<ZentavoPlatform>();
    SoundsManager& sounds = AddSounds(root);
    ZentavoCanvas& canvas = AddOverlay(root);
    OptionsScreenManager& options = BuildOptionsScreen(root);

    // Runs once the members above exist. The English texts are loaded before the first frame, so
    // English is the current language when a test begins.
    RunnerOptionsTest() {
        ui::MakeCanvas(root, {.size = ui::Canvas::kPortrait});
        LocalizationManager::Instance().LoadLocalizationFile(*Resources::Text("localization_en"));
        Step();
    }

    // A full press takes both calls: the switch changes on the release, not on the touch.
    void Press(OnOffButton& toggle) {
        ui::PointerEvent event;
        toggle.OnPointerDown(event);
        toggle.OnPointerUp(event);
    }
    // The names come in selector order, which the tests rely on when they click by index: 0 is
    // Deutsch, 1 English, 4 Italiano.
    std::vector<std::string> LanguageNames() const {
        std::vector<std::string> names;
        for (const auto& selector : options.LanguageSelectors) names.push_back(selector->LanguageName->GetText());
        return names;
    }
};

TEST_F(RunnerOptionsTest, ASwitchActsAsItIsLetGoAndShowsItsSideLater) {
    options.object.SetActive(true);
    Step();
    EXPECT_TRUE(BehaviourPopup::APopIsDisplayed);
    OnOffButton& music = *options.MusicToggle;
    ASSERT_TRUE(music.OnPanel->IsActiveSelf());
    Press(music);
    EXPECT_FALSE(UserSettings::CurrentSettings().MusicActive);
    EXPECT_EQ(sounds.Mixer->Level("MasterMusicVolume"), -100);
    // The setting and the mixer have changed by now, but the panel still shows the old side; it
    // follows within 0.15 seconds of play.
    EXPECT_TRUE(music.OnPanel->IsActiveSelf());
    Play(0.15);
    EXPECT_FALSE(music.OnPanel->IsActiveSelf());

    Press(*options.SoundToggle);
    EXPECT_EQ(sounds.Mixer->Level("SFXVolume"), -100);
    // Resetting the settings in memory makes sure that the value checked next comes from the
    // stored file.
    UserSettings::CurrentSettings() = {};
    EXPECT_FALSE(FileManager::GetJSONObject<SettingModel>("settings.json")->SfxActive);
}

TEST_F(RunnerOptionsTest, ChoosingALanguageTranslatesTheScreenAndIsKept) {
    options.object.SetActive(true);
    Step();
    options.OpenLanguageSelection();
    EXPECT_THAT(LanguageNames(), testing::ElementsAre("Deutsch", "English", "Español", "Français", "Italiano"));
    EXPECT_TRUE(options.LanguagePanel->IsActiveSelf());
    // The language in use cannot be chosen again, so its button is off.
    EXPECT_FALSE(options.LanguageSelectors[1]->ThisButton->IsEnabled());

    options.LanguageSelectors[0]->ThisButton->Click();
    EXPECT_TRUE(options.MainPanel->IsActiveSelf());
    EXPECT_EQ(options.SelectedLanguage->GetText(), "Deutsch");
    // The caption was on the panel before the choice, so it must be translated in place, without a
    // further frame.
    EXPECT_EQ(options.MainPanel->FindDescendant("Sound")->FindDescendant("Caption")->Get<ui::Text>()->GetText(), "Ton");
    UserSettings::CurrentSettings() = {};
    EXPECT_EQ(FileManager::GetJSONObject<SettingModel>("settings.json")->Locale, "de");
}

TEST_F(RunnerOptionsTest, StartedOnTheLanguagesAChoiceLeavesTheScreen) {
    // This has to be set before the screen is switched on, as the starting panel is decided when
    // it comes up.
    options.StartOnMain = false;
    options.object.SetActive(true);
    Step();
    EXPECT_TRUE(options.LanguagePanel->IsActiveSelf());
    options.LanguageSelectors[4]->ThisButton->Click();
    // Opened this way, the screen closes after a choice instead of going back to the main panel.
    EXPECT_FALSE(options.object.IsActiveSelf());
    EXPECT_EQ(LocalizationManager::LanguageCodeSuffix(), "it");
}

// The small buttons under the main panel each keep their words on one line, in every language, and readable.
TEST_F(RunnerOptionsTest, TheLinksFitOnOneLineInEveryLanguage) {
    options.object.SetActive(true);
    Step();
    // The loop runs over the selectors while it reopens the language panel, so
    // OpenLanguageSelection must not rebuild that list. English is current at the start and
    // Deutsch is clicked first, so no round clicks the disabled button of the language in use.
    for (const auto& selector : options.LanguageSelectors) {
        options.OpenLanguageSelection();
        selector->ThisButton->Click();
        // The new words need a frame to be laid out before they are measured.
        Step();
        for (const char* link : {"Restore", "Credits", "Privacy", "Support"}) {
            const auto& label = *options.MainPanel->FindDescendant(link)->FindDescendant("Text")->Get<ui::Text>();
            SCOPED_TRACE(label.GetText());
            EXPECT_GE(label.FittedFontSize(), 18);
            // One line stays below one and a half times the font size, 27 at size 18, whereas two
            // lines would exceed it.
            EXPECT_LT(label.TextRect().size.y, 1.5f * label.FittedFontSize());
            EXPECT_LE(label.TextRect().size.x, ui::Element::Of(label.object).Size().x + 0.5f);
        }
    }
}

TEST_F(RunnerOptionsTest, ARestoreThatHearsNothingLetsTheScreenCloseAgain) {
    options.object.SetActive(true);
    Step();
    options.RestorePurchases();
    // While the restore is pending the screen refuses to close. Closing the message that reports
    // the outcome lifts that again.
    EXPECT_FALSE(options.IsClosable);
    Step(2);
    ASSERT_TRUE(canvas.MessagePopup->object.IsActive());
    EXPECT_EQ(canvas.MessagePopup->MainText->GetText(), "There was nothing to restore.");
    canvas.MessagePopup->Close();
    EXPECT_TRUE(options.IsClosable);
}

TEST_F(RunnerOptionsTest, RemovedAdsCannotBeBoughtAgainAndAMissingOfferStillRecordsThem) {
    options.object.SetActive(true);
    Step();
    EXPECT_TRUE(options.RemoveAdsPanel->IsInteractable());
    // Reports a successful purchase without an offer. The removal of ads is still recorded, but
    // there is no price to add, so PlayerValue stays 0.
    options.OnRemoveAdsPurchaseComplete(true, nullptr);
    EXPECT_TRUE(ZentavoSaveManager::Progress().DisabledAds);
    EXPECT_EQ(ZentavoSaveManager::GameSaveContainer().PlayerValue, 0);
    EXPECT_FALSE(options.RemoveAdsPanel->IsInteractable());
    EXPECT_EQ(canvas.MessagePopup->MainText->GetText(), "Ads are gone. Thank you for your support!");
}

}  // namespace
}  // namespace runner
