#include "game/runner/track/backgrounds.h"

#include <cmath>

#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"

namespace runner {

namespace {

constexpr float kHold = 4;
constexpr float kBlend = 5;
constexpr float kFogStart = 30;  // from the camera, which stands some 25 from the hero
constexpr float kFogEnd = 52;
// Below the track the columns fade into the sky too, from where the stone of the hero's segment begins (the blocks'
// origin, 3.39 under their top); the tops of the few steps down that show ahead still stand above it.
constexpr float kFogTop = -0.2f;
constexpr float kFogBottom = -5;
constexpr float kFogSinking = 3;  // how quickly it follows the track down, per second

}  // namespace

void Backgrounds::AtCreation() {
    savedAmbient_ = Atmosphere::ambient;
    KeepFog();
}

// The track fades into the sky's colour far off and below, in a fog of the run's camera: the runner's air itself is
// clear, as the mode's quality has it.
void Backgrounds::KeepFog() {
    if (!Cam) return;
    Fog& fog = Cam->ownFog ? *Cam->ownFog : Cam->ownFog.emplace();
    fog.on = true;
    fog.start = kFogStart;
    fog.end = kFogEnd;
    fog.density = 0;
}

void Backgrounds::AtEnable() { KeepFog(); }

// The runner's other scenes, such as the runners' carousel and the lucky draw, stand in clear air.
void Backgrounds::AtDisable() {
    if (Cam) Cam->ownFog.reset();
}

void Backgrounds::AtDestruction() { Atmosphere::ambient = savedAmbient_; }

void Backgrounds::BuildPools() {
    BGPools.clear();
    for (const BGTemplate& bg : BGTemplates) {
        BGPools.push_back({
            .BlockPool = MultiObjectPool(bg.BlockTemplates, 15, 20),
            .StairsPool = ObjectPool(bg.StairsTemplate, 15, 20),
            .SpikePool = ObjectPool(bg.SpikeTemplate, 15, 20),
            .SlowPool = ObjectPool(bg.SlowTemplate, 10, 20),
            .TurnBlockPool = ObjectPool(bg.TurnBlockTemplate, 15, 20),
        });
    }
}

void Backgrounds::ShowColor() {
    if (!Cam) return;
    Cam->backgroundColor = BGColor;
    if (Cam->ownFog) Cam->ownFog->color = BGColor;
}

void Backgrounds::EmitSnow(bool on) {
    if (!SnowParticles) return;
    if (on) {
        SnowParticles->Clear();
        SnowParticles->Play();
        SnowParticles->FastForward(10);
    } else {
        SnowParticles->Stop();
        SnowParticles->Clear();
    }
}

void Backgrounds::EmitFire(bool on) {
    if (!FireParticles) return;
    if (on) {
        FireParticles->Clear();
        FireParticles->Play();
        FireParticles->FastForward(5);
    } else {
        FireParticles->Stop();
        FireParticles->Clear();
    }
}

void Backgrounds::SetBGLight(int bgIdx, int ambienceIdx, bool updateParticules) {
    LightSequence.Kill();
    const BGAmbiance& ambience = BGTemplates.at(bgIdx).Ambiences.at(ambienceIdx);
    BGColor = ambience.BGColor;
    Atmosphere::ambient = ambience.AmbientColor;
    ShowColor();
    GiveBoost(ambience.CharacterBoost);
    if (updateParticules) {
        EmitSnow(bgIdx == kSnowBG);
        EmitFire(bgIdx == kFireBG);
    }
}

void Backgrounds::FadeBGLight(int bgIdx, int ambienceIdx) {
    LightSequence.Kill();
    const BGAmbiance ambience = BGTemplates.at(bgIdx).Ambiences.at(ambienceIdx);
    Tween sequence = Tween::Sequence(this);
    sequence.Insert(kHold, TweenField(this, BGColor, ambience.BGColor, kBlend));
    sequence.Insert(kHold, TweenValue(this, Atmosphere::ambient, ambience.AmbientColor, kBlend,
                                      [](Color color) { Atmosphere::ambient = color; }));
    sequence.Insert(kHold, TweenValue(this, characterBoost_, ambience.CharacterBoost, kBlend,
                                      [this](float boost) { GiveBoost(boost); }));
    const bool fire = bgIdx == kFireBG;
    sequence.InsertCall(fire ? 3.5f : 1.5f, [this, fire] { EmitFire(fire); });
    LightSequence = sequence;
    EmitSnow(bgIdx == kSnowBG);
}

void Backgrounds::GiveBoost(float boost) {
    characterBoost_ = boost;
    if (SetCharacterBoost) SetCharacterBoost(boost);
}

void Backgrounds::Refresh(float trackHeight) {
    KeepFog();
    ShowColor();
    // The track never climbs, so a higher one is a fresh track, and the fog goes there at once.
    const bool sinks = trackHeight_ && trackHeight < *trackHeight_;
    trackHeight_ =
        sinks ? std::lerp(*trackHeight_, trackHeight, std::min(1.0f, Time::Delta() * kFogSinking)) : trackHeight;
    if (!Cam || !Cam->ownFog) return;
    Cam->ownFog->top = *trackHeight_ + kFogTop;
    Cam->ownFog->bottom = *trackHeight_ + kFogBottom;
}

}  // namespace runner
