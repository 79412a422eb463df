// The carousel's looks: a slot is a plinth with a padlock, the runners stand in a row before hills that repeat, and the
// page holds the name, the buttons and the prices.

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {
namespace {

constexpr float kSpace = 2.6f;              // between two runners
constexpr float kBackdropPeriod = 24.448f;  // the hills repeat after this
constexpr Vec3 kFacingCamera{0, 160, 0};    // a runner turned three quarters towards the camera

// A screen wider than 9:16 is shorter in the interface's units, and leaves less room between the name and Play: there
// the view keeps its width, so that the runners shrink with that room.
class KeepsCarouselWidth : public Component {
public:
    float orthographicSize = 8;  // at 9:16 and narrower
    float narrowestAspect = 9.f / 16;

private:
    void EachFrame() override {
        Camera& camera = *object.Get<Camera>();
        camera.orthographicSize = orthographicSize * std::max(camera.Aspect() / narrowestAspect, 1.0f);
    }
};

void BuildSlot(Object& root) {
    auto& slot = root.Add<BrammShopElement>();
    Model::Load("runner_menus/plinth")->AddTo(root, "Plinth").SetLocalPosition({0, -0.35f, 0});
    Object& figure = root.AddChild("CharacterRoot");
    figure.SetLocalEuler(kFacingCamera);
    slot.CharacterRoot = figure;
    Object& lock = Model::Load("runner_menus/padlock")->AddTo(root, "Lock");
    lock.SetLocalPosition({0.75f, 0.1f, -1.1f});
    lock.SetLocalEuler({0, 200, -8});
    lock.SetLocalScale(0.6f);
    lock.SetActive(false);
    slot.Lock = lock;
}

const TemplateRegistration kSlot(kSlotTemplate, BuildSlot);

// One period of hills, trees and clouds, twice, so that shifting it by up to a period shows no seam.
void BuildBackdrop(Object& root) {
    for (int copy = 0; copy < 2; ++copy) {
        Object& strip = root.AddChild(fmt::format("Strip{}", copy), {-kBackdropPeriod * copy, 0, 0});
        strip.SetLocalEuler({0, 180, 0});
        const float step = kBackdropPeriod / 4;
        for (int i = 0; i < 4; ++i) {
            const float x = step * i;
            Object& hill = Model::Load("runner_menus/hill")->AddTo(strip, "Hill");
            hill.SetLocalPosition({x, -7.5f, 4 + (i % 2) * 2.f});
            hill.SetLocalScale(1.5f);
            // Lower hills for the taller view of a wider screen.
            Object& foot = Model::Load("runner_menus/hill")->AddTo(strip, "LowHill");
            foot.SetLocalPosition({x + step * 0.5f, -12.5f, 3 + (i % 2) * 2.f});
            foot.SetLocalScale(2.5f);
            Object& pine = Model::Load("runner_menus/pine")->AddTo(strip, "Pine");
            pine.SetLocalPosition({x + step * 0.45f, -4.2f, -1});
            pine.SetLocalScale(1.4f + 0.3f * (i % 3));
            Model::Load("runner_menus/bush")->AddTo(strip, "Bush").SetLocalPosition({x + step * 0.75f, -4.3f, -2});
            Object& cloud = Model::Load("runner_menus/cloud")->AddTo(strip, "Cloud");
            cloud.SetLocalPosition({x + step * 0.2f, 4.5f + (i % 2) * 1.2f, 2});
            cloud.SetLocalScale(1.5f);
        }
    }
}

ui::Built<ui::ButtonWidget> PriceButton(ui::Parent parent, std::string name, std::string key, const theme::Look& look,
                                        std::string_view icon) {
    ui::ButtonOptions options{.text = " ", .icon = icon, .look = look};
    options.look.text = theme::Outlined.Sized(30);
    auto button = ui::Button(parent, std::move(name), options).Size(300, 100);
    Translate(*button->label, std::move(key));
    return button;
}

}  // namespace

CharacterSelectParts BuildCharacterSelect(Object& page, Object& world) {
    Object& scene = world.AddChild("CharacterSelect", {0, -200, 0});
    scene.SetActive(false);
    RegisterMenuScene(scene);
    Object& eye = scene.AddChild("SelectorCamera", {0, 0.6f, 0});
    auto& camera = eye.Add<Camera>();
    camera.orthographic = true;
    // Wide and high enough that the chosen runner, grown to one and a half, keeps its hat, ears or plume below its
    // name, and its plinth above Play.
    camera.orthographicSize = 8;
    eye.Add<KeepsCarouselWidth>();
    camera.nearPlane = -5;
    camera.backdrop = Backdrop::Sky;
    Object& characters = scene.AddChild("CharactersRoot");
    Object& hills = scene.AddChild("BGRoot", {0, 0, 30});
    BuildBackdrop(hills);

    Object& root = page.AddChild("CharacterSelectMenu");
    root.SetActive(false);
    auto area = ui::TouchArea(root, "Carousel").Fill();
    auto& selector = area->object.Add<BrammSelector>();
    auto& menu = root.Add<BrammSelectMenuController>();
    menu.CharactersManager = selector;
    selector.CharacterSelectRoot = scene;
    selector.CharactersRoot = characters;
    selector.BGRoot = hills;
    selector.SelectorCamera = camera;
    selector.SpaceBetweenCharacters = kSpace;
    selector.TickSound = AddEffect(root, "Tick", "Sounds/Runner/tick");

    auto banner = ui::Panel(root, "Banner", theme::Ribbon).Size(360, 96).At(ui::Top, 0, 40);
    KeyLabel(banner, "Title", theme::Title.Sized(40), "select_title");
    menu.Banner = banner;
    menu.Balance = ui::Counter(root, "Coins", {.icon = "coin", .text = "0"}).At(ui::TopRight, 20, 64).Size(148, 56);
    ui::IconButton(root, "Back", {.icon = "back", .look = theme::Neutral})
        .At(ui::TopLeft, 24, 48)
        .Size(88)
        .OnClick(&menu, &BrammSelectMenuController::GoToHomeMenu);

    auto name = ui::Panel(root, "CharacterName", theme::Card).Size(380, 84).At(ui::Top, 0, 170);
    selector.DisplayText = ui::Label(name, "Name", theme::Heading.Sized(40), "");
    menu.CharacterName = name;

    // At a share of the height, so that on a shorter screen they stay below the runner, who keeps his size, and
    // still above the banner.
    auto buttons = ui::Column(ui::Box(root, "ButtonsHolder").Pin({0.5f, 0.234f}).Size(720, 300), {.gap = 18});
    menu.ButtonsHolder = buttons;
    auto first = ui::Row(buttons, {.gap = 20});
    auto play = PriceButton(first, "Play", "select_play", theme::Confirm, "play")
                    .OnClick(&menu, &BrammSelectMenuController::PlayWithSelectedCharacter);
    selector.PlayButton = play;
    auto buy = ui::Button(first, "InstaBuy", {.text = " ", .icon = "cart"}).Size(300, 100);
    buy.OnClick(&menu, &BrammSelectMenuController::PurchaseSelectedCharacter);
    selector.InstaBuyButton = buy;
    selector.InstaBuyPrice = ui::Built<ui::Text>(*buy->label).Width(190);
    selector.InstaBuyPrice->SetStyle(theme::Outlined.Sized(32));

    auto gacha = ui::Button(buttons, "Gacha", {.text = " ", .icon = "dice", .look = theme::Special}).Size(420, 96);
    Translate(*gacha->label, "select_gacha");
    gacha->label->SetStyle(theme::Outlined.Sized(30));
    // A chip lower than the button, whose round ends stay clear of the coin and the digits.
    auto price =
        ui::Row(ui::On(ui::Panel(*gacha->label->object.Parent(), "Price", {"pill"})), {.gap = 6, .padding = {22, 0}})
            .Height(58);
    ui::Icon(price, "Coin", "coin", 34);
    selector.GachaPrice = Digits(price, "Amount", theme::Outlined.Sized(26));
    gacha.OnClick(&menu, &BrammSelectMenuController::GotoGacha);
    selector.GachaButton = gacha;

    auto share =
        ui::IconButton(root, "Share", {.icon = "share", .look = theme::Neutral}).At(ui::TopRight, 24, 48).Size(88);
    share.OnClick(&menu, &BrammSelectMenuController::ShareCharacter);
    selector.ShareButton = share;
    auto& photo = root.AddChild("Share").Add<SharePhotoScript>();
    photo.Camera = camera;
    selector.SharePhotoScript = photo;
    return {menu, selector};
}

}  // namespace runner
