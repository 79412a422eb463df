// Every widget of the kit, over islands with a lit, shadowed and animated figure. The side buttons change the dialog.

#include "base/text.h"
#include "engine/animation/animation_player.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/render/primitives.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace {

// Builds a scene of the kit's widgets laid over a small 3D world. BuildGallery makes the world
// first, then a canvas with the fixed widgets round its edges, then three dialogs inside one
// shared Pages box. Each dialog is built at once and afterwards only shown or hidden, so a click
// never has to build anything. The model paths below feed both the toolbar and the list of pets,
// and a path added here turns up in both.
constexpr const char* kModels[] = {"models/sample_pig", "models/sample_fox", "models/sample_girl", "models/sample_boar",
                                   "models/sample_builder"};

// ---- The world

void AddIsland(Object& stage, Vec3 top) {
    auto block = [&](float y, Vec3 size, Color color) {
        Object& object = stage.AddChild("Island", top + Vec3(0, y, 0));
        object.SetLocalScale(size);
        // Turned by 45 degrees, so that a corner of the block and not a flat side points at the
        // camera, which looks along z.
        object.SetLocalEuler({0, 45, 0});
        object.Add<MeshRenderer>(Primitives::Cube(), Material::Create({.color = color}));
    };
    // The two blocks meet without a gap: the green one is 0.3 high around -0.15 and spans 0 to
    // -0.3, the brown one is 0.7 high around -0.65 and spans -0.3 to -1. The green surface thus
    // lies at `top`, and a figure placed at the same point stands on it.
    block(-0.15f, {2.1f, 0.3f, 2.1f}, theme::Green.Shaded(0.95f));
    block(-0.65f, {2, 0.7f, 2}, Color::Hex(0x8A5A38));
}

void AddBuilder(Object& stage, Vec3 place) {
    Object& figure = Model::Load("models/sample_builder")->AddTo(stage, "Builder");
    figure.SetLocalPosition(place);
    figure.SetLocalEuler({0, 160, 0});
    // The last key of each track repeats the first, so the loop closes without a jump: the arm
    // goes 120, 150, 120 degrees within the second.
    ClipData wave("Wave", 1, WrapMode::Loop);
    wave.Track("ArmR", "turn", {{0, {0, 0, 120}}, {0.5f, {0, 0, 150}}, {1, {0, 0, 120}}});
    wave.Track("Head", "turn", {{0, {0, 0, -4}}, {0.5f, {0, 0, 4}}, {1, {0, 0, -4}}});
    // The player asks for its clip by name, so "Wave" here and in the ClipData must change
    // together. The clip data is moved into the asset, so add tracks above this line.
    figure.Add<AnimationPlayer>("", "Wave").AddClip(MakeAsset<AnimationClip>(std::move(wave)));
    figure.AddChild("Sparkles", {0, 1, 0}).Add<ParticleSystem>(ParticlePresets::Sparkles());
    figure.AddChild("Name", {0, 2.3f, 0}).Add<ui::WorldText>(theme::Outlined.Sized(0.32f), "Builder").facesCamera =
        true;
}

void BuildWorld(Object& stage) {
    // Shadows and sky are set on Atmosphere itself and not on an object of the stage.
    Atmosphere::shadows = {.on = true, .resolution = Shadows::Resolution::High};
    Atmosphere::sky.horizon = Color::Hex(0x9CD2F8);
    Object& eye = stage.AddChild("Camera", {0, 3.6f, -18});
    eye.tag = Camera::kMainTag;
    eye.SetLocalEuler({7.5f, 0, 0});
    // A narrow angle from 18 units away keeps the perspective flat. The islands stand at equal
    // distances left and right, which leaves the middle to the dialogs.
    eye.Add<Camera>().fieldOfView = 28;
    AddIsland(stage, {-6.1f, 0, 0});
    AddBuilder(stage, {-6.1f, 0, 0});
    AddIsland(stage, {6.1f, 0, 0});
    Object& fox = Model::Load("models/sample_fox")->AddTo(stage);
    fox.SetLocalPosition({6.1f, 0, 0});
    fox.SetLocalEuler({0, 235, 0});
    fox.SetLocalScale(1.4f);
}

// ---- The dialogs

