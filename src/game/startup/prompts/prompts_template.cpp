// The looks of the start-up popups. They lie outside the popup manager, so each is its own backdrop.

#include "game/startup/prompts/prompts.h"

#include "engine/ui/ui.h"
#include "game/ads/native/native_slot_template.h"
#include "game/startup/prompts/first_run.h"

namespace {

// The dialog stands in the root's first child, which is what shrinks on a tablet.
ui::DialogParts Prompt(Object& root, const ui::DialogOptions& options) {
    ui::Shade(ui::On(root));
    // BuildChooseLanguage fetches this box again as root.Child(0), so nothing may be added to the
    // root ahead of it.
    return ui::Dialog(ui::Box(root, "Content").Fill(), options);
}

// The two texts that a caller may still want to change: BuildNoConnection hands them to its popup,
// while BuildNoPurchases drops them because its words are fixed.
struct Notice {
    Ref<ui::Text> title;
    Ref<ui::Text> message;
};

// A picture, a message and "OK".
Notice BuildNotice(Object& root, std::string title, std::string_view icon, std::string message) {
    auto dialog = Prompt(root, {.title = std::move(title)});
    ui::Icon(dialog.body, "Picture", icon, 120);
    auto label = ui::Label(dialog.body, "Message", theme::Body.Sized(26), std::move(message));
    // Both buttons only deactivate the root. The popup stays in existence and can be shown again
    // by activating it, without being built anew.
    const auto close = [&root] { root.SetActive(false); };
    ui::Button(dialog.body, "OK", {.text = "OK"}).OnClick(root, close);
    dialog.close.OnClick(root, close);
    return {dialog.title, label};
}

void BuildNoConnection(Object& root) {
    auto& popup = root.Add<PopupNoConnectionCtr>();
    // The message is built empty. The controller gets references to both texts below, so the words
    // can be set without another build.
    const Notice notice = BuildNotice(root, "Warning!", "sprites/scenery/satellite", "");
    popup.title = notice.title;
    popup.msgtxt = notice.message;
}

void BuildNoPurchases(Object& root) {
    BuildNotice(root, "Sorry!", "shop", "Purchases are not supported on this device.");
}

void BuildRate(Object& root) {
    auto& popup = root.Add<PopupRateCtl>();
    auto dialog = Prompt(root, {.title = "Rate us"});
    ui::Label(dialog.body, "Question", theme::Heading, "Do you enjoy Brickmoor?");
    ui::Label(dialog.body, "Hint", theme::Hint.Sized(22), "Tap a star to tell us.");
    auto row = ui::Row(dialog.body, {.gap = 8, .padding = {0, 8}});
    // Names count from 1 and array slots from 0: the first star is named "Star1" and goes into
    // stars[0] and starButtons[0]. Both arrays need room for kStars entries.
    for (int star = 0; star < PopupRateCtl::kStars; ++star) {
        auto button = ui::Button(row, fmt::format("Star{}", star + 1), {.look = theme::Bare}).Size(96);
        ui::Icon(button, "Unlit", "sprites/scenery/star_unlit", 88).Pin(ui::Center);
        // Lies on the same centre and has the same size as the unlit picture, so showing or hiding
        // this one alone switches the look of the star.
        popup.stars[star] = ui::Icon(button, "Lit", "sprites/scenery/star_lit", 88).Pin(ui::Center);
        popup.starButtons[star] = button;
    }
    // No click handler is attached in this builder, unlike in BuildUpdate; the controller gets the
    // plain buttons through its fields.
    popup.Rate = ui::Button(dialog.body, "Rate", {.text = "Rate"});
    popup.Close = dialog.close;
}

void BuildUpdate(Object& root) {
    auto& popup = root.Add<UpdateGameController>();
    auto dialog = Prompt(root, {.title = "New version"});
    popup.txtTitle = dialog.title;
    ui::Icon(dialog.body, "Picture", "sprites/logo/emblem", 136);
    // The controller keeps both this text and the title, so the words given here are only the
    // initial ones.
    popup.txtDes = ui::Label(dialog.body, "Description", theme::Body.Sized(26),
                             "A new version of Brickmoor is ready. Get it for the latest blocks and improvements!");
    ui::Button(dialog.body, "Update", {.text = "Update", .icon = "download"})
        .OnClick(&popup, &UpdateGameController::onClickUpdate);
    popup.btClose = dialog.close.OnClick(&popup, &UpdateGameController::onclickClose);
    // Of the popups built here, only this one starts hidden. Whoever creates it has to activate
    // the root before the player can see it.
    root.SetActive(false);
}

void BuildChooseLanguage(Object& root) {
    auto& wrapper = root.Add<WrapperChoiseLang>();
    auto& choice = root.Add<ChooseLanguageCtr>();
    // The dialog cannot be closed from its frame, which leaves "Done" as the only button and so
    // the only way on.
    auto dialog = Prompt(root, {.title = "Language", .size = {560, 0}, .closable = false});
    ui::Label(dialog.body, "Question", theme::Body.Sized(26), "Choose your language");
    auto english = ui::Row(ui::On(ui::Panel(dialog.body, "English", theme::SelectedTile)), {.padding = {24, 16}});
    english.Size(440, 96);
    ui::Icon(english, "Globe", "sprites/scenery/globe", 60);
    ui::Label(english, "Name", theme::Heading.Aligned(ui::Left), "English").Grow();
    ui::Icon(english, "Chosen", "check", 48).Tint(theme::Green);
    ui::Space(dialog.body, 1);
    // One button is stored in both components. If it is ever replaced, both fields must follow, or
    // one of them keeps pointing at the old button.
    wrapper.btClose = choice.DoneBtn = ui::Button(dialog.body, "Done", {.text = "Done"});
    // The slot goes into the "Content" box that Prompt made, not into the root, so that it shrinks
    // together with the dialog on a tablet.
    NativeAdSlot(root.Child(0), E_PlacementNative::nt_choise_langage).At(ui::Right, 24);
}

void BuildChooseAge(Object& root) {
    auto& wrapper = root.Add<WrapperChoiseAge>();
    auto& choice = root.Add<ChooseAgeCtr>();
    choice.minValue = 3;
    choice.maxValue = 99;
    auto dialog = Prompt(root, {.title = "Your age", .size = {560, 0}, .closable = false});
    ui::Icon(dialog.body, "Picture", "sprites/scenery/cake", 96);
    ui::Label(dialog.body, "Question", theme::Body.Sized(26), "How old are you?");
    auto row = ui::Row(dialog.body, {.gap = 24, .padding = {0, 8, 0, 0}});
    choice.LeftBtn = ui::IconButton(row, "Younger", {.icon = "arrow_left", .look = theme::Neutral});
    auto well = ui::Panel(row, "Age", theme::Well).Size(176, 96);
    // Starts with dashes and not with a number, so that no age looks chosen beforehand.
    choice.Agetxt = ui::Label(well, "Years", theme::Heading.Sized(56), "---");
    choice.RightBtn = ui::IconButton(row, "Older", {.icon = "arrow_right", .look = theme::Neutral});
    wrapper.btClose = choice.ConfirmBtn = ui::Button(dialog.body, "Confirm", {.text = "Confirm"});
}

// The constructors of these objects tie each path to its builder during static initialisation. The
// paths are plain strings that must equal those used for instantiation, such as
// "Popup/UIChooseAge" in AskForAge; the compiler does not notice a mismatch.
const TemplateRegistration kNoConnection("Popup/PopupNotConnection", BuildNoConnection);
const TemplateRegistration kNoPurchases("Popup/PopupNotSupportIAP", BuildNoPurchases);
const TemplateRegistration kRate("Popup/PopupRate", BuildRate);
const TemplateRegistration kUpdate("Popup/PopupUpdate", BuildUpdate);
const TemplateRegistration kChooseLanguage("Popup/UIChooseLanguage", BuildChooseLanguage);
const TemplateRegistration kChooseAge("Popup/UIChooseAge", BuildChooseAge);

}  // namespace
