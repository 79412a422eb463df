// The overlay's looks: the dimming screen, the loading mark, the message box and the framework's popups.

#include "game/runner_platform/overlay/overlay_template.h"

#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"

namespace runner {
namespace {

constexpr int kOverlayOrder = 60;  // above every runner screen, the coin shop included

// A popup of the overlay: hidden at first, and alone on the screen while it shows.
ui::DialogParts OverlayDialog(Object& popup, std::string titleKey) {
    popup.SetActive(false);
    return KeyDialog(ui::Box(popup, "Content").Fill(), {.title = std::move(titleKey), .springs = true});
}

// The message box is built once and reused. MessagePopup::Init sets its text, button keys, looks
// and widths for each message, so the values here are only a start.
void BuildMessagePopup(ZentavoCanvas& canvas, Object& root) {
    Object& object = root.AddChild("MessagePopup");
    auto& popup = object.Add<MessagePopup>();
    auto dialog = OverlayDialog(object, {});
    // The message box has no corner button: it closes through its own buttons or the back key.
    dialog.close.GetObject().SetActive(false);
    popup.MainText = ui::Label(dialog.body, "Text", kBodyText);
    ui::Space(dialog.body, 8);
    auto buttons = ui::Row(dialog.body, {.gap = 24});
    // The clicks go to the popup and not to the canvas, because the popup holds the callbacks of
    // the current message.
    popup.MainButton = KeyButton(buttons, "Main", {.text = "ok_button"}).OnClick(&popup, &MessagePopup::Close);
    popup.SecondaryButton =
        KeyButton(buttons, "Action", {.text = "ok_button"}).OnClick(&popup, &MessagePopup::OnMessagePopupActionClick);
    canvas.MessagePopup = popup;
}

void BuildExitPopup(ZentavoCanvas& canvas, Object& root) {
    Object& object = root.AddChild("ExitgamePopup");
    object.Add<ExitgamePopup>();
    auto dialog = OverlayDialog(object, "exit_title");
    // The corner button, "Stay" and the back key all end in the same method, so the caller hears
    // of it whichever way the player stays. "Quit" alone leads to OnExitgameClicked.
    dialog.close.OnClick(&canvas, &ZentavoCanvas::OnExitgamePopUpClosed);
    KeyLabel(dialog.body, "Text", kBodyText, "exit_body");
    auto buttons = ui::Row(dialog.body, {.gap = 24});
    KeyButton(buttons, "Stay", {.text = "no_button", .look = theme::Neutral})
        .Width(kPairedButtonWidth)
        .OnClick(&canvas, &ZentavoCanvas::OnExitgamePopUpClosed);
    KeyButton(buttons, "Quit", {.text = "yes_button", .look = theme::Danger})
        .Width(kPairedButtonWidth)
        .OnClick(&canvas, &ZentavoCanvas::OnExitgameClicked);
    canvas.ExitgamePopup = object;
}

void BuildRequestNotifications(ZentavoCanvas& canvas, Object& root) {
    Object& object = root.AddChild("ReqNotificationsPopup");
    object.Add<RequestNotifsPopup>();
    auto dialog = OverlayDialog(object, "notif_request_title");
    // Closing by the corner button counts as a refusal, the same as "No" and the back key.
    dialog.close.OnClick(&canvas, &ZentavoCanvas::CloseRequestNotifications);
    ui::Icon(dialog.body, "Bell", "bell", 120);
    KeyLabel(dialog.body, "Text", kBodyText, "notif_request_body");
    auto buttons = ui::Row(dialog.body, {.gap = 24});
    KeyButton(buttons, "No", {.text = "no_button", .look = theme::Neutral})
        .Width(kPairedButtonWidth)
        .OnClick(&canvas, &ZentavoCanvas::CloseRequestNotifications);
    KeyButton(buttons, "Yes", {.text = "yes_button"})
        .Width(kPairedButtonWidth)
        .OnClick(&canvas, &ZentavoCanvas::ValidateNotificationsRequest);
    canvas.ReqNotificationsPopup = object;
}

// No BehaviourPopup is added to this object, so the back key does not close it and it does not set
// APopIsDisplayed. The corner button and "OK" do the same thing.
void BuildFeedbackPopup(ZentavoCanvas& canvas, Object& root) {
    Object& object = root.AddChild("FeedbackPopup");
    auto dialog = OverlayDialog(object, "feedback_title");
    dialog.close.OnClick(&canvas, &ZentavoCanvas::OnFeedbackPopUpClosed);
    KeyLabel(dialog.body, "Text", kBodyText, "feedback_body");
    KeyButton(dialog.body, "OK", {.text = "ok_button"}).OnClick(&canvas, &ZentavoCanvas::OnFeedbackPopUpClosed);
    canvas.FeedbackPopup = object;
}

void BuildRatingPopup(ZentavoCanvas& canvas, Object& root) {
    Object& object = root.AddChild("RatingPopup");
    auto dialog = OverlayDialog(object, "rate_title");
    // The canvas keeps this button so that it can disable it once a star has been chosen.
    canvas.RatingPopupCloseButton = dialog.close.OnClick(&canvas, &ZentavoCanvas::OnRatingPopupRateNoFollow);
    KeyLabel(dialog.body, "Text", kBodyText, "rate_body");
    auto row = ui::Row(dialog.body, {.gap = 8});
    // The index runs from 0 and the rating from 1: the third button is "Star3", lies in
    // RatingStars[2] and reports 3. The count has to match the size of RatingStars.
    for (int star = 0; star < 5; ++star) {
        auto button = ui::Button(row, fmt::format("Star{}", star + 1), {.look = theme::Bare}).Size(96);
        ui::Icon(button, "Unlit", "sprites/scenery/star_unlit", 88).Pin(ui::Center);
        // The lit star lies exactly over the unlit one and is tinted faint.
        // OnRatingPopupRateClicked finds it through the button's icon and sets it to white to
        // light it up.
        button->icon = ui::Icon(button, "Lit", "sprites/scenery/star_lit", 88).Pin(ui::Center).Tint(theme::FadedInk);
        // The star is captured by value, since the loop variable changes. The canvas is captured
        // by reference and sits on the root above these buttons.
        button.OnClick(&canvas, [&canvas, star] { canvas.OnRatingPopupRateClicked(star + 1); });
        // The chosen stars light up while the popup waits to go, so they must not turn grey.
        button->greysOut = false;
        canvas.RatingStars[star] = button;
    }
    canvas.RatingPopup = object;
}

}  // namespace

void Translate(ui::Text& label, std::string key) {
    // An existing localizer is given the new key instead of being joined by a second one, as two
    // would both write to the same label. LocalizeText runs at once, so a label that is already
    // showing changes without being enabled again.
    if (const Ref<TextLocalizer> localizer = label.object.Get<TextLocalizer>()) {
        localizer->LocKey = std::move(key);
        return localizer->LocalizeText();
    }
    label.object.Add<TextLocalizer>(std::move(key)).LocalizeText();
}

ui::Built<ui::Text> KeyLabel(ui::Parent parent, std::string name, const ui::TextStyle& style, std::string key) {
    auto label = ui::Label(parent, std::move(name), style);
    Translate(*label, std::move(key));
    return label;
}

ui::Built<ui::ButtonWidget> KeyButton(ui::Parent parent, std::string name, ui::ButtonOptions options) {
    // The button is built with a blank in place of the key, and the translation then goes on its
    // label. That label is dereferenced below, so the button must have one.
    std::string key = std::exchange(options.text, " ");
    // Replaces the text style of whatever look the caller chose; the rest of the look is kept.
    options.look.text = kButtonText;
    auto button = ui::Button(parent, std::move(name), options).Size(kButtonWidth, 100);
    Translate(*button->label, std::move(key));
    return button;
}

ui::DialogParts KeyDialog(ui::Parent parent, ui::DialogOptions options) {
    // An empty title stays empty, as for the message box; any other is swapped for a blank until
    // it is translated. For "exit_title", key takes that text and the dialog is built with " ".
    // The new value is worked out before exchange moves the old title out.
    std::string key = std::exchange(options.title, options.title.empty() ? "" : " ");
    // The width is fixed here, while the height stays as the caller set it.
    options.size.x = 600;
    ui::DialogParts dialog = ui::Dialog(parent, options);
    // A dialog may come without a title label.
    if (dialog.title) Translate(*dialog.title, std::move(key));
    return dialog;
}

ZentavoCanvas& AddOverlay(Object& parent) {
    Object& root = parent.AddChild("ZentavoCanvas");
    ui::MakeCanvas(root, {.order = kOverlayOrder, .size = ui::Canvas::kPortrait, .least = kLeastCanvas});
    auto& canvas = root.Add<ZentavoCanvas>();
    canvas.LoadingColor = Color::Hex(0x1C2638, 0.85f);
    // This clear colour is what ZentavoCanvas::AtStart remembers and DisableLoading restores.
    canvas.CanvasBG = ui::Shade(root, "Background", Color(0, 0, 0, 0)).Hidden();
    canvas.BlackScreen = ui::Shade(root, "BlackScreen", Color(0.05f, 0.07f, 0.12f, 0)).Hidden();
    canvas.LoadingBlocAnimation = ui::Icon(root, "Loading", "sprites/scenery/spinner", 120).Hidden();
    // Each builder stores what it makes in the canvas's fields, so the canvas has to be added
    // first.
    BuildMessagePopup(canvas, root);
    BuildExitPopup(canvas, root);
    BuildRequestNotifications(canvas, root);
    BuildFeedbackPopup(canvas, root);
    BuildRatingPopup(canvas, root);
    // The update popup is the runner's own, which fills and shows itself when asked.
    canvas.UpdatePopup = root.AddChild("UpdatePopup");
    canvas.UpdatePopup->SetActive(false);
    return canvas;
}

}  // namespace runner
