#include "game/runner/run/run_template.h"

#include <cmath>

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/particle_presets.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "game/runner/effects/model_effects.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/run/boulder_chase.h"
#include "game/runner/run/fire_ball.h"
#include "game/runner/run/follow_camera.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/run/time_warp_script.h"
#include "game/runner/sound/sounds_manager.h"
#include "game/runner/track/backgrounds.h"
#include "game/runner/track/block_script.h"
#include "game/runner/track/coin.h"
#include "game/runner/track/track.h"

namespace runner {

namespace {

// Plain, slow and turn blocks are drawn small and scaled up, so that their boxes overlap their neighbours'.
constexpr float kBlockScale = 2.125f;
constexpr float kSmallTop = kBlockTop / kBlockScale;
constexpr float kStairsLow = kBlockTop - kStepDown;
constexpr float kBoxDepth = 2;  // below the top; boxes reach no deeper, so the hero's ray finds the top alone
constexpr float kCharacterModelScale = 1.7f;
constexpr float kTutorialSlowDown = 0.35f;  // the time scale in the middle of its slow zones

Object& AddModel(Object& parent, std::string_view path) {
    Object& look = Model::Load(path)->AddTo(parent, "Look");
    look.SetLayer(parent.GetLayer());
    return look;
}

void NoShadows(Object& root) {
    for (const Ref<MeshRenderer>& renderer : root.GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->castsShadows = false;
    }
}

// ---- Blocks

void BuildScaledBlock(Object& root, std::string_view model) {
    root.SetLocalScale(kBlockScale);
    AddModel(root, model);
    root.Add<BoxCollider>(Vec3(1.65f, kBoxDepth / kBlockScale, 1.65f),
                          Vec3(0, kSmallTop - kBoxDepth / kBlockScale / 2, 0));
    root.Add<BlockScript>();
}

void BuildTurnBlock(Object& root, std::string_view model) {
    BuildScaledBlock(root, model);
    // The marker that lights up once the hero has turned on it: a ring with a dot, which reads the same from any side.
    Object& quad = root.AddChild("Quad", {0, kSmallTop + 0.02f, 0});
    quad.SetLocalScale({1.2f, 1, 1.2f});
    quad.Add<MeshRenderer>(Primitives::Plane(), Material::Create({.shader = "unlit", .pass = Pass::Cutout}));
}

void BuildStairs(Object& root, std::string_view model) {
    AddModel(root, model);
    // A ramp down local +x: a step would lift the hero off the ground for a frame, and swallow a tap.
    Object& ramp = root.AddChild("Ramp", {0, (kBlockTop + kStairsLow) / 2, 0});
    const float slope = std::atan(kStepDown / kBlockSize) * kRadiansToDegrees;
    ramp.SetLocalEuler({0, 0, -slope});
    ramp.Add<BoxCollider>(Vec3(3.85f, kBoxDepth, 3.85f), Vec3(0, -kBoxDepth / 2, 0));
    ramp.Add<BlockScript>();
}

void BuildSpikes(Object& root, std::string_view model) {
    AddModel(root, model);
    root.Add<BoxCollider>(Vec3(3.5f, kBoxDepth, 3.5f), Vec3(0, kStairsLow - kBoxDepth / 2, 0));
    root.Add<BlockScript>();
}

struct Land {
    const char* name;
    std::vector<BGAmbiance> ambiences;
};

BGAmbiance Ambience(uint32_t sky, uint32_t ambient, float boost = 1.6f) {
    return {.AmbientColor = Color::Hex(ambient),
            .LightColor = kWhite,
            .LightIntensity = 1,
            .BGColor = Color::Hex(sky),
            .CharacterBoost = boost};
}

const Land kLands[] = {
    {"meadow", {Ambience(0x9FD8F0, 0xC8D0DC), Ambience(0xF6C6A0, 0xD8C8C0)}},
    {"snow", {Ambience(0xC9DDF2, 0xD0D8E8), Ambience(0x9AA9D6, 0xB8C0DC, 1.8f)}},
    {"fire", {Ambience(0x5A3848, 0xC8A8A4, 1.9f), Ambience(0x74382A, 0xD0A894, 1.9f)}},
    {"desert", {Ambience(0xF3D9A4, 0xE0D0B8), Ambience(0xE9A37A, 0xDCC0A8)}},
};

std::string Path(std::string_view land, std::string_view piece) {
    return "runner/" + std::string(land) + "_" + std::string(piece);
}

std::string TemplatePath(std::string_view land, std::string_view piece) {
    return "Runner/Blocks/" + std::string(land) + "_" + std::string(piece);
}

// The block templates of every landscape, registered once.
const bool kBlocksRegistered = [] {
    for (const Land& land : kLands) {
        const std::string name = land.name;
        for (const char* variant : {"block", "block_b"}) {
            TemplateRegistration(TemplatePath(name, variant),
                                 [name, variant](Object& root) { BuildScaledBlock(root, Path(name, variant)); });
        }
        TemplateRegistration(TemplatePath(name, "slow"),
                             [name](Object& root) { BuildScaledBlock(root, Path(name, "slow")); });
        TemplateRegistration(TemplatePath(name, "turn"),
                             [name](Object& root) { BuildTurnBlock(root, Path(name, "turn")); });
        TemplateRegistration(TemplatePath(name, "stairs"),
                             [name](Object& root) { BuildStairs(root, Path(name, "stairs")); });
        TemplateRegistration(TemplatePath(name, "spikes"),
                             [name](Object& root) { BuildSpikes(root, Path(name, "spikes")); });
    }
    return true;
}();

// ---- Decorations

void BuildLooks(Object& root, std::string_view model) {
    AddModel(root, model);
    NoShadows(root);
}

const TemplateRegistration kSaw("Runner/Saw", [](Object& root) { BuildLooks(root, "runner/saw"); });
const TemplateRegistration kBlockRail("Runner/BlockRail", [](Object& root) { BuildLooks(root, "runner/block_rail"); });
const TemplateRegistration kStairsRail("Runner/StairsRail",
                                       [](Object& root) { BuildLooks(root, "runner/stairs_rail"); });
const TemplateRegistration kCactus("Runner/Cactus", [](Object& root) { BuildLooks(root, "runner/cactus"); });
const TemplateRegistration kWarning("Runner/FireBallWarning",
                                    [](Object& root) { BuildLooks(root, "runner/fireball_warning"); });
const TemplateRegistration kCoin("Runner/Coin", [](Object& root) {
    BuildLooks(root, "runner/coin");
    root.Add<Coin>();
});

const TemplateRegistration kBoulder("Boulder_Default", [](Object& root) { AddModel(root, "runner/boulder"); });

const TemplateRegistration kBodyFire("BodyFire", [](Object& root) {
    ParticleSettings fire = ParticlePresets::Fire();
    fire.box = {0.8f, 1.6f, 0.8f};
    fire.follows = false;
    root.Add<ParticleSystem>(fire);
});

// ---- Characters

void DeclareStates(Animator& animator) {
    AnimatorLayer& base = animator.AddLayer();
    base.States(
        {"Bramm_Stand", "Bramm_Run", "Bramm_Air", "Bramm_Respawn", "BrammScreenShot", "Bramm_Dead", "Bramm_Squashed"});
    base.From("Bramm_Stand").To("Bramm_Run").Unless("Stand").Fade(0.1f);
    base.FromEach({"Bramm_Run", "Bramm_Air", "Bramm_Respawn"}).To("Bramm_Stand").When("Stand").Fade(0.2f);
    base.From("Bramm_Run").To("Bramm_Air").Unless("TouchGround").Fade(0.05f);
    base.From("Bramm_Air").To("Bramm_Run").When("TouchGround").Fade(0.05f);
    base.State("Bramm_Run").SpeedFrom("RunSpeed");  // wading is quick, short steps
    base.FromAny().To("Bramm_Dead").When("IsDead").Fade(0.05f);
    base.FromAny().To("Bramm_Squashed").When("IsSquashed");
    base.From("Bramm_Respawn").To("Bramm_Air").AtEnd();
}

void BuildCharacter(Object& root, std::string_view id, float voicePitch) {
    Object& model = root.AddChild("Model");
    model.SetLocalScale(kCharacterModelScale);
    Model::Load("runner/" + std::string(id))->BuildInto(model);
    auto& animator = model.Add<Animator>("Clips/Runner");
    DeclareStates(animator);
    auto& character = root.Add<CharacterScript>();
    character.VoicePitch = voicePitch;
}

const bool kCharactersRegistered = [] {
    constexpr float kPitches[] = {1, 1.35f, 1.2f, 0.8f, 1.1f, 0.75f, 1.45f, 0.95f};
    for (size_t i = 0; i < std::size(kCharacterIds); ++i) {
        const std::string id(kCharacterIds[i]);
        TemplateRegistration(id, [id, pitch = kPitches[i]](Object& root) { BuildCharacter(root, id, pitch); });
    }
    return true;
}();

// ---- Materials and frames

Ref<Texture> RingTexture() {
    constexpr int kSize = 64;
    Bitmap pixels({kSize, kSize});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float d = Length(Vec2(x + 0.5f, y + 0.5f) - Vec2(kSize / 2.0f)) / (kSize / 2.0f);
            const bool ring = d > 0.62f && d < 0.86f;
            const bool dot = d < 0.3f;
            // A dark rim, so that the ring reads on snow as well as on dark stone.
            const bool rim = (d > 0.55f && d < 0.93f) || d < 0.37f;
            if (ring || dot) {
                pixels.At(x, y) = {255, 255, 255, 255};
            } else {
                pixels.At(x, y) = rim ? Color32{70, 52, 40, 255} : Color32{0, 0, 0, 0};
            }
        }
    }
    return Texture::Create(std::move(pixels));
}

