#include <algorithm>
#include <vector>

#include "base/text.h"
#include "engine/ui/inspection.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/game_joystick.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/sharing/profile/ui_profile.h"
#include "game/startup/pages/page_template.h"
#include "game/village/building_screens/building_icon.h"

namespace {

constexpr int kPictureSlots = 4;
constexpr float kMarkLength = 72, kMarkThickness = 10;

// The finder frames what the picture holds, the middle square of the screen, whatever the screen's shape. Where the
// stick or a button that the player walks and looks about with stands at a corner, as on a 4:3 screen, that corner's
// marks give way to it: the picture is taken without them all the same.
class Finder : public ui::ElementComponent {
public:
    std::vector<Ref<ui::Image>> marks;

private:
    void AtEnable() override {
        ui::ElementComponent::AtEnable();
        Fit();
    }
    void EachFrame() override { Fit(); }

    void Fit() {
        const ui::Element* view = ui::Element::Find(*object.Parent());
        if (!view) return;
        const float side = UIProfile::kPictureShare * view->Height();
        if (element.Size() != Vec2(side)) element.SetSize({side, side});
        const std::vector<Rect> controls = Controls();
        for (const Ref<ui::Image>& mark : marks) {
            const Rect place = ui::Element::Of(mark->object).ScreenRect();
            mark->SetEnabled(std::ranges::none_of(
                controls, [&](const Rect& control) { return !control.Intersection(place).IsEmpty(); }));
        }
    }

