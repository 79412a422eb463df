#include "game/runner/screens/score_card_template.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/effects/gauges.h"
#include "game/runner/effects/vertex_effects.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/screens/screen_parts.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner/widgets/text_widgets.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {

namespace {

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
    // As far from both ends, so that a text alone sits in the middle; the icon and the price, tick or runner at the
    // right end stand in the margins.
    bar.BarText = ui::Label(items, "Text", theme::Body.Sized(32)).Fill({150, 16, 150, 16});
    // Under the mission's caption and centred with it, a bar of how far its count has come, clear of the timer.
    constexpr float kTrackWidth = 280;
    auto track = ui::Picture(items, "MissionProgress", "bar").At(ui::Bottom, 0, 14).Size(kTrackWidth, 22);
    auto fill = ui::Picture(track, "Fill", "bar_fill").Along(ui::Left, 0, {4, 4, 4, 4});
    // Notches mark its fifths.
    auto dents = ui::Picture(track, "Dents", "runner/hud/bar_dents").Along(ui::Left, 0, {4, 0, 4, 0});
    dents->SetMode(ui::DrawMode::Tiled);
    ui::Element::Of(dents.GetObject()).SetPivot({0, 0.5f});  // it is squeezed towards its left end
    auto& progress = fill.GetObject().Add<ProgressBar>();
    progress.FullWidth = kTrackWidth - 8;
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

    // It rests on the bar, so that a tap where it points takes what the bar offers.
    auto hand = ui::Icon(button, "TutoHand", "hand", 120).Pin(ui::BottomRight, -90, 45);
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

}  // namespace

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

}  // namespace runner