std::vector<Ref<Texture>> LavaPalettes() {
    constexpr int kSize = 32;
    constexpr int kFrames = 6;
    std::vector<Ref<Texture>> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        Bitmap pixels({kSize, kSize});
        const float phase = static_cast<float>(frame) / kFrames * 2 * kPi;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                const float u = static_cast<float>(x) / kSize * 2 * kPi;
                const float v = static_cast<float>(y) / kSize * 2 * kPi;
                const float heat =
                    0.5f + 0.25f * std::sin(u * 2 + phase) + 0.25f * std::sin(v * 3 - phase + std::sin(u));
                const Color hot = Lerp(Color::Hex(0xC8281E), Color::Hex(0xFFD24A), heat);
                pixels.At(x, y) = {static_cast<uint8_t>(hot.r * 255), static_cast<uint8_t>(hot.g * 255),
                                   static_cast<uint8_t>(hot.b * 255), 255};
            }
        }
        frames.push_back(Texture::Create(std::move(pixels)));
    }
    return frames;
}

// ---- The scene

Object& AddEntrance(Object& run, std::string_view land) {
    // Behind the hero, where the track begins.
    Object& entrance = run.AddChild(std::string("Entrance_") + std::string(land), Track::kStart - kForward * 4.0f);
    AddModel(entrance, "runner/entrance_" + std::string(land));
    entrance.SetLocalEuler({0, 90, 0});
    NoShadows(entrance);
    entrance.SetActive(false);
    return entrance;
}

