// The lucky draw's looks: the machine between its torches, under a camera that can quake, and the page with the
// runner's name and the buttons.

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "engine/ui/ui.h"
#include "game/runner/characters/character_select.h"
#include "game/runner/effects/fades.h"
#include "game/runner/effects/ui_particles.h"
#include "game/runner/gacha/bramm_gacha.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/widgets/button_behaviour.h"
#include "game/runner_platform/overlay/overlay_template.h"

namespace runner {
namespace {

// On a screen narrower than 9:16 the camera widens its view, so that the torches beside the machine stay in sight.
// Narrower than 9:16, the view keeps its width. Wider, the screen has less height for the interface, and the view
// widens as well, so that the machine leaves room above it for the card and below it for the buttons.
class KeepsWidth : public Component {
public:
    float fieldOfView = 40;  // at 9:16
    float narrowestAspect = 9.f / 16;

private:
    void EachFrame() override {
        Camera& camera = *object.Get<Camera>();
        const float aspect = camera.Aspect();
        if (aspect <= 0) return;
        const float halfHeight = std::tan(glm::radians(fieldOfView / 2));
        const float wanted = aspect < narrowestAspect ? halfHeight * narrowestAspect / aspect
                                                      : halfHeight * std::min(aspect, 1.0f) / narrowestAspect;
        camera.fieldOfView = glm::degrees(std::atan(wanted) * 2);
    }
};

void AddTorch(Object& machine, std::string name, float x) {
    Object& torch = Model::Load("runner_menus/torch")->AddTo(machine, std::move(name));
    torch.SetLocalPosition({x, 0, -1.6f});
    const Ref<Object> flame = torch.FindDescendant("Flame");
    ParticleSettings fire = ParticlePresets::Fire();
    fire.box = {0.25f, 0.2f, 0.25f};
    fire.size = 0.25f;
    flame->AddChild("Fire", {0, 0.3f, 0}).Add<ParticleSystem>(fire);
}

void BuildMachine(BrammGacha& gacha, Object& scene) {
    Object& machine = scene.AddChild("Machine");
    auto& animator = machine.Add<Animator>("Clips/Runner/Gacha");
    AnimatorLayer& base = animator.AddLayer();
    base.States({"Reveal", "Rewind"});
    base.FromAny().To("Rewind").On("Rewind");
    gacha.GachaAnimatior = animator;
    Object& cabinet = Model::Load("runner_menus/gacha_machine")->AddTo(machine, "Cabinet");
    cabinet.SetLocalEuler({0, 180, 0});
    AddTorch(machine, "TorchL", -2.9f);
    AddTorch(machine, "TorchR", 2.9f);
    Object& inside = machine.AddChild("CharacterRoot", {0, 0.4f, 0.2f});
    inside.SetLocalEuler({0, 165, 0});
    gacha.CharacterRoot = inside;

    auto& script = machine.Add<GachaAnimScript>();
    script.Gacha = gacha;
    script.TorchSound = AddEffect(machine, "TorchSound", "Sounds/Runner/torch");
    script.DoorSound = AddEffect(machine, "DoorSound", "Sounds/Runner/doors");

    Object& quake = scene.AddChild("CameraQuakeRoot");
    Object& eye = quake.AddChild("Camera", {0, 3.2f, -19});
    eye.LookAt(machine.Position() + Vec3(0, 2.2f, 0));
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = 40;
    eye.Add<KeepsWidth>();
    camera.backdrop = Backdrop::Color;
    camera.backgroundColor = Color::Hex(0x3B3566);  // a dusky hall, where the torches show
    script.CameraQuakeRoot = quake;
    Object& floor = scene.AddChild("Floor", {0, -0.1f, 0});
    Model::Load("runner_menus/plinth")->AddTo(floor, "Stone").SetLocalScale({4, 0.5f, 3});
}

ui::Built<ui::ButtonWidget> RerollButton(ui::Parent parent, std::string name, std::string key, std::string_view icon) {
    ui::ButtonOptions options{.text = " ", .icon = icon, .look = theme::Neutral};
    options.look.text = theme::Outlined.Sized(30);
    auto button = ui::Button(parent, std::move(name), options).Size(330, 100);
    Translate(*button->label, std::move(key));
    auto& behaviour = button->object.Add<ButtonBehaviour>();
    behaviour.TargetBtn = button;
    behaviour.ButtonText = button->label;
    return button;
}

// Gold sparks that rise from behind the card of the runner just drawn, and the title, which are built after them.
Object& AddSparks(Object& root) {
    Object& box = ui::Box(root, "Sparks").Size(540, 150).At(ui::Top, 0, 150)->object;
    auto& sparks = box.Add<UIParticles>();
    sparks.ParticleObjects = {Template("Spark", [](Object& spark) { ui::Icon(ui::On(spark), {}, "sparkle", 30); })};
    sparks.ParticleLife = 1.6f;
    sparks.DelayBetweenParticles = 0.06f;
    sparks.ParticleRise = 70;
    sparks.Color1 = theme::Gold.WithAlpha(0);
    sparks.Color2 = theme::Gold;
    sparks.Color3 = theme::Gold.WithAlpha(0);
    return box;
}

// A glint that comes and goes now and then on a corner of the title.
void AddGlint(ui::Parent banner, std::string name, Vec2 corner) {
    ui::Icon(banner, std::move(name), "sparkle", 44).Pin(corner).Tint(theme::Cream)->object.Add<BlingScript>();
}

}  // namespace

GachaParts BuildGacha(Object& page, Object& world) {
    Object& scene = world.AddChild("GachaScene", {0, -400, 0});
    scene.SetActive(false);
    RegisterMenuScene(scene);
    Object& root = page.AddChild("GachaMenu");
    root.SetActive(false);
    auto& gacha = root.Add<BrammGacha>();
    gacha.GachaSceneObject = scene;
    BuildMachine(gacha, scene);
    auto& photo = root.AddChild("Share").Add<SharePhotoScript>();
    photo.Camera = scene.FindDescendant("Camera")->Get<Camera>();
    gacha.SharePhotoScript = photo;

    gacha.RevealedGroups.push_back(AddSparks(root).Add<ui::Group>());
    auto banner = ui::Panel(root, "Banner", theme::Ribbon).Size(440, 96).At(ui::Top, 0, 40);
    KeyLabel(banner, "Title", theme::Title.Sized(40), "gacha_title");
    AddGlint(banner, "GlintLeft", ui::TopLeft);
    AddGlint(banner, "GlintRight", ui::BottomRight);
    // Narrow enough to leave the top right corner to the audio ad's badge, which all the pages share.
    auto card = ui::Column(ui::On(ui::Panel(root, "Result", theme::Card)), {.gap = 4, .padding = {24, 10}});
    card.Size(400, 130).At(ui::Top, 0, 160);
    gacha.RevealedGroups.push_back(card->object.Add<ui::Group>());
    gacha.CatName = ui::Label(card, "Name", theme::Title.Sized(46).Colored(theme::Brick), "");
    gacha.CatOwned = ui::Label(card, "Owned", theme::Heading.Sized(28), "");

    // At a share of the height, as the machine is: lower down a shorter screen, and still clear of the banner.
    auto buttons = ui::Column(ui::Box(root, "Buttons").Pin({0.5f, 0.215f}).Size(720, 250), {.gap = 18});
    gacha.RevealedGroups.push_back(buttons->object.Add<ui::Group>());
    auto ok = KeyButton(buttons, "OK", {.text = "ok_button", .icon = "check"}).Width(420);
    ok.OnClick(&gacha, &BrammGacha::OnOKClicked);
    gacha.OKButtonImage = ok->image;
    auto row = ui::Row(buttons, {.gap = 16});
    auto withAd = RerollButton(row, "RerollAd", "gacha_reroll", "ad").OnClick(&gacha, &BrammGacha::OnChangeClicked);
    gacha.ReRollOnBTN_wad = withAd->object.Get<ButtonBehaviour>();
    gacha.ReRollOnBTN_wadImage = withAd->image;
    gacha.RerollTextWAD = withAd->label;
    auto free =
        RerollButton(row, "RerollFree", "gacha_reroll_free", "refresh").OnClick(&gacha, &BrammGacha::OnChangeClicked);
    gacha.ReRollOnBTN_free = free->object.Get<ButtonBehaviour>();
    gacha.ReRollOnBTN_freeImage = free->image;
    gacha.RerollTextFree = free->label;
    ui::IconButton(row, "Share", {.icon = "share", .look = theme::Neutral})
        .Size(100)
        .OnClick(&gacha, &BrammGacha::OnShareClicked);
    return {gacha, root};
}

}  // namespace runner
