/*
 * Builds the widgets of the match popups and hands them to the popup components through their
 * public refs. The lose, win and secret-gift popups go through AddDialogPopup, which leaves them
 * inactive under the given canvas, and AddMatchPopups returns refs to them. The pause popup takes
 * another way: its builder is registered under a name, and it is not in the returned struct.
 */
#include "game/brawler/screens/popups/match_popups_template.h"

#include "engine/ui/ui.h"
#include "game/brawler/screens/popups/match_calls.h"
#include "game/brawler/screens/popups/match_popups.h"
#include "game/startup/pages/page_template.h"

namespace brawlix {

namespace {

// A shaded, inactive popup that holds a dialog.
template <class Popup>
std::pair<Popup&, ui::DialogParts> AddDialogPopup(Object& canvas, std::string name, ui::DialogOptions options) {
    Object& root = canvas.AddChild(std::move(name));
    ui::Root(root).Fill();
    ui::Shade(root);
    auto& popup = root.Add<Popup>();
    // Overrides whatever the caller passed: these popups are left through their own buttons.
    options.closable = false;
    ui::DialogParts dialog = ui::Dialog(root, options);
    root.SetActive(false);
    return {popup, dialog};
}

// A sunken track with a gold bar over its length.
ui::Built<ui::Image> AddTrack(ui::Parent parent, std::string name, float width) {
    // The bar keeps its full length: a track 420 wide holds a bar 410 wide, and progress is shown
    // by covering part of it.
    auto track = ui::Panel(parent, std::move(name), theme::Well).Size(width, 28);
    ui::Panel(track, "Bar", theme::Rounded).Tint(theme::Gold).Fill(5);
    return track;
}

void AddLose(Object& canvas, MatchPopups& popups) {
    auto [popup, dialog] = AddDialogPopup<PopupLose>(canvas, "PopupLose", {.title = "Knocked out!", .size = {560, 0}});
    auto column = ui::Column(dialog.body, {.gap = 12});
    ui::Icon(column, "Skull", "skull", 72);
    popup.txtMessage = ui::Label(column, "Message", theme::Body, "Jump back in where you fell?");

    auto revive = ui::Column(column, {.gap = 8});
    popup.btnRevive = ui::Button(revive, "Revive", {.text = "Revive", .icon = "ad", .look = theme::Neutral});
    auto track = ui::Panel(revive, "Countdown", theme::Well).Size(300, 24);
    popup.objCountdown = track.GetObject();
    auto bar = ui::Panel(track, "Bar", theme::Rounded).Tint(theme::Gold).Fill(5);
    // The pivot sits on the left edge, so scaling the bar in x keeps its left end in place and
    // draws in the right end. With a centred pivot it would shrink from both ends.
    bar.GetElement().SetPivot({0, 0.5f});
    popup.progressRevive = bar.GetObject();

    popup.btnClose = ui::Button(column, "Close", {.text = "No thanks", .look = theme::Dark});
    match::ClickInHandlers({popup.btnRevive, popup.btnClose});
    popups.popupLose = popup.object;
}

void AddWin(Object& canvas, MatchPopups& popups) {
    auto [popup, dialog] = AddDialogPopup<PopupWin>(canvas, "PopupWin", {.title = "Victory!", .size = {600, 0}});
    auto column = ui::Column(dialog.body, {.gap = 16});
    ui::Icon(column, "Trophy", "trophy", 104);
    popup.txtMessage = ui::Label(column, "Message", theme::Body, "You are the last one standing!");

    auto buttons = ui::Row(column, {.gap = 24});
    // The captions repeat PopupWin's defaults, coinBonus 300 and coinRcv 100, as plain text; a new
    // default does not change what is written here.
    popup.btnGetBonus = ui::Button(buttons, "Bonus", {.text = "+300", .icon = "ad", .look = theme::Neutral});
    popup.btnGetCoin = ui::Button(buttons, "Collect", {.text = "+100", .icon = "coin", .look = theme::Confirm});
    popup.txtBtnCoin = popup.btnGetCoin->label;
    match::ClickInHandlers({popup.btnGetBonus, popup.btnGetCoin});
    popups.popupWin = popup.object;
}

void AddGift(Object& canvas, MatchPopups& popups) {
    auto [popup, dialog] =
        AddDialogPopup<PopupProgressGift>(canvas, "PopupGiftEndgame", {.title = "SECRET GIFT", .size = {600, 400}});
    popup.txtTitle = dialog.title;

    auto stage = ui::Box(dialog.body, "Stage").Along(ui::Top, 168);
    popup.imgGiftBox = ui::Icon(stage, "GiftBox", "gift", 136);

    auto progress = ui::Box(dialog.body, "Progress").Along(ui::Top, 40, ui::Margins(0, 0, 0, 176));
    auto track = AddTrack(progress, "Track", 420);
    // Added after the gold bar and before the percent label, so it hides the bar and not the
    // number. It has the bar's own inset of 5: at 40 percent, with 60 still missing, it covers 246
    // of the bar's 410.
    popup.progressGift = ui::Picture(track, "Cover", "white").Tint(Color::Hex(0xE3CC98)).Fill(5);
    popup.progressGift->SetMode(ui::DrawMode::Filled);
    popup.progressGift->SetFillMethod(ui::FillMethod::Horizontal);
    popup.progressGift->SetFillOrigin(1);
    popup.txtProgress = ui::Label(track, "Percent", theme::Outlined.Sized(22), "0%").Pin(ui::Center);

    auto buttons = ui::Box(dialog.body, "Buttons").Along(ui::Bottom, 80);
    // This row and the next share one place, so they must not show together. Both start hidden,
    // which leaves no button to tap until the popup turns a row on.
    auto notFull = ui::Row(buttons, {.gap = 24}).Named("objNoFullProgress").Pin(ui::Center).Hidden();
    popup.objNoFullProgress = notFull.GetObject();
    popup.btnClose1 = ui::Button(notFull, "Next", {.text = "Next", .look = theme::Confirm});

    auto full = ui::Row(buttons, {.gap = 24}).Named("objFullProgress").Pin(ui::Center).Hidden();
    popup.objFullProgress = full.GetObject();
    popup.btnClose2 = ui::Button(full, "NoThanks", {.text = "No thanks", .look = theme::Dark});
    popup.btnGetGift = ui::Button(full, "Open", {.text = "Open", .icon = "ad", .look = theme::Neutral});
    match::ClickInHandlers({popup.btnClose1, popup.btnClose2, popup.btnGetGift});

    // Fills the same stage as the closed box, to take its place when the gift opens. The prize's
    // icon starts without a picture, since the prize is not known yet.
    auto open = ui::Box(stage, "objGiftOpen").Fill().Hidden();
    popup.objGiftOpen = open.GetObject();
    ui::Icon(open, "Rays", "rays", 168).Tint(theme::Gold.WithAlpha(0.8f));
    popup.imgGiftBoxOpen = ui::Icon(open, "GiftBoxOpen", "party", 120);
    popup.iconFreeGift = ui::Icon(open, "Prize", {}, 132);
    popups.popupGift = popup;
}

void BuildPause(Object& root) {
    auto& popup = AddPopup<PopupPause>(root, {.cache = Cache::UntilRelease});
    auto dialog = PopupDialog(popup, {.title = "Paused", .size = {520, 0}, .closable = false});
    auto column = ui::Column(dialog.body, {.gap = 16});
    // Each switch says what it is beside its ON or OFF.
    const auto addSwitch = [&](std::string name, std::string_view icon, Ref<ui::Text>& state) {
        auto field = ui::Field(column, name);
        auto button = ui::Button(field, std::move(name), {.text = "ON", .icon = icon, .look = theme::Neutral});
        button.Width(220);
        state = button->label;
        return button;
    };
    popup.btnTurnMusic = addSwitch("Music", "music", popup.txtMusic);
    popup.btnTurnSound = addSwitch("Sound", "sound", popup.txtSound);
    popup.btnBack = ui::Button(column, "Back", {.text = "Resume", .icon = "play", .look = theme::Confirm});
    // The base popup's back button and Resume are one widget, and OnCloseClick forwards to
    // onClickBtnBack, so both ways out run the same handler.
    popup.backBtn = popup.btnBack;
}

const PopupRegistration<PopupPause> kPause("Popup/PopupPauseBrawlix", BuildPause);

}  // namespace

// The order sets what lies on top: the secret gift comes last, so it lies over the win popup that
// opens it.
MatchPopups AddMatchPopups(Object& canvas) {
    MatchPopups popups;
    AddLose(canvas, popups);
    AddWin(canvas, popups);
    AddGift(canvas, popups);
    return popups;
}

}  // namespace brawlix
