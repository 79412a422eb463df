// The options' looks: a main panel of switches and buttons, the list of languages, and the credits.

#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/options/options_screen_manager.h"
#include "game/runner_platform/localization/localized_texts.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {
namespace {

constexpr ui::TextStyle kCaption = theme::Heading.Sized(32).Aligned(ui::Left);
constexpr float kSmallestLinkScale = 0.65f;  // of 28 pixels: still above 18

// A pill that shows one side or the other; the manager registers what it does.
OnOffButton& Switch(ui::Parent parent, std::string name) {
    // Both sides are built on top of each other in the same well, inset by 6, and
    // OnOffButton::ChangeSetup later leaves just one of them active. The component sits on the
    // well itself, so the whole 168 by 72 area takes the press.
    auto area = ui::Panel(parent, std::move(name), theme::Well).Size(168, 72);
    auto& toggle = area->object.Add<OnOffButton>();
    auto on = ui::Panel(area, "On", {"pill_green"}).Fill(6);
    KeyLabel(on, "Caption", theme::Outlined.Sized(28), "settings_on");
    auto off = ui::Panel(area, "Off", {"pill"}).Fill(6).Tint(Color::Hex(0xB9AC98));
    KeyLabel(off, "Caption", theme::Outlined.Sized(28), "settings_off");
    toggle.OnPanel = on;
    toggle.OffPanel = off;
    return toggle;
}

// A tile with an icon, a caption that takes the spare width, and the switch at the end. The height
// of 88 less 8 above and below leaves 72, just the height of the switch. The returned switch has
// no callback yet; OptionsScreenManager::AtCreation registers it.
Ref<OnOffButton> SwitchRow(ui::Parent column, std::string name, std::string_view icon, std::string captionKey) {
    auto row = ui::Row(ui::On(ui::Panel(column, name, theme::Tile)), {.gap = 20, .padding = {20, 8}});
    row.Size(520, 88);
    ui::Icon(row, "Icon", icon, 52);
    KeyLabel(row, "Caption", kCaption, std::move(captionKey)).Grow();
    return Switch(row, "Switch");
}

// The default width puts two buttons in a row as wide as the tiles above: 252 + 16 + 252 = 520.
ui::Built<ui::ButtonWidget> SmallButton(ui::Parent parent, std::string name, std::string key, const theme::Look& look,
                                        float width = 252) {
    // The look's own lettering, so that the cream links read in ink.
    ui::ButtonOptions options{.text = " ", .look = look};
    options.look.text = look.text.Sized(28);
    auto button = ui::Button(parent, std::move(name), options).Size(width, 88);
    // One line, which shrinks for a long word such as "Restore purchases" rather than breaking it in two.
    button->label->SetWraps(false);
    button->label->SetSmallestScale(kSmallestLinkScale);
    // The blank text given to the button is replaced here by the words of the key.
    Translate(*button->label, std::move(key));
    return button;
}

void BuildMain(OptionsScreenManager& options, Object& root) {
    Object& panel = root.AddChild("Main");
    auto dialog = KeyDialog(ui::Box(panel, "Content").Fill(), {.title = "options_title", .springs = false});
    // Closing the main panel leaves the whole screen, whereas the credits' close button only
    // returns to this panel.
    dialog.close.OnClick(&options, &OptionsScreenManager::GoBackToHomeMenu);
    auto column = ui::Column(dialog.body, {.gap = 14});
    options.SoundToggle = SwitchRow(column, "Sound", "sound", "options_label_sound");
    options.MusicToggle = SwitchRow(column, "Music", "music", "options_label_music");
    options.NotificationsToggle = SwitchRow(column, "Reminders", "bell", "options_label_notif");

    auto language = ui::Row(ui::On(ui::Panel(column, "Language", theme::Tile)), {.gap = 20, .padding = {20, 8}});
    language.Size(520, 88);
    ui::Icon(language, "Icon", "language", 52);
    KeyLabel(language, "Caption", kCaption, "options_label_sel_lang").Grow();
    auto chosen = ui::Button(language, "Choose", {.text = " ", .look = theme::Neutral}).Size(200, 68);
    chosen.OnClick(&options, &OptionsScreenManager::OpenLanguageSelection);
    // The button's own label shows the current language; OptionsScreenManager::Initialize writes
    // its native name there, so no key is given.
    options.SelectedLanguage = chosen->label;

    ui::Space(column, 4);
    // Kept by the manager, which switches it off once the ads are gone or while the store is out
    // of reach.
    options.RemoveAdsPanel =
        KeyButton(column, "RemoveAds", {.text = "spotoffer_label_noads", .icon = "star", .look = theme::Reward})
            .Width(520)
            .OnClick(&options, &OptionsScreenManager::PurchaseRemoveAds);
    // The restore's words are the longest: it takes more of its row than the credits beside it.
    auto links = ui::Row(column, {.gap = 16});
    // Uneven widths that still add up to the column's 520: 320 + 16 + 184.
    SmallButton(links, "Restore", "options_label_restore", theme::Neutral, 320)
        .OnClick(&options, &OptionsScreenManager::RestorePurchases);
    SmallButton(links, "Credits", "credits_title", theme::Plain, 184).OnClick(&options, [&options] {
        options.ShowCredits(true);
    });
    auto moreLinks = ui::Row(column, {.gap = 16});
    SmallButton(moreLinks, "Privacy", "privacy_policy", theme::Plain)
        .OnClick(&options, &OptionsScreenManager::OpenPrivacyPolicy);
    SmallButton(moreLinks, "Support", "options_label_supp", theme::Plain)
        .OnClick(&options, &OptionsScreenManager::OpenSupport);
    options.MainPanel = panel;
}

// Builds a fixed number of blank buttons. Their names, codes and click handlers come from
// LanguageSelector::Init, each time the list is opened.
void BuildLanguages(OptionsScreenManager& options, Object& root) {
    Object& panel = root.AddChild("Languages");
    auto dialog = KeyDialog(ui::Box(panel, "Content").Fill(), {.title = "options_label_sel_lang", .springs = false});
    dialog.close.OnClick(&options, [&options] {
        // Where the screen was opened just for the languages, closing the list leaves it
        // altogether; otherwise ShowCredits(false) brings back the main panel.
        if (!options.StartOnMain) return options.GoBackToHomeMenu();
        options.ShowCredits(false);
    });
    auto column = ui::Column(dialog.body, {.gap = 14});
    for (int index = 0; index < OptionsScreenManager::kLanguageCount; ++index) {
        auto button =
            ui::Button(column, fmt::format("Language{}", index + 1), {.text = " ", .look = theme::Plain}).Size(440, 92);
        button->label->SetStyle(theme::Heading.Sized(34));
        auto& selector = button->object.Add<LanguageSelector>();
        selector.ThisButton = button;
        selector.LanguageName = button->label;
        // Both states write in the same ink, so the chosen language stands out by its sprite
        // alone.
        selector.NormalNameColor = theme::Ink;
        selector.SelectedNameColor = theme::Ink;
        // Needed for the way back when there is no session manager: the selector then tells its
        // owner itself that the language has changed.
        selector.Owner = &options;
        // The array has kLanguageCount places and the loop fills each one, which matters because
        // OptionsScreenManager::OnLanguageSelected uses them all without a null check.
        options.LanguageSelectors[index] = selector;
    }
    options.LanguagePanel = panel;
}

void BuildCredits(OptionsScreenManager& options, Object& root) {
    Object& panel = root.AddChild("Credits");
    auto dialog = KeyDialog(ui::Box(panel, "Content").Fill(), {.title = "credits_title", .springs = false});
    dialog.close.OnClick(&options, [&options] { options.ShowCredits(false); });
    ui::Icon(dialog.body, "Trophy", "trophy", 120);
    KeyLabel(dialog.body, "Text", theme::Body.Sized(28), "credits_body").Height(420);
    // Does the same as the close button, as a plainly worded way back below the long text.
    KeyButton(dialog.body, "Back", {.text = "back_button", .look = theme::Neutral}).OnClick(&options, [&options] {
        options.ShowCredits(false);
    });
    options.CreditsPanel = panel;
}

}  // namespace

// Builds the screen hidden and hands it back for a menu to open. The root is switched off before
// the manager is added, because AtEnable uses the switches, the labels and the buttons without
// checking them, and they are set only by the three builders below.
OptionsScreenManager& BuildOptionsScreen(Object& parent) {
    Object& root = parent.AddChild("OptionsScreen");
    root.SetActive(false);
    ui::Shade(ui::On(root));
    auto& options = root.Add<OptionsScreenManager>();
    BuildMain(options, root);
    BuildLanguages(options, root);
    BuildCredits(options, root);
    // Must follow the three builders, as it gathers the texts that exist at this moment; one added
    // later would not be translated anew by LocaliseTexts. Inactive ones are included because the
    // root itself is switched off.
    for (const Ref<TextLocalizer>& text : root.GetAllInChildren<TextLocalizer>(Inactive::Include)) {
        options.Texts.push_back(text);
    }
    return options;
}

}  // namespace runner
