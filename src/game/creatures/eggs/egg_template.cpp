/*
 * Registers the builders for the egg objects and for the two popups about an egg. Each builder
 * creates child objects and stores references to them in the public fields of the component it
 * adds. SetupUI and SetupData of the popups, and the egg itself, work through those fields, so a
 * field left unset here would be missing there. The registrations are constants at the end, made
 * when the program starts, and the building functions run later, when a template or popup is
 * wanted.
 */
#include "engine/animation/animation_player.h"
#include "engine/ui/text/world_text.h"
#include "game/creatures/eggs/egg.h"
#include "game/creatures/eggs/ui_hatching_animal.h"
#include "game/startup/pages/page_template.h"
#include "game/world/props/prop_parts.h"
#include "game/world/props/world_label.h"

namespace {

// The kind is captured by value because the builder outlives this call. "griffin" gives the
// template "Eggs/griffin" with the model "eggs/griffin".
TemplateRegistration RegisterEgg(const std::string& kind) {
    return {"Eggs/" + kind, [kind](Object& root) {
                prop_parts::AddBox(root, prop_parts::AddJointedModel(root, "eggs/" + kind));
                root.Add<AnimationPlayer>("Clips/Animals/Egg", "Idle");
                // One text serves both components: the label and the egg each get a reference to
                // it.
                auto& countdown =
                    root.AddChild("Countdown", kUp * 0.75f).Add<ui::WorldText>(theme::Outlined.Sized(0.24f));
                countdown.facesCamera = true;
                countdown.object.Add<WorldLabel>().text = countdown;
                root.Add<Egg>().text = countdown;
            }};
}

// The rays are 8 smaller than the stage is high: a stage of 240 gets rays of 232.
ui::Built<ui::Image> AddStage(const ui::DialogParts& dialog, float height) {
    auto stage = ui::Panel(dialog.body, "Stage", theme::Well).Size(480, height);
    ui::Icon(stage, "Rays", "rays", height - 8).Tint(Color::Hex(0xFFFFFF, 0.7f));
    return stage;
}

Ref<ui::ButtonWidget> AddVisitButton(const ui::DialogParts& dialog) {
    return ui::Button(dialog.body, "Visit", {.text = "Visit"}).Width(320);
}

void BuildHatchingAnimal(Object& root) {
    auto& popup = AddPopup<UIHatchingAnimal>(root);
    auto dialog = PopupDialog(popup, {.title = "Egg", .size = {560, 0}});
    popup.tile = dialog.title;

    auto stage = AddStage(dialog, 240);
    popup.models = ui::Model(stage, "Models").Fill(8);
    popup.models->spin = 30;
    popup.eggIcon = ItemIcon(stage, "Egg", {}, 88).At(ui::TopLeft, 12, 12);

    // The countdown's bright green needs a dark ground.
    auto strip = ui::Panel(dialog.body, "Status", theme::Glass).Size(480, 80);
    popup.timeTxt = ui::Label(strip, "Time", theme::Outlined.Sized(24)).Fill(8);
    // Both buttons are built, but SetupData shows just one of them: this one for a hatched egg,
    // the other while it still has time to go.
    popup.gotoButton = AddVisitButton(dialog);
    popup.downHour =
        ui::Button(dialog.body, "DownHour", {.text = "Sooner", .icon = "ad", .look = theme::Neutral}).Width(320);
}

void BuildHatchingEggFull(Object& root) {
    auto& popup = AddPopup<UIHatchingEggFull>(root);
    auto dialog = PopupDialog(popup, {.title = "Nice and warm", .size = {560, 0}});
    ui::Label(AddStage(dialog, 192), "Picture", theme::Body.Sized(120), "🐣");
    // The 6 is written out here, so it has to change together with kHoursOff, which is what the ad
    // before this popup takes off.
    ui::Label(dialog.body, "Text", theme::Body, "Thanks for watching!\nYour egg will hatch 6 hours sooner.");
    popup.gotoButton = AddVisitButton(dialog);
}

const TemplateRegistration kEggs[] = {RegisterEgg("hell_dragon"), RegisterEgg("fire_dragon"), RegisterEgg("griffin"),
                                      RegisterEgg("gorilla"), RegisterEgg("monkey")};
const PopupRegistration<UIHatchingAnimal> kHatchingAnimal("Popup/UIHatchingAnimal", BuildHatchingAnimal);
const PopupRegistration<UIHatchingEggFull> kHatchingEggFull("Popup/UIHatchingEggFull", BuildHatchingEggFull);

}  // namespace
