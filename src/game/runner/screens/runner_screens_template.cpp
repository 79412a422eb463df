#include "game/runner/screens/runner_screens_template.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/effects/fades.h"
#include "game/runner/effects/gauges.h"
#include "game/runner/effects/vertex_effects.h"
#include "game/runner/screens/game_view_script.h"
#include "game/runner/screens/home_menu_controller.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/run_popups.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/screens/tutorial_handler.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner/widgets/button_widgets.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

namespace {

constexpr auto kClips = "Clips/Runner/Screens";
constexpr int kCanvasOrder = 5;
constexpr float kBannerRoom = 120;  // at the bottom, where the banner shows
// The home's column of buttons, and the same closer to the banner on a short screen.
constexpr ui::LineSettings kHomeBottom{.gap = 12, .padding = {0, kBannerRoom, 0, 0}, .align = ui::Bottom};
constexpr ui::LineSettings kLowHomeBottom{.gap = 8, .padding = {0, kBannerRoom - 28, 0, 0}, .align = ui::Bottom};

constexpr ui::TextStyle kHeading = theme::Heading.Sized(40);
constexpr ui::TextStyle kOverWorld = theme::Outlined.Sized(40);

constexpr float kCaptionSink = 5;  // how far a held button's caption goes down

// The button's row places its caption, again whenever the caption or its neighbours change size, so the caption's
// rest is taken afresh while the button is not held.
class CaptionRest : public Component {
public:
    Ref<AnimButtonTexts> caption;

private:
    void EachFrame() override {
        if (!caption || !caption->TextToAnimate || caption->IsHolding()) return;
        caption->OriginPoz = caption->TextToAnimate->Offset();
        caption->AnimPoz = caption->OriginPoz - Vec2(0, kCaptionSink);
    }
};

// The runner's buttons dip and click through the runner's own sound, which its options can silence. A caption goes
// down while its button is held.
ui::Built<ui::ButtonWidget> RunnerFeel(ui::Built<ui::ButtonWidget> button) {
    button->dips = false;
    button->silent = true;
    Object& object = button.GetObject();
    object.Add<ButtonFXScript>();
    if (button->label) {
        auto& rest = object.Add<CaptionRest>();  // made first, so that it runs first
        rest.caption = object.Add<AnimButtonTexts>();
        rest.caption->TextToAnimate = ui::Element::Of(button->label->object);
    }
    return button;
}

// A button of the runner's size whose caption is a text key.
ui::Built<ui::ButtonWidget> ActionButton(ui::Parent parent, std::string name, std::string key,
                                         std::string_view icon = {}, const theme::Look& look = theme::Confirm) {
    return RunnerFeel(
        KeyButton(parent, std::move(name), {.text = std::move(key), .icon = icon, .look = look}).Size(300, 96));
}

// A shaded page with a dialog in a box that the clips can scale.
struct PopupParts {
    Object& root;
    ui::DialogParts dialog;
};

// Without `springs`, the popup's clip brings it in.
PopupParts Popup(ui::Parent parent, std::string name, std::string panelName, std::string titleKey, Vec2 size,
                 bool springs = false) {
    auto root = ui::Box(parent, std::move(name)).Fill();
    ui::Shade(root);
    auto box = ui::Box(root, std::move(panelName)).Size(size.x, size.y);
    auto dialog = KeyDialog(box, {.title = std::move(titleKey), .size = size, .closable = false, .springs = springs});
    return {root, dialog};
}

Object& Page(ui::Parent parent, std::string name) { return ui::Box(parent, std::move(name)).Fill().Hidden(); }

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

// ---- Home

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

// ---- The in-run view

void AddTutorial(Object& view, GameViewScript& gameView) {
    Object& overlay = ui::Box(view, "Tutorial").Fill().Hidden();
    auto& handler = overlay.Add<TutorialHandler>();
    gameView.TutorialHandler_ = handler;

    // The hero runs in the upper half. The hands lie below him, where a tap acts, and the panels at the foot of the
    // screen above the banner, clear of the stretch just ahead of him that a lesson is about; both let taps through.
    // Both are placed from the foot, so that a shorter screen leaves them whole and apart.
    constexpr float kCardHeight = 150, kCardMiddle = kBannerRoom + 5 + kCardHeight / 2;
    constexpr float kHandMiddle = kCardMiddle + kCardHeight / 2 + 80;
    const auto panel = [&](std::string name, std::string key, std::string_view icon) -> Ref<Object> {
        auto card =
            ui::Panel(overlay, std::move(name), theme::Card).Pin(ui::Bottom, 0, kCardMiddle).Size(620, kCardHeight);
        card->blocksPointer = false;
        if (!icon.empty()) ui::Icon(card, "Icon", icon, 72).At(ui::Left, 24, 0);
        // A lesson of three lines, as in German, shrinks to stay on its card.
        KeyLabel(card, "Text", kHeading, std::move(key)).Fill({112, 14, 24, 14})->SetSmallestScale(0.7f);
        card.GetObject().SetActive(false);
        return card;
    };
    handler.TutoTurn = panel("TutoTurn", "tuto_turn", "rotate_right");
    handler.TutoShortJump = panel("TutoShortJump", "tuto_jump", "jump");
    handler.TutoDoubleJump = panel("TutoDoubleJump", "tuto_doublejump", "jump");
    handler.TutoRetry = panel("TutoRetry", "tuto_retry", "refresh");
    handler.TutorialEnd = panel("TutorialEnd", "tuto_end", "star");

    // While time is slowed down, a glow behind the hand says that now is the moment.
    const auto animate = [&](ui::Built<ui::Image> image, std::string_view state, int index) -> Ref<Object> {
        auto& animator = image.GetObject().Add<Animator>(kClips);
        animator.unscaledTime = true;
        animator.AddLayer().States({std::string(state)});
        handler.HandAnimators.at(index) = animator;
        image.GetObject().SetActive(false);
        return image;
    };
    handler.MatrixHand = animate(
        ui::Icon(overlay, "MatrixHand", "glow", 300).Pin(ui::Bottom, 0, kHandMiddle + 10).Tint(theme::Gold), "Glow", 0);
    const auto hand = [&](std::string name, int index) {
        return animate(ui::Icon(overlay, std::move(name), "hand", 140).Pin(ui::Bottom, 20, kHandMiddle), "HandTap",
                       index);
    };
    handler.TutoTurnHand = hand("TutoTurnHand", 1);
    handler.TutoShortJumpHand = hand("TutoShortJumpHand", 2);
    handler.TutoDoubleJumpHand = hand("TutoDoubleJumpHand", 3);
}

void AddPausePopup(Object& view, GameViewScript& gameView) {
    auto parts = Popup(view, "PausePopup", "PausePanel", "", {560, 0});
    auto& popup = parts.root.Add<PausePopup>();
    popup.Tile = ui::Label(parts.dialog.body, "Title", kHeading.Sized(48), "pause_popup_title");
    popup.ResumeButton = ActionButton(parts.dialog.body, "Resume", "pause_resume", "play").Size(400, 110);
    popup.ResumeButton->clicked.Add(&popup, &PausePopup::ResumeGame);
    popup.StopButton = ActionButton(parts.dialog.body, "Stop", "pause_stop", "home", theme::Danger).Size(400, 96);
    popup.StopButton->clicked.Add(&popup, &PausePopup::StopGame);
    gameView.pausePopup = parts.root;
    parts.root.SetActive(false);
}

void AddContinuePopup(Object& view, GameViewScript& gameView) {
    auto parts = Popup(view, "ContinuePopup", "ContinuePanel", "continue_title", {600, 0});
    auto& popup = parts.root.Add<ContinuePopup>();
    KeyLabel(parts.dialog.body, "Message", kBodyText, "continue_message");
    auto coins = ActionButton(parts.dialog.body, "ContinueWCoins", "continue_coins", {}).Size(420, 110);
    ui::Icon(coins, "Coin", "coin", 48);
    popup.coinsCost = Digits(coins, "Cost", kButtonText);
    coins->clicked.Add(&popup, &ContinuePopup::ContinueWithCoins);
    popup.ContinueWCoins = coins;
    auto video = ActionButton(parts.dialog.body, "ContinueWAd", "continue_video", "ad", theme::Neutral).Size(420, 110);
    video->clicked.Add(&popup, &ContinuePopup::ContinueWithAd);
    popup.ContinueWAd = video;
    auto decline = ui::Button(parts.dialog.body, "Decline", {.look = theme::Bare}).Size(300, 64);
    decline->label = KeyLabel(decline, "Text", theme::Body.Sized(28).Colored(theme::FadedInk), "continue_nothanks");
    RunnerFeel(decline);
    decline->clicked.Add(&popup, &ContinuePopup::CancelContinue);
    gameView.Continuepopup = popup;
    parts.root.SetActive(false);
}

void AddCountDown(Object& view, GameViewScript& gameView) {
    Object& countDown = ui::Box(view, "CountDown").Fill();
    auto& controller = countDown.Add<TransitionToResumeController>();
    auto& animator = countDown.Add<Animator>(kClips);
    animator.unscaledTime = true;
    AnimatorLayer& layer = animator.AddLayer();
    layer.States({"Counting", "CountDown"});
    layer.FromAny().To("CountDown").On("CountDown").Fade(0);
    layer.From("CountDown").To("Counting").AtEnd().Fade(0);
    controller.AnimController = animator;
    for (const char* number : {"3", "2", "1"}) {
        // Above the hero, who stands in the middle of the screen.
        ui::Label(countDown, fmt::format("Count{}", number), theme::Huge.Sized(220), number)
            .Pin(ui::Center, 0, 330)
            .Size(400, 300)
            .Hidden();
    }
    gameView.transitionToResumeControl = controller;
}

GameViewScript& AddGame(Object& canvas) {
    Object& page = Page(canvas, "GamePage");
    Object& view = ui::Box(page, "GameView").Fill();
    auto& gameView = view.Add<GameViewScript>();
    auto& animator = view.Add<Animator>(kClips);
    animator.unscaledTime = true;
    AnimatorLayer& layer = animator.AddLayer();
    layer.States({"Playing", "PausePopupIn", "ContinuePopupIn"});
    layer.FromAny().To("PausePopupIn").On("AnimPausePopup").Fade(0);
    layer.FromAny().To("ContinuePopupIn").On("AnimContinuePopup").Fade(0);
    for (const char* trigger : {"AnimToPlayMode", "PlayMode", "EndGame"}) {
        layer.FromAny().To("Playing").On(trigger).Fade(0);
    }
    gameView.AnimController = animator;

    Object& hud = ui::Box(view, "GameHud").Fill();
    gameView.ScoreDisplayer = Digits(hud, "Score", theme::Huge.Sized(112)).At(ui::Top, 0, 40).Size(400, 150);
    auto pause = RunnerFeel(ui::IconButton(hud, "PauseButton", {.icon = "pause", .look = theme::Plain}))
                     .At(ui::TopLeft, 24, 40)
                     .Size(96, 96);
    pause->clicked.Add(&gameView, &GameViewScript::Pause);
    gameView.pauseButton = pause;
    pause.GetObject().SetActive(false);

    AddTutorial(view, gameView);
    AddCountDown(view, gameView);
    AddContinuePopup(view, gameView);
    AddPausePopup(view, gameView);
    return gameView;
}

// ---- The score card

// Icons by offer kind: remove ads, a character, the periodic gift, the video gift, the gacha, rating, the mission.
constexpr std::array<const char*, 7> kOfferIcons{
    "sprites/screens/no_ads", "person", "gift", "video", "dice", "star", "target"};

SpotOfferBar& AddOfferBar(ui::Parent parent, std::string name) {
    auto button = ui::Button(parent, std::move(name), {.look = theme::Plain}).Size(640, 150);
    auto& bar = button.GetObject().Add<SpotOfferBar>();
    bar.BarButton = button;
    button->clicked.Add(&bar, &SpotOfferBar::OfferButtonClicked);
    for (size_t kind = 0; kind < kOfferIcons.size(); ++kind) bar.ButtonsDownSprites.at(kind) = kOfferIcons.at(kind);

    auto items = ui::Box(button, "Items").Fill();
    bar.ItemsHolder = items;
    bar.ButtonImage = ui::Icon(items, "Icon", "gift", 88).At(ui::Left, 28, 0);
    bar.BarText = ui::Label(items, "Text", theme::Body.Sized(32)).Fill({140, 16, 170, 16});
    // Under the mission's caption, a bar of how far its count has come.
    auto track = ui::Picture(items, "MissionProgress", "bar").At(ui::Bottom, -10, 14).Size(300, 22);
    auto fill = ui::Picture(track, "Fill", "bar_fill").Along(ui::Left, 0, {4, 4, 4, 4});
    // Notches mark its fifths.
    auto dents = ui::Picture(track, "Dents", "runner/hud/bar_dents").Along(ui::Left, 0, {4, 0, 4, 0});
    dents->SetMode(ui::DrawMode::Tiled);
    ui::Element::Of(dents.GetObject()).SetPivot({0, 0.5f});  // it is squeezed towards its left end
    auto& progress = fill.GetObject().Add<ProgressBar>();
    progress.FullWidth = 292;
    progress.DentsTransform = dents.GetObject();
    bar.MissionProgress = progress;
    bar.MissionProgressHolder = track;
    track.GetObject().SetActive(false);
    // A long mission in a long language shrinks rather than spilling out of the bar.
    bar.BarText->SetSmallestScale(0.7f);
    auto& giftTimer = bar.BarText->object.Add<TimerText>();
    giftTimer.TextTemplate = "spotoffer_timer_next";
    giftTimer.ShortTime = true;
    bar.GiftTimer = giftTimer;
    bar.MissionObjectiveDisplay =
        Digits(items, "Objective", theme::Heading.Sized(34)).At(ui::TopRight, 28, 24).Hidden();
    auto timer = ui::Row(ui::Box(items, "MissionTimer").At(ui::BottomRight, 24, 28).Size(150, 44), {.gap = 6});
    // A round timer whose golden face empties as the mission's time runs out.
    auto clock = ui::Box(timer, "Clock").Size(36, 36);
    auto& gauge = clock.GetObject().Add<PieGauge>();
    gauge.Radius = 18;
    bar.MissionGauge = gauge;
    bar.MissionTimeDisplay = Digits(timer, "Time", theme::Small.Sized(26));
    bar.MissionTimerHolder = timer;
    timer.GetObject().SetActive(false);
    bar.CoinPrice = Digits(items, "Price", theme::Heading.Sized(34)).At(ui::Right, 32, 0).Hidden();
    bar.TickedImg = ui::Icon(items, "Ticked", "check_plain", 80).At(ui::Right, 40, 0).Tint(theme::Green).Hidden();
    bar.CharacterDisplayHolder = ui::Box(items, "Character").At(ui::Right, 16, 0).Size(140, 140).Hidden();

    auto hand = ui::Icon(button, "TutoHand", "hand", 120).Pin(ui::BottomRight, -60, -20);
    auto& animator = hand.GetObject().Add<Animator>(kClips);
    animator.unscaledTime = true;
    animator.AddLayer().States({"HandTap"});
    bar.TutoHand = hand;
    hand.GetObject().SetActive(false);

    auto& behaviour = button.GetObject().Add<ButtonBehaviour>();
    behaviour.ButtonText = bar.BarText;
    // A bar that waits still says what for, such as the mission to play for: its text keeps its ink.
    behaviour.AllowAlphaText = false;
    bar.BarButtonBehavior = behaviour;
    return bar;
}

ScoreCardScript& AddScoreCard(Object& canvas, MenuTransitionsController& menus) {
    Object& page = Page(canvas, "ScoreCardPage");
    auto& card = page.Add<ScoreCardScript>();
    card.Background = ui::Shade(page, "Background", theme::Dusk);
    Object& body = ui::Box(page, "ScoreCardBody").Fill();

    constexpr float kTopHeight = 380, kTopMargin = 80;
    constexpr Vec2 kBarsSize{660, 340};
    constexpr float kBarsRise = -40;  // from the middle
    auto topPanel = ui::Box(body, "TopPanel").Along(ui::Top, kTopHeight, {0, 0, 0, kTopMargin});
    auto top = ui::Column(topPanel, {.gap = 8});
    // The title on a slanted ribbon, as on a prize card.
    constexpr float kRibbonSlant = 0.4f;  // its top edge lies 40 units right of its bottom edge
    auto ribbon = ui::Box(top, "TitleRibbon").Size(420, 72);
    auto& slant =
        ui::Box(ribbon, "Slant").Pin(ui::Center, -kRibbonSlant * 50, 0).Size(420, 72)->object.Add<ShearImage>();
    slant.SetSprite(theme::GetSprite("white"));
    slant.SetColor(theme::Brick);
    slant.ShearX = kRibbonSlant;
    slant.ShearY = 0.03f;
    KeyLabel(ribbon, "Title", kOverWorld.Sized(44), "scorecard_title").Fill();
    card.ScoreDisplay = Digits(top, "Score", theme::Huge.Sized(120));
    // Each digit shines from white on its left to gold on its right.
    auto& shine = card.ScoreDisplay->object.Add<Gradient>();
    shine.vertex1 = kWhite;
    shine.vertex2 = Color::Hex(0xFFD76A);
    card.ScoreSubText = ui::Label(top, "Best", kOverWorld.Sized(36).Colored(theme::Gold));
    card.TopPanel = topPanel;

    auto barsPanel = ui::Box(body, "ButtomPanel").Pin(ui::Center, 0, kBarsRise).Size(kBarsSize.x, kBarsSize.y);
    auto bars = ui::Column(barsPanel, {.gap = 24});
    card.SpotOfferBars = {AddOfferBar(bars, "Offer1"), AddOfferBar(bars, "Offer2")};
    card.ButtomPanel = barsPanel;

    constexpr float kButtonsBottom = kBannerRoom + 40, kButtonsHeight = 140;
    auto buttonsHolder = ui::Box(body, "ButtomButtons").Along(ui::Bottom, kButtonsHeight, {0, kButtonsBottom, 0, 0});
    // A screen much shorter than 9:16 has no room for the score, two bars and the buttons as they stand: the score
    // goes up, and the bars take the room between it and the buttons, where they would otherwise cover the best score
    // and touch the buttons.
    constexpr float kLeastRoomyHeight = 1100, kLowTopMargin = 24, kLowTopHeight = 300;
    ui::Element::Of(body).resized.Add(&card, [body = Ref<Object>(body), top = Ref<Object>(topPanel.GetObject()),
                                              panel = Ref<Object>(barsPanel.GetObject())] {
        if (ui::Element::Of(*body).Height() >= kLeastRoomyHeight) {
            ui::placing::Along(ui::Element::Of(*top), ui::Top, kTopHeight, {0, 0, 0, kTopMargin});
            ui::Built<ui::Element>(ui::Element::Of(*panel))
                .Pin(ui::Center, 0, kBarsRise)
                .Size(kBarsSize.x, kBarsSize.y);
            return;
        }
        ui::placing::Along(ui::Element::Of(*top), ui::Top, kLowTopHeight, {0, 0, 0, kLowTopMargin});
        ui::Built<ui::Element>(ui::Element::Of(*panel))
            .Fill({0, kButtonsBottom + kButtonsHeight, 0, kLowTopMargin + kLowTopHeight});
    });
    auto buttons = ui::Row(buttonsHolder, {.gap = 32});
    ActionButton(buttons, "Home", "scorecard_home", "home", theme::Neutral)
        .Size(280, 110)
        ->clicked.Add(&card, &ScoreCardScript::BackToHome);
    ActionButton(buttons, "Again", "scorecard_again", "refresh")
        .Size(280, 110)
        ->clicked.Add(&card, &ScoreCardScript::BackToGame);
    card.ButtomButtonsHolder = buttonsHolder;
    (void)menus;
    return card;
}

// ---- The reward popup, over any page

RewardPopup& AddRewardPopup(Object& canvas) {
    Object& root = ui::Box(canvas, "RewardPopup").Fill();
    auto& popup = root.Add<RewardPopup>();
    auto& animator = root.Add<Animator>(kClips);
    animator.unscaledTime = true;
    AnimatorLayer& layer = animator.AddLayer();
    layer.EmptyState("Hidden");
    layer.States({"RewardPopup_appear", "RewardPopup_shown", "RewardPopup_close"});
    layer.From("RewardPopup_appear").To("RewardPopup_shown").AtEnd().Fade(0);
    layer.FromEach({"RewardPopup_appear", "RewardPopup_shown"}).To("RewardPopup_close").On("Close").Fade(0);
    layer.From("RewardPopup_close").To("Hidden").AtEnd().Fade(0);
    popup.AnimController = animator;

    ui::Shade(root);
    auto box = ui::Box(root, "RewardPanel").Size(600, 620);
    auto dialog = ui::Dialog(box, {.size = {600, 0}, .closable = false, .springs = false});
    auto column = ui::Column(dialog.body, {.gap = 16});
    // The coin flips in, a turn of its own inside the holder that the popup's clips swing.
    auto coin = ui::Icon(ui::Box(column, "RewardCoin").Size(180, 180), "RewardModel", "coin", 180);
    auto& flips = coin.GetObject().Add<Animator>(kClips);
    flips.unscaledTime = true;
    flips.AddLayer().States({"Reward_Appear"});
    auto& model = coin.GetObject().Add<Reward3DController>();
    model.AnimController = flips;
    popup.Reward3D = model;
    popup.NumberText = Digits(column, "Amount", theme::Huge.Sized(96).Colored(theme::Gold));
    auto answers = ui::Row(column, {.gap = 24});
    auto twice = RunnerFeel(ui::Button(answers, "Double", {.icon = "ad", .look = {"button_blue", kButtonText, 6}}))
                     .Size(250, 100);
    ui::Icon(twice, "Coin", "coin", 44);
    popup.NumberX2Text = Digits(twice, "Doubled", kButtonText);
    twice->clicked.Add(&popup, &RewardPopup::DoubleButtonclicked);
    popup.DoubleButton = twice;
    auto ok = ActionButton(answers, "OK", "ok_button", "check").Size(250, 100);
    ok->clicked.Add(&popup, &RewardPopup::OKButtonclicked);
    // The coins are taken with a flash of gold over the panel.
    auto flash = ui::Picture(box, "Flash", "white").Fill();
    flash->SetColor({1, 1, 1, 0});
    auto& flashes = flash.GetObject().Add<Flash>();
    for (ui::ButtonWidget* taken : {&*twice, &*ok}) taken->clicked.Add(&flashes, &Flash::FlashNow);
    root.SetActive(false);
    return popup;
}

// A page that another part of the runner fills; `Body` is what its clip moves.
Ref<Object> MenuPage(Object& canvas, std::string name) {
    Object& page = Page(canvas, name + "Page");
    return ui::Box(page, name + "Body").Fill();
}

void AddAnimator(MenuTransitionsController& menus) {
    auto& animator = menus.object.Add<Animator>(kClips);
    animator.unscaledTime = true;
    animator.keepsValues = true;
    AnimatorLayer& pages = animator.AddLayer();
    pages.States({"Blank", "HomeScreen", "GameScreen", "ScoreCardScreen", "OptionsScreen", "SelectCatScreen",
                  "CatGatchaScreen", "GachaReRoll"});
    const std::pair<const char*, const char*> kChanges[] = {
        {"GoToHome", "HomeScreen"},       {"GoToGame", "GameScreen"},           {"GoToScoreCard", "ScoreCardScreen"},
        {"GoToOptions", "OptionsScreen"}, {"GoToSelectCat", "SelectCatScreen"}, {"GoToCatGatcha", "CatGatchaScreen"},
        {"GachaReRoll", "GachaReRoll"},
    };
    for (const auto& [trigger, state] : kChanges) pages.FromAny().To(state).On(trigger).Fade(0);
    pages.From("GachaReRoll").To("CatGatchaScreen").AtEnd().Fade(0);

    AnimatorLayer& shop = animator.AddLayer();
    shop.States({"NoCoinShop", "CoinShop", "CoinShopClose"});
    shop.FromAny().To("CoinShop").On("GoToCoinShop").Fade(0);
    shop.From("CoinShop").To("CoinShopClose").On("CloseCoinShop").Fade(0);
    shop.From("CoinShopClose").To("NoCoinShop").AtEnd().Fade(0);
    menus.AnimController = animator;
}

}  // namespace

