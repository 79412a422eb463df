#include <limits>
#include <utility>

#include "engine/ui/canvas.h"
#include "game/creatures/cars/ui_input.h"
#include "game/creatures/player/game_joystick.h"
#include "game/screens/hud/interact_input.h"
#include "game/screens/hud/round_button.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/hud/ui_tool_bar.h"
#include "game/screens/hud/ui_top_bar.h"
#include "game/screens/shop/offers/in_game_promo_manager.h"
#include "game/screens/widgets/banner_clearance.h"
#include "game/sharing/like_and_share.h"
#include "game/startup/pages/page_template.h"
#include "game/village/buildings/building_state_display.h"
#include "game/village/houses/ui_buy_house.h"
#include "game/village/quests/ui_quest_krv.h"
#include "game/village/rewards/in_game_gift.h"

namespace {

using MoveState = UIInGame::MoveState;

// The first line under the top bar.
constexpr float kBelowTopBar = 96;

// An audio ad's provider lays its visual out as the anchor is laid out in its parent, as if that were the whole screen.
// So the anchor hangs from the whole screen, and goes down with the top strip when the banner pushes it under itself.
class HangsUnderStrip : public ui::ElementComponent {
public:
    HangsUnderStrip(Ref<ui::Element> strip, Vec2 inset) : strip_(std::move(strip)), inset_(inset) {}

private:
    void AtEnable() override {
        ui::ElementComponent::AtEnable();
        Follow();
    }
    void EachFrame() override { Follow(); }

    void Follow() {
        const ui::Element* screen = ui::Element::Find(*object.Parent());
        const Ref<ui::Canvas> canvas = element.RootCanvas();
        if (!screen || !canvas || !strip_) return;
        const float drop = (screen->ScreenRect().Max().y - strip_->ScreenRect().Max().y) / canvas->ScaleFactor();
        if (std::exchange(drop_, drop) != drop) ui::placing::At(element, ui::TopLeft, inset_ + Vec2(0, drop));
    }

