#include "game/screens/hud/ui_in_game.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/widgets/banner_clearance.h"
#include "game/startup/pages/page_template.h"
#include "game/village/building_screens/building_detail.h"
#include "game/village/building_screens/building_displayer.h"
#include "game/village/building_screens/building_icon.h"
#include "game/village/building_screens/ui_building.h"
#include "game/village/building_screens/ui_building_node.h"
#include "game/village/views/amount.h"
#include "game/village/views/touch_to_rotate.h"

namespace {

// The catalogue's own copy of the HUD's top bar lies exactly over the HUD's, which it covers. The two lie on canvases
// that scale apart on a screen squarer than the interface's design, so the copy takes the HUD bar's place and scale.
class OverTheHudsBar : public ui::ElementComponent {
private:
    void AtEnable() override {
        ui::ElementComponent::AtEnable();
        Follow();
    }
    void AfterFrame() override { Follow(); }

    void Follow() {
        if (!UIInGame::Instance || !UIInGame::Instance->topBar || !object.Parent()) return;
        const Object& hud = UIInGame::Instance->topBar->object;
        const ui::Element* shape = ui::Element::Find(hud);
        if (!shape) return;
        object.SetLocalScale(hud.WorldScale() / object.Parent()->WorldScale());
        element.SetPivot(shape->Pivot());
        element.SetSize(shape->Size());
        object.SetPosition(hud.Position());
    }
};

constexpr std::array<const char*, UIBuilding::kTabs> kTabNames = {"All", "City",  "Amusement", "Famous",
                                                                  "Hot", "Other", "Guide"};

void BuildNode(Object& root) {
    auto& node = root.Add<UIBuildingNode>();
    node.button = ui::Cell(ui::On(root), {}).OnClick(&node, &UIBuildingNode::OnClickEvent);
    node.title = ui::Label(root, "Title", theme::Body.Sized(21)).Along(ui::Top, 32, {8, 6});
    node.display = BuildingIcon::AddTo(root).Fill({28, 40, 28, 36});
    node.level = ui::Label(root, "Level", theme::Hint).At(ui::BottomLeft, 10, 36);
    node.buildingCount = ui::Label(root, "Count", theme::Hint).At(ui::BottomRight, 10, 36);

    auto gains = ui::Row(root, {.gap = 6}).Named("Gains").Along(ui::Bottom, 28, {4, 8});
    const auto style = theme::Small.Sized(18);
    node.goldText = Amount(gains, "Gold", "coin", style);
    node.expText = Amount(gains, "Exp", "star", style);
    node.gemText = Amount(gains, "Gem", "gem", style);
    // Its text ends with a line break, so its second line hangs below the cell.
    node.remain = ui::Label(root, "Remain", theme::SmallOutlined).Pin(ui::Bottom, 0, 10);

    auto veil = ui::Panel(root, "Lock", theme::Rounded).Fill(3).Tint(theme::Sand.WithAlpha(0.45f));
    ui::Icon(veil, "Padlock", "padlock", 56);
    node.lockMark = veil;
    node.newMark = ui::Badge(root, "New", "NEW", theme::Green).Pin(ui::TopLeft, 32, -50);
    node.hotMark = ui::Badge(root, "Hot", "HOT").Pin(ui::TopLeft, 32, -50);
}

void BuildTurntable(BuildingDetail& detail, ui::Parent column) {
    auto window = ui::Panel(column, "Turntable", theme::Rounded).Tint(Color::Hex(0xBFE3F8)).Grow();
    window.GetObject().Add<ui::Mask>();
    ui::Icon(window, "Glow", "glow", 300);

    // Seen a little from above, and turned so that the turntable's first angle shows the building's front.
    Object& tilt = ui::Model(window, "Model").GetObject().AddChild("Tilt");
    tilt.SetLocalRotation(AngleAxis(-22, kRight) * AngleAxis(180, kUp));
    Object& plate = tilt.AddChild("Plate");
    detail.Displayer = plate.AddChild("Building").Add<BuildingDisplayer>();
    detail.Displayer->sizeDelta = 160;
    detail.Displayer->useOutlineFx = true;

    auto& turntable = window.GetObject().Add<TouchToRotate>();
    turntable.target = plate;
    turntable.rotateX = false;
    turntable.dist = 0;
    turntable.speed = 15;
    detail.turntable = turntable;
}

void BuildAction(BuildingDetail& detail, ui::Parent column) {
    auto build = ui::Button(column, "BuildButton", {.text = "Build"}).Stretch();
    build.OnClick(&detail, &BuildingDetail::OnClickBuilding);
    detail.unlock = build;
    detail.buildButton = {
        .buildButton = build,
        .gem = Amount(build, "Gem", "gem"),
        .gold = Amount(build, "Gold", "coin"),
        .free = ui::Label(build, "Free", theme::Outlined.Colored(theme::Gold), "FREE"),
    };

    auto locked = ui::Row(ui::On(ui::Panel(column, "Locked", theme::Well)), {.gap = 8}).Stretch().Height(68);
    ui::Icon(locked, "Padlock", "padlock", 36);
    detail.unlockMessage = ui::Label(locked, "Message");
    detail.lockObject = locked.Hidden();
}

BuildingDetail& BuildDetail(ui::Parent body) {
    auto column = ui::Column(body, {.gap = 8}).Named("Detail").Along(ui::Right, 376, {0, 0, 0, 68});
    auto& detail = column.GetObject().Add<BuildingDetail>();
    detail.nameText = ui::Label(column, "Name", theme::Heading).Height(40);
    BuildTurntable(detail, column);

    auto facts = ui::Row(column, {.gap = 12}).Named("Gains");
    const auto style = theme::Body.Sized(21);
    detail.coinsText = Amount(facts, "Coins", "coin", style);
    detail.expText = Amount(facts, "Exp", "star", style);
    detail.blocksText = Amount(column, "Blocks", "bricks", style);
    BuildAction(detail, column);
    return detail;
}

void BuildCatalogue(Object& root) {
    // It stands still, since the tutorial points at its parts as soon as it opens.
    auto& popup = AddPopup<UIBuilding>(root, {.cache = Cache::UntilRelease, .springs = false});
    // Below its top bar, which goes under the banner where the banner leaves it too little room beside it.
    auto room = ui::Box(ClearOfBanner(root, UITopBar::kBannerSideRoom, {.underBanner = UITopBar::kHeight}), "Room")
                    .Fill({0, 0, 0, 72});
    auto dialog = ui::Dialog(room, {.title = "Buildings", .size = {1200, 584}, .springs = false});
    popup.backBtn = dialog.close;
    // Where the HUD's own bar is, which it covers.
    popup.topBar = UITopBar::AddTo(ClearOfBanner(root, UITopBar::kBannerSideRoom, {.underBanner = UITopBar::kHeight}));
    popup.topBar->freeGemButton->object.SetActive(false);  // it would cover the close button
    popup.topBar->object.Add<OverTheHudsBar>();

    auto tabs = ui::Row(dialog.body, {.gap = 8}).Named("Tabs").Along(ui::Top, 56);
    for (size_t index = 0; index < kTabNames.size(); ++index) {
        const auto open = [&popup, index] { popup.OnClickPage(static_cast<BuildingType>(index)); };
        popup.buildPage[index] = ui::Tab(tabs, kTabNames[index], {.text = kTabNames[index]}).OnClick(popup, open);
    }

    popup.scrollRect =
        ui::List(dialog.body, "List", {.cellSize = {0, 184}, .lanes = 3, .gap = 8}).Fill({-8, 0, 384, 64});
    popup.buildingNode = Template("BuildingNode", BuildNode);
    popup.detail = BuildDetail(dialog.body);
}

const PopupRegistration<UIBuilding> kCatalogue("Popup/UIBuilding", BuildCatalogue);

}  // namespace