ui::DialogParts GiftDialog(ui::Parent parent) {
    auto dialog = ui::Dialog(parent, {.title = "Daily gift", .size = {660, 0}});
    auto column = ui::Column(dialog.body);
    auto tabs = ui::Row(column, {.gap = 8, .padding = {24, 0}});
    ui::Tab(tabs, "Today", {.text = "Today", .selected = true});
    ui::Tab(tabs, "Week", {.text = "This week"});
    ui::Tab(tabs, "Trophies", {.text = "Trophies"});

    auto days = ui::Row(column);
    ui::Cell(days, "Day1", {.text = "Day 1", .icon = "coin", .amount = "500"});
    ui::Cell(days, "Day2", {.text = "Day 2", .icon = "gem", .amount = "10", .selected = true});
    ui::Cell(days, "Day3", {.text = "Day 3", .icon = "egg", .amount = "1"});
    // The cell just built serves as the parent of the badge, so the badge belongs to that day and
    // not to the row.
    ui::Badge(ui::Cell(days, "Day4", {.text = "Day 4", .icon = "ticket", .amount = "2"}), "New", "NEW");
    ui::Bar(column, "Progress", {.value = 0.5f});

    auto buttons = ui::Row(column, {.gap = 32});
    ui::Button(buttons, "Claim", {.text = "Claim"});
    ui::Button(buttons, "Double", {.text = "Claim x2", .icon = "ad", .look = theme::Neutral});
    return dialog;
}

// Holds the widgets that take input. Like the other two dialogs it returns its parts, because
// addPage needs the panel to show and the close button to wire.
ui::DialogParts ControlsDialog(ui::Parent parent) {
    auto dialog = ui::Dialog(parent, {.title = "Controls", .size = {660, 464}});
    auto column = ui::Column(dialog.body, {.gap = 8});
    auto switches = ui::Row(column, {.gap = 48});
    ui::Toggle(ui::Field(switches, "Sound").Grow(), "Sound", true);
    ui::Toggle(ui::Field(switches, "Music").Grow(), "Music");
    ui::Slider(ui::Field(column, "Sensitivity"), "Sensitivity", {.value = 0.6f});
    ui::TextField(ui::Field(column, "World"), "World", {.placeholder = "Give it a name"});
    // One label mixes a colour tag, accented Latin, Cyrillic, Thai without spaces between words,
    // East Asian scripts, right-to-left Arabic and emoji, so that a gap in the fonts or the line
    // breaking shows at once.
    ui::Label(
        column, "Scripts", theme::Body,
        "<color=#D9603B>Tiếng Việt</color>, Русский, ภาษาไทยที่นี่, 日本語, 한국어, हिन्दी, مرحبا بك and 🎁 for 100 🪙")
        .Grow();

    auto buttons = ui::Row(column);
    ui::Button(buttons, "Buy", {.text = "250", .icon = "gem", .look = theme::Reward}).Grow();
    ui::Button(buttons, "Delete", {.text = "Delete this world for ever", .look = theme::Danger}).Grow();
    // SetInteractable is called through the arrow on the widget itself, so it comes after Grow,
    // which belongs to the builder.
    ui::Button(buttons, "Locked", {.text = "Locked", .icon = "lock"}).Grow()->SetInteractable(false);
    return dialog;
}

void AddQuest(ui::Parent list, int number) {
    auto row = ui::Row(ui::On(ui::Panel(list, "Quest")), {.gap = 12, .padding = 12});
    ui::Icon(row, "Icon", number % 2 ? "hammer" : "paw", 48);
    auto middle = ui::Column(row, {.gap = 4}).Grow();
    ui::Label(middle, "Task", theme::Small.Aligned(ui::Left), Concat("Quest number ", number));
    // Progress runs from 0 of 6 for quest 1, an empty bar, to 6 of 6 for quest 7, a full one. The
    // caller's loop ends at 7 to match; with more quests the 6 has to grow as well.
    ui::Bar(middle, "Progress", {.color = theme::Green})->SetProgress(number - 1, 6);
}