    Ref<ui::Element> strip_;
    Vec2 inset_;
    float drop_ = -1;
};

// A gold ring that shows while what the button switches on is on.
Ref<Object> OnMark(ui::Parent button) { return ui::Icon(button, "On", "ring").Fill(-5).Tint(theme::Gold).Hidden(); }

Ref<ui::PointerEvents> HeldButton(ui::Parent parent, std::string name, std::string_view icon, Vec2 place) {
    auto button = RoundButton(parent, std::move(name), icon, place, 100, "round_blue");
    button->silent = true;
    return button->object.Add<ui::PointerEvents>();
}

void AddMovementButtons(UIInGame& hud) {
    auto ground = ui::Box(hud, "OnTheGround").Fill();
    hud.jumpBtn = RoundButton(ground, "Jump", "jump", {104, 112}, 132, "round_green");
    hud.jumpBtn->silent = true;

    auto air = ui::Box(hud, "InTheAir").Fill().Hidden();
    hud.flyUpBtn = HeldButton(air, "FlyUp", "chevron_up", {96, 180});
    hud.flyDownBtn = HeldButton(air, "FlyDown", "chevron_down", {96, 72});

    hud.runBtn = RoundButton(hud, "Run", "run", {236, 72});
    hud.flyBtn = RoundButton(hud, "Fly", "fly", {64, 288});
    hud.rideBtn = RoundButton(hud, "Ride", "sprites/screens/horse", {164, 288});
    hud.rideMark = OnMark(hud.rideBtn);
    // Inside the ring, on the side away from the ride button.
    hud.obLockWhenVisit = ui::Icon(hud.flyBtn, "Lock", "ad", 36).Pin(ui::TopRight, -22, -22).Hidden();

    hud.flyFocus = {0, 0.7f, 0};
    hud.List = {
        {MoveState::Fly, false, ground},
        {MoveState::Fly, true, air},
        {MoveState::Fly, true, OnMark(hud.flyBtn)},
        {MoveState::Run, true, OnMark(hud.runBtn)},
    };
}

void AddGun(UIInGame& hud) {
    auto trigger = Joystick(hud, "Attack", {.visible = false}).Pin(ui::BottomRight, -248, 188).Size(112).Hidden();
    ui::Icon(trigger, "Face", "round_red").Fill();
    ui::Icon(trigger, "Icon", "aim", 68).Pin(ui::Center, 0, 3);
    hud.attackBtn = trigger;
    hud.gunFirePoint = ui::Icon(hud, "Crosshair", "sprites/screens/crosshair", 44).Hidden();
}

void AddScreenButtons(UIInGame& hud, Object& top) {
    hud.backBtn =
        ui::Button(top, "Close", {.text = "Menu", .look = theme::Danger}).At(ui::TopLeft, 16, 14).Size(112, 60);
    hud.escapeCloses = false;  // leaving the world takes a deliberate click
    hud.profileBtn = hud.topBar->portrait->Add<ui::ButtonWidget>();

    auto left = ui::Column(top, {.gap = 18}).Named("Errands").At(ui::TopLeft, 16, kBelowTopBar);
    hud.achievementBtn = ui::IconButton(left, "Quests", {.icon = "scroll", .text = "Quests"});
    hud.notiDailyQuest = ui::RedDot(hud.achievementBtn).Hidden();
    hud.outfitBtn = ui::IconButton(left, "Shop", {.icon = "shirt", .text = "Shop"});
    hud.mapBtn = ui::IconButton(left, "Map", {.icon = "map", .text = "Map"});

    auto build = ui::IconButton(top, "Build", {.icon = "house", .text = "Build", .look = theme::Reward});
    hud.buildBtn = build.At(ui::TopRight, 16, 192).Size(96, 98);
    hud.notiBuilding = ui::RedDot(build).Hidden();
    hud.cameraBtn = ui::IconButton(top, "Camera", {.icon = "photo", .text = "View"}).At(ui::TopRight, 120, 88);

    auto home = ui::Button(top, "BackToVillage", {.text = "Back to village", .icon = "flag", .look = theme::Neutral});
    hud.villageBtn = home.At(ui::Top, 0, kBelowTopBar + 16).Size(272, 60).Hidden();
}

void AddPanels(UIInGame& hud, Object& top) {
    hud.cityQuest = UIQuestKRV::AddTo(top).At(ui::TopLeft, 112, kBelowTopBar);
    auto offers = ui::Row(top).Named("Offers").At(ui::TopRight, 216, 88);
    InGamePromoManager::AddTo(offers);
    hud.onlineGift = InGameGift::AddTo(offers);
    hud.likeAndShare = ui::Row(hud).Named("LikeAndShare").At(ui::Bottom, 0, 24).Hidden();
    LikeAndShare::AddTo(hud.likeAndShare);
    // Odeeo's icon sits in its corner, and Audiomob's banner fills it: under the city quest and beside the errands,
    // with room to spare from both.
    hud.PosAdAu = ui::Box(hud, "AudioAd").Size(240, 200);
    hud.PosAdAu->object.Add<HangsUnderStrip>(ui::Element::Of(top), Vec2(136, 264));

    // Below the banner's band on every shape of screen. The panel sends the banner away when it shows, but the banner
    // comes back whenever the panel blinks out of view, and has been seen over it.
    constexpr float kAlwaysUnderBanner = std::numeric_limits<float>::max();
    hud.buildingState = BuildingStateDisplay::AddTo(ClearOfBanner(hud.object, kAlwaysUnderBanner).Named("SiteRoom"));
    hud.uiBuyHouse = ui::Built(UIBuyHouse::AddTo(hud.object)).At(ui::Bottom, 0, 128);
    hud.interactInput = InteractInput::AddTo(hud.object);
}

void BuildHud(Object& root) {
    auto& hud = AddScreen<UIInGame>(root, Cache::UntilRelease);
    hud.canvasGroup = root.Add<ui::Group>();
    hud.joystick = Joystick(root, "Joystick", {.rest = {152, 136}}).At(ui::BottomLeft).Size(340, 320);
    // Dialogs keep off the balances at the strip's right end, where a wide one's close button reaches, a little smaller
    // where the screen is too low for them below it.
    constexpr StripRoom kStrip{.underBanner = UITopBar::kHeight, .besideBanner = UITopBar::kHeight, .leastFit = 0.9f};
    Object& top = ClearOfBanner(root, UITopBar::kBannerSideRoom, kStrip);
    hud.topBar = UITopBar::AddTo(top);
    AddMovementButtons(hud);
    AddGun(hud);
    hud.inputCar = UIInput::AddTo(root);
    AddScreenButtons(hud, top);
    AddPanels(hud, top);
    hud.toolBar = UIToolBar::AddTo(root);
}

const ScreenRegistration<UIInGame> kHud("Screen/UIInGame", BuildHud);

}  // namespace