// One source for each sound of the run, named after it.
void AddSoundsTo(Object& root) {
    constexpr const char* kSounds[] = {
        "Turn",       "Jump",     "Land",     "WalkIce", "WalkSwamp",    "Tuto",   "Spikes",
        "CatchFire",  "Squashed", "Saw",      "Cactus",  "FireballHit",  "Scream", "FireBall",
        "BlockFalls", "Coin",     "Continue", "Pause",   "BoulderFalls",
    };
    for (const char* name : kSounds) AddEffect(root, name, std::string("Sounds/Runner/") + name);
}

}  // namespace

GamePlayScript& AddRun(Object& parent, std::shared_ptr<RunHost> host, const Ref<AudioGroup>& effects) {
    Object& run = parent.AddChild("GameplayRoot");
    auto& backgrounds = run.Add<Backgrounds>();
    auto& track = run.Add<Track>();
    auto& camera = run.Add<FollowCamera>();
    auto& boulder = run.Add<BoulderChase>();
    auto& play = run.Add<GamePlayScript>();
    play.host = std::move(host);
    play.track = track;
    play.backgrounds = backgrounds;
    play.camera = camera;
    play.boulder = boulder;
    track.backgrounds = backgrounds;

    // The placeholders give the start poses: the hero at the origin, the boulder behind him.
    play.MainCharacter = run.AddChild("Hero");
    boulder.Boulder = run.AddChild("Boulder", {0, 5, -8});

    // ---- The camera
    Object& rig = run.AddChild("CameraRig");
    Object& shake = rig.AddChild("CameraShakeRoot");
    Object& eye = shake.AddChild("Camera");
    eye.tag = ::Camera::kMainTag;
    auto& lens = eye.Add<::Camera>();
    lens.orthographic = true;
    lens.orthographicSize = FollowCamera::kBaseSize;
    lens.nearPlane = -60;
    lens.farPlane = 120;
    lens.backdrop = Backdrop::Color;
    lens.showsShadows = false;
    camera.CameraRig = rig;
    camera.CameraShakeRoot = shake;
    camera.Cam = lens;
    camera.Camera_ = lens;
    backgrounds.Cam = lens;

    // ---- The landscapes
    // The landscapes decide when snow falls and embers fly, also when the run is shown again.
    ParticleSettings snow = ParticlePresets::Snow();
    snow.playsOnEnable = false;
    snow.box = {60, 1, 60};
    Object& snowFall = eye.AddChild("Snow", {0, 20, 0});
    snowFall.SetLocalEuler({-30, 0, 0});
    backgrounds.SnowParticles = snowFall.Add<ParticleSystem>(snow);
    ParticleSettings embers = ParticlePresets::Sparkles(Color::Hex(0xFF8A3A));
    embers.playsOnEnable = false;
    embers.box = {40, 1, 40};
    embers.gravity = -2;
    embers.rate = 50;
    embers.lifetime = {3, 5};
    Object& fire = rig.AddChild("Embers", {0, -12, 0});
    backgrounds.FireParticles = fire.Add<ParticleSystem>(embers);
    // The lava material shows its palettes in turn, five a second, while the run is there.
    auto& lava = run.Add<Water>();
    lava.waterMaterial = Material::Create({.shader = "unlit"});
    lava.water = LavaPalettes();
    lava.frameSeconds = 0.2f;

    for (const Land& land : kLands) {
        BGTemplate bg;
        for (const char* variant : {"block", "block_b"})
            bg.BlockTemplates.push_back(Template::Load(TemplatePath(land.name, variant)));
        bg.StairsTemplate = Template::Load(TemplatePath(land.name, "stairs"));
        bg.SpikeTemplate = Template::Load(TemplatePath(land.name, "spikes"));
        bg.SlowTemplate = Template::Load(TemplatePath(land.name, "slow"));
        bg.TurnBlockTemplate = Template::Load(TemplatePath(land.name, "turn"));
        bg.Entrance = AddEntrance(run, land.name);
        bg.Ambiences = land.ambiences;
        backgrounds.BGTemplates.push_back(std::move(bg));
    }
    // The lava of the fire land glows in the pits of its spike tiles.
    const Template lavaPit = backgrounds.BGTemplates[kFireBG].SpikeTemplate;
    backgrounds.BGTemplates[kFireBG].SpikeTemplate =
        Template("fire_lava", [lavaPit, lava = lava.waterMaterial](Object& root) {
            lavaPit.ApplyTo(root);
            Object& pool = root.AddChild("Lava", {0, kStairsLow + 0.05f, 0});
            pool.SetLocalScale({2.9f, 1, 2.9f});
            pool.Add<MeshRenderer>(Primitives::Plane(), lava);
        });

    // ---- The track's decorations
    track.FireBallWarningTemplate = Template::Load("Runner/FireBallWarning");
    track.BlockRailTemplate = Template::Load("Runner/BlockRail");
    track.StairsRailTemplate = Template::Load("Runner/StairsRail");
    track.CactusTemplate = Template::Load("Runner/Cactus");
    track.SawTemplate = Template::Load("Runner/Saw");
    track.CoinTemplate = Template::Load("Runner/Coin");
    const Ref<Texture> ring = RingTexture();
    track.InactiveTileMat = Material::Create(
        {.shader = "unlit", .pass = Pass::Cutout, .color = Color::Hex(0xFFFFFF, 0.9f), .texture = ring});
    track.ActiveTileMat =
        Material::Create({.shader = "unlit", .pass = Pass::Cutout, .color = Color::Hex(0xFFC233), .texture = ring});

    Object& ball = run.AddChild("FireBall");
    AddModel(ball, "runner/fireball");
    ParticleSettings trail = ParticlePresets::Fire();
    ball.Add<ParticleSystem>(trail);
    play.fireBall = ball.Add<FireBall>();
    ball.SetActive(false);

    // ---- The tutorial's slow zones: at every corner and before every jump of its track, so that a beginner's tap
    // that comes a quarter of a second after the glowing hand still turns or leaps in time. A corner's zone lies on
    // the first block of the next segment, and a jump's on the block before the danger; "right" runs along +z. The hand
    // glows once the hero is inside a zone's outer radius, which is about where a tap begins to work. The lessons that
    // hold the hero until a tap need no zone, but the first corner's shows the hand as he comes up to it. The tutorial
    // ends on the corner block of its last turn, with "Well done! Now run!", and the zone there goes on slowing the
    // run until the hero has turned out of it, so that the words can be read before the tap.
    struct Warp {
        Vec3 at;
        TimewarpSide side;
        bool ground = true, jump = false;
    };
    constexpr TimewarpSide kRight = TimewarpSide::goingRight, kLeft = TimewarpSide::goingLeft;
    constexpr float kAir = 2;  // the height of a jump's first half, where the second leap over two spikes is tapped
    constexpr Warp kWarps[] = {
        {{0, 0, 15.5f}, kRight},                  // the first corner, a lesson
        {{13.6f, 0, 17}, kLeft},                  // the corners onto segments 2 to 11, and the dangers between
        {{13.6f, 0, 37.4f}, kRight},              //
        {{20.9f, 0, 37.4f}, kLeft},               // segment 3's spikes
        {{34, 0, 37.4f}, kLeft},                  //
        {{34, 0, 57.8f}, kRight},                 //
        {{41.3f, 0, 57.8f}, kLeft},               // segment 5's two spikes: the jump,
        {{45, kAir, 57.8f}, kLeft, false, true},  // and the second leap
        {{54.4f, 0, 57.8f}, kLeft},               //
        {{54.4f, 0, 71.4f}, kRight},              //
        {{68, 0, 71.4f}, kLeft},                  //
        {{68, 0, 78.7f}, kRight},                 // segment 8's gap
        {{68, 0, 88.4f}, kRight},                 //
        {{75.3f, 0, 88.4f}, kLeft},               // segment 9's two spikes
        {{79, kAir, 88.4f}, kLeft, false, true},  //
        {{88.4f, 0, 88.4f}, kLeft},               //
        {{88.4f, 0, 98.6f}, kRight},              //
        {{105.4f, 0, 98.6f}, kLeft},              // onto segment 12, where the tutorial ends
    };
    for (const Warp& warp : kWarps) {
        auto& zone = run.AddChild("TimeWarp", warp.at).Add<TimeWarpScript>();
        zone.SlowDown = kTutorialSlowDown;
        zone.Radius = warp.jump ? 3.5f : 2.5f;
        zone.InnerRadius = warp.jump ? 2 : 1.5f;
        zone.Side = warp.side;
        zone.ActiveOnTheGround = warp.ground;
        zone.ActiveInjump = warp.jump;
        play.TimeWarps.push_back(zone);
    }
    // The lessons that hold the hero for a jump glow as he stops, as the turn's does: a small zone round each place
    // where he waits, the second leap's in the air where he hangs for the second tap. He is held there in the first
    // frame that carries him past the spot, so the longer the frames, the lower he hangs: at 2.2 at 60 frames a second,
    // and down to 0.5 at 10. A second zone below the first keeps the glow for a slow device.
    constexpr float kHold = 0.75f;  // room for the hero's drift off the centre line and the frame he stops in
    constexpr Warp kLessons[] = {
        {{13.6f, 0, 24}, kRight},                   // the jump
        {{34, 0, 41.1f}, kRight},                   // the double jump's first tap
        {{34, 2.05f, 45.6f}, kRight, false, true},  // and its second
        {{34, 0.9f, 45.6f}, kRight, false, true},   //
    };
    for (const Warp& lesson : kLessons) {
        auto& zone = run.AddChild("TimeWarp", lesson.at).Add<TimeWarpScript>();
        zone.SlowDown = kTutorialSlowDown;
        zone.Radius = zone.InnerRadius = kHold;
        zone.Side = lesson.side;
        zone.ActiveOnTheGround = lesson.ground;
        zone.ActiveInjump = lesson.jump;
        play.TimeWarps.push_back(zone);
    }

    Object& sounds = run.AddChild("Sounds");
    AddSoundsTo(sounds);
    if (effects) {
        for (const Ref<AudioSource>& source : sounds.GetAllInChildren<AudioSource>(Inactive::Include)) {
            source->group = effects;
        }
    }
    play.SoundsRoot = sounds;
    return play;
}

}  // namespace runner
