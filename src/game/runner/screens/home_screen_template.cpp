#include "game/runner/screens/home_screen_template.h"

#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/effects/fades.h"
#include "game/runner/effects/vertex_effects.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/screen_parts.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

namespace {

// The home's column of buttons, and the same closer to the banner on a short screen.
constexpr ui::LineSettings kHomeBottom{.gap = 12, .padding = {0, kBannerRoom, 0, 0}, .align = ui::Bottom};
constexpr ui::LineSettings kLowHomeBottom{.gap = 8, .padding = {0, kBannerRoom - 28, 0, 0}, .align = ui::Bottom};

// Bends a label that stretches to this width into a low arch, highest in its middle.
void Arch(ui::Built<ui::Text> label, float width, float height) {
    auto& arch = label->object.Add<CurvedText>();
    arch.curveForText.keys.clear();
    constexpr int kSteps = 8;
    for (int step = 0; step <= kSteps; ++step) {
        const float across = 2.0f * step / kSteps - 1;  // from -1 to 1
        arch.curveForText.keys.push_back({width * step / kSteps, height * (1 - across * across)});
    }
}

}  // namespace

HomeMenuController& AddHome(Object& canvas, MenuTransitionsController& menus, Ref<ui::Text>& coins,
                            Ref<PoppingTextScript>& coinsPop) {
    Object& page = Page(canvas, "HomePage");
    auto& home = page.Add<HomeMenuController>();

    auto top = ui::Row(ui::Box(page, "HomeTop").Along(ui::Top, 120), {.gap = 16, .padding = {24, 16, 24, 40}});
    ui::IconButton(top, "Exit", {.icon = "exit", .look = theme::Danger})
        .Size(88, 88)
        ->clicked.Add(&home, &HomeMenuController::OnloadWelCome);
    ui::Space(top);
    auto counter = ui::Counter(top, "Coins", {.icon = "coin", .text = "0", .plus = true});
    coins = counter->label;
    coinsPop = counter.GetObject().Add<PoppingTextScript>();
    counter->plus->clicked.Add(&home, [] { GameManager::Instance->OpenCoinShop(); });

    // At a share of the height, so that on a shorter screen it stays below the top row.
    auto title = ui::Column(ui::Box(page, "HomeTitle").Pin({0.5f, 0.734f}).Size(640, 300), {.gap = 8});
    Arch(KeyLabel(title, "Name", theme::Huge.Sized(96), "game_name").Stretch(), 640, 44);
    // The subtitle comes up softly, a moment after the home screen first shows.
    auto& fadeIn = KeyLabel(title, "Subtitle", kOverWorld.Sized(34), "home_subtitle").GetObject().Add<FadingScript>();
    fadeIn.LaunchFadeInOnStart = true;
    fadeIn.DelayOfFadeInAtStart = 0.4f;
    fadeIn.FadeInAtStartDuration = 0.8f;

    // Down at the banner, clear of the hero's feet. A screen much shorter than 9:16 shows him lower down, behind them:
    // there they go up beneath the title, and the buttons close up to the banner.
    auto bottom = ui::Column(ui::Box(page, "HomeBottom").Along(ui::Bottom, 460), kHomeBottom);
    auto tap = KeyLabel(bottom, "TapToPlay", kOverWorld.Sized(44), "home_taptoplay");
    home.TapToPlayText = tap->object.Get<TextLocalizer>();
    constexpr float kLeastHeightForWordsBelow = 1100;
    auto above = ui::Box(page, "HomeWordsAbove").Pin(ui::Center, 0, 80).Size(640, 64);
    ui::Element::Of(page).resized.Add(
        &home, [words = Ref<Object>(tap.GetObject()), page = Ref<Object>(page), above = Ref<Object>(above.GetObject()),
                bottom = Ref<Object>(bottom.GetObject())] {
            const bool low = ui::Element::Of(*page).Height() < kLeastHeightForWordsBelow;
            bottom->Get<ui::LineLayout>()->SetSettings(low ? kLowHomeBottom : kHomeBottom);
            const Ref<Object>& home = low ? above : bottom;
            if (words->Parent() == home) return;
            words->SetParent(home, Keep::LocalPose);
            if (low) ui::Element::Of(*words).Fill();
            if (!low) words->MoveToFirst();
        });
    auto play = ActionButton(bottom, "Play", "play_button", "play").Size(420, 120);
    play->clicked.Add(&home, &HomeMenuController::StartNewGame);
    auto tools = ui::Row(bottom, {.gap = 24});
    const auto tool = [&](std::string name, std::string_view icon) {
        return RunnerFeel(ui::IconButton(tools, std::move(name), {.icon = icon, .look = theme::Plain}).Size(96, 96));
    };
    tool("Characters", "person")->clicked.Add(&home, [&menus] { menus.GoToSelectCat(); });
    tool("ReplayTutorial", "help")->clicked.Add(&home, [&home] { home.SetTutorialModeAndPlay(false); });
    tool("Options", "settings")->clicked.Add(&home, [&menus] { menus.GoToOptionsMenu(true); });
    // The games service's own icon stands for it; the desktop's service has the trophy.
    auto leaderboard = tool("Leaderboard", "trophy");
    auto& social = leaderboard.GetObject().Add<SocialButtonScript>();
    social.GooglePlayImg = leaderboard->icon->object;
    leaderboard->clicked.Add(&social, &SocialButtonScript::GoToLeaderBoards);

    auto popup = Popup(page, "TutoPopup", "TutoPanel", "tuto_replay_title", {600, 0}, true);
    KeyLabel(popup.dialog.body, "Message", kBodyText, "tuto_replay_message");
    auto answers = ui::Row(popup.dialog.body, {.gap = 24});
    ActionButton(answers, "No", "no_button", {}, theme::Danger)
        .Size(240, 96)
        ->clicked.Add(&home, &HomeMenuController::CancelReplayTotorial);
    ActionButton(answers, "Yes", "yes_button", "play")
        .Size(240, 96)
        ->clicked.Add(&home, &HomeMenuController::ReplayTutorial);
    home.TutoPopup = popup.root;
    popup.root.SetActive(false);
    return home;
}

}  // namespace runner