RunnerScreens AddRunnerScreens(Object& parent) {
    Object& canvas = parent.AddChild("RunnerScreens");
    ui::MakeCanvas(canvas, {.order = kCanvasOrder, .size = ui::Canvas::kPortrait, .least = kLeastCanvas});
    auto& menus = canvas.Add<MenuTransitionsController>();
    menus.adAudio = ui::Box(canvas, "AdAudio").At(ui::TopRight, 24, 160).Size(120, 120);

    Ref<ui::Text> coins;
    Ref<PoppingTextScript> coinsPop;
    HomeMenuController& home = AddHome(canvas, menus, coins, coinsPop);
    GameViewScript& gameView = AddGame(canvas);
    ScoreCardScript& scoreCard = AddScoreCard(canvas, menus);
    const Ref<Object> selectCat = MenuPage(canvas, "SelectCat");
    const Ref<Object> gacha = MenuPage(canvas, "Gacha");
    const Ref<Object> options = MenuPage(canvas, "Options");

    Object& shopPage = Page(canvas, "CoinShopPage");
    const Ref<Object> shop = ui::Box(shopPage, "CoinShopBody").Fill();
    ui::TouchArea(shopPage, "ShopBlocker").Fill().Hidden();

    RewardPopup& reward = AddRewardPopup(canvas);
    reward.GameViewController = gameView;
    reward.ScoreCardController = scoreCard;
    ui::TouchArea(canvas, "TransitionBlocker").Fill().Hidden();

    menus.GameView = gameView;
    menus.ScoreCardMenu = scoreCard;
    AddAnimator(menus);
    return {menus, home, gameView, scoreCard, reward, coins, coinsPop, options, selectCat, gacha, shop};
}

}  // namespace runner