    // In pixels: what a finger can press on the world's screen, the stick by its ring rather than by the whole area
    // that feels for it.
    static std::vector<Rect> Controls() {
        std::vector<Rect> places;
        if (!UIInGame::Instance) return places;
        for (const ui::Sighting& seen : ui::Tappables()) {
            if (!seen.object || !seen.object->IsWithin(UIInGame::Instance->object)) continue;
            if (const Ref<GameJoystick> stick = seen.object->Get<GameJoystick>()) {
                if (stick->bottom && stick->bottom->IsActive())
                    places.push_back(ui::Element::Of(*stick->bottom).ScreenRect());
                continue;
            }
            places.push_back(seen.place);
        }
        return places;
    }
};

void BuildBuildingNode(Object& root) {
    auto& node = root.Add<UIProfileBuildingNode>();
    ui::Panel(ui::On(root), "");
    node.buildName = ui::Label(root, "Name", theme::Body.Sized(22)).Along(ui::Top, 40, 8);
    node.display = BuildingIcon::AddTo(root).Fill({12, 68, 12, 44});
    node.buildInfo = ui::Label(root, "Info", theme::Hint).Along(ui::Bottom, 56, 8);
}

void BuildBuildingsTab(UIProfile& popup, ui::Parent page) {
    auto panel = ui::Panel(page, "Buildings", theme::Well);
    popup.inventoryPanel = panel;
    popup.scrollRect = ui::List(panel, "List", {.cellSize = {0, 232}, .lanes = 4, .padding = 16});
    popup.buildingNode = Template("ProfileBuilding", BuildBuildingNode);

    auto empty = ui::Column(panel).Named("Empty");
    ui::Icon(empty, "Icon", "house", 112);
    ui::Label(empty, "Hint", theme::Hint.Sized(24), "The buildings that you raise will be shown here");
    popup.noBuildings = empty;
}

void BuildNameAndSlots(UIProfile& popup, ui::Parent column) {
    ui::Label(column, "NameCaption", theme::Body.Aligned(ui::Left), "Village name").Stretch();
    popup.myVillageName =
        ui::TextField(column, "VillageName", {.placeholder = "My Village Name", .characterLimit = 24}).Stretch();

    auto slots = ui::Row(column, {.gap = 12}).Named("Slots");
    for (int slot = 0; slot < kPictureSlots; ++slot) {
        auto button =
            ui::IconButton(slots, Concat("Slot", slot), {.icon = "plus", .text = Concat("Picture ", slot + 1)})
                .Size(104, 110);
        popup.listTakeScreenShoot.push_back(button);
        // Above the caption, which names the slot also once it holds a picture.
        popup.listScreenShoot.push_back(ui::Photo(button, "Picture").Fill({8, 36, 8, 8}));
    }
}

void BuildSharingTab(UIProfile& popup, ui::Parent page) {
    auto row = ui::Row(page, {.gap = 24}).Named("Sharing");
    popup.detailPanel = row;

    auto frame = ui::Panel(row, "Frame", theme::Well).Size(384);
    ui::Icon(frame, "Empty", "photo", 128).Pin(ui::Center);
    popup.screenShoot = ui::Photo(frame, "Picture").Fill(12);
    popup.takeScreenShoot =
        ui::IconButton(frame, "Retake", {.icon = "camera", .look = theme::Neutral}).At(ui::BottomRight, 20, 20);

    auto column = ui::Column(row, {.gap = 12}).Width(456);
    BuildNameAndSlots(popup, column);
    popup.shareHint = ui::Label(column, "Hint", theme::Hint).Stretch().Height(56);
    auto footer = ui::Row(column, {.gap = 8}).Stretch();
    ui::Icon(footer, "Heart", "heart", 40);
    popup.myLikeCount = ui::Label(footer, "Likes", theme::Body.Sized(22).Aligned(ui::Left)).Grow();
    popup.shareButton = ui::Button(footer, "Share", {.text = "Share", .icon = "share"}).Width(192);
}

// It takes no taps but on its buttons, so the player can walk and look for a good view.
void BuildCaptureView(UIProfile& popup, Object& root) {
    auto view = ui::Box(root, "CaptureView").Fill();
    popup.takeScreenPanel = view;
    auto finder = ui::Box(view, "Finder").Pin(ui::Center);
    auto& marks = finder->object.Add<Finder>().marks;
    for (Vec2 corner : {ui::TopLeft, ui::TopRight, ui::BottomLeft, ui::BottomRight}) {
        marks.push_back(ui::Picture(finder, "Mark", "white").At(corner).Size(kMarkLength, kMarkThickness));
        marks.push_back(ui::Picture(finder, "Mark", "white").At(corner).Size(kMarkThickness, kMarkLength));
    }
    auto buttons = ui::Row(view).At(ui::Bottom, 0, 72);
    popup.backCapture = ui::IconButton(buttons, "Back", {.icon = "back", .look = theme::Danger});
    popup.capture = ui::Button(buttons, "Capture", {.text = "Take picture", .icon = "camera"}).Size(272, 78);
}

void BuildProfile(Object& root) {
    // It brings its own shade, which has to go while a picture is taken.
    auto& popup = AddPopup<UIProfile>(root, {.backdrop = false, .springs = false});
    auto info = ui::Box(root, "Info").Fill();
    popup.infoObj = info;
    auto dialog = ui::Dialog(info, {.title = "My village", .size = {944, 580}, .shaded = true});
    popup.backBtn = dialog.close;

    // The gems' button ends the row of tabs, inside the panel, where it covers neither a page nor the hotbar.
    auto tabs = ui::Row(dialog.body, {.gap = 16}).Along(ui::Top, 60);
    popup.profileTab = {ui::Tab(tabs, "BuildingsTab", {.text = "Buildings", .icon = "house"}),
                        ui::Tab(tabs, "SharingTab", {.text = "Name and picture", .icon = "photo"})};
    popup.freeGemBtn = ui::Button(tabs, "FreeGems", {.text = "Free 💎", .icon = "ad", .look = theme::Neutral})
                           .Size(184, 60)
                           .OnClick(popup, [] { UIInGame::Instance->topBar->freeGemButton->clicked.Raise(); });
    auto page = ui::Box(dialog.body, "Page").Fill({0, 0, 0, 76});
    BuildBuildingsTab(popup, page);
    BuildSharingTab(popup, page);
    BuildCaptureView(popup, root);
}

const PopupRegistration<UIProfile> kProfile("Popup/UIProfile", BuildProfile);

}  // namespace