ui::DialogParts ListsDialog(ui::Parent parent) {
    auto dialog = ui::Dialog(parent, {.title = "Lists", .size = {700, 464}});
    auto halves = ui::Row(dialog.body);
    auto quests = ui::Scroll(halves, "Quests", ui::Vertical, {.gap = 8, .padding = {0, 0, 12, 0}});
    for (int number = 1; number <= 7; ++number) AddQuest(quests->content, number);

    // The template holds what all the pets have in common; what depends on the index is written by
    // the function given to Fill. The cell is built on the template's root, which is why that
    // function finds CellWidget on the pet itself but looks for the ModelView among its children.
    const Template cell("Pet", [](Object& root) {
        auto pet = ui::Cell(ui::On(root), {}, {.text = "Pet"});
        ui::Model(pet->icon, "Model").Fill(-10);
    });
    ui::List(halves, "Pets", {.cellSize = {0, 136}, .lanes = 2, .gap = 8})
        ->Fill(1000, cell, [](Object& pet, int index) {
            pet.Get<ui::CellWidget>()->SetText(Concat("Pet ", index + 1));
            // A thousand pets share the five models in turn: index 7 reads "Pet 8" and shows
            // kModels[2].
            pet.GetInChildren<ui::ModelView>()->Show(kModels[index % std::size(kModels)]);
        });
    return dialog;
}

// ---- Round the edges

void BuildHud(ui::Parent canvas) {
    auto level = ui::Bar(canvas, "Level", {.overWorld = true}).At(ui::TopLeft, 56, 28).Width(184);
    // 120 of 200 fills the bar to 60 percent.
    level->SetProgress(120, 200);
    ui::Label(ui::Icon(level, "Star", "star", 60).Pin(ui::Left, -8, 2), "Number", theme::Outlined, "4")
        .Pin(ui::Center, 0, -3);

    auto wallet = ui::Row(canvas).At(ui::TopRight, 24, 16);
    ui::Counter(wallet, "Coins", {.plus = true})->SetValue(1250);
    ui::Counter(wallet, "Gems", {.icon = "gem", .plus = true})->SetValue(38);

    auto stick = ui::Picture(canvas, "Stick", "joystick").At(ui::BottomLeft, 72, 24);
    ui::Picture(stick, "Knob", "joystick_knob").Pin(ui::Center, 14, 12);

    auto bottom = ui::Row(canvas, {.gap = 12}).At(ui::Bottom, 48, 16);
    auto toolbar = ui::Row(ui::On(ui::Panel(bottom, "Toolbar", theme::Glass)), {.gap = 8, .padding = {12, 8}});
    for (int slot = 0; const char* model : kModels) {
        // `slot` rises once per cell inside this comparison, so the second cell, the fox, is the
        // selected one.
        auto cell = ui::Cell(toolbar, "Slot", {.amount = "300", .selected = ++slot == 2, .slot = true});
        ui::Model(cell->icon, "Model").Fill(-6)->Show(model);
    }
    ui::IconButton(bottom, "Bag", {.icon = "bag"}).Size(84, 86);
}

void BuildGallery(Object& stage) {
    BuildWorld(stage);
    auto canvas = ui::MakeCanvas(stage.AddChild("Canvas"));
    BuildHud(canvas);

    auto pages = ui::Box(canvas, "Pages").Fill({0, 32, 0, 0});
    // Wires a dialog to its opener and its close button, and returns the panel so that the caller
    // can hide it at the start. The handlers copy `pages` and the panel, since they run long after
    // this function has returned.
    auto addPage = [pages](ui::DialogParts dialog, ui::Built<ui::ButtonWidget> opener) {
        opener.OnClick(pages, [pages, panel = dialog.panel] {
            // Walking all the pages keeps at most one open: opening Controls while Daily gift
            // shows hides the gift. This relies on every dialog being a direct child of Pages.
            for (const Ref<Object>& page : pages->object.Children()) page->SetActive(page == &panel->object);
        });
        dialog.close.OnClick(pages, [panel = dialog.panel] { panel.Hidden(); });
        return dialog.panel;
    };
    auto left = ui::Column(canvas, {.gap = 12}).At(ui::TopLeft, 24, 104);
    auto right = ui::Column(canvas, {.gap = 12}).At(ui::TopRight, 24, 104);
    auto gift = ui::IconButton(left, "Gift", {.icon = "gift"});
    ui::RedDot(gift);
    // The gift page is the one left visible at the start; the two below are hidden as soon as they
    // are wired.
    addPage(GiftDialog(pages), gift);
    addPage(ControlsDialog(pages), ui::IconButton(right, "Controls", {.icon = "gear"})).Hidden();
    addPage(ListsDialog(pages), ui::IconButton(right, "Lists", {.icon = "scroll", .text = "Quests"})).Hidden();
}

const SceneRegistration kScene("Gallery", BuildGallery);

}  // namespace
