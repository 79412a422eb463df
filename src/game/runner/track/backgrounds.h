// The landscapes that the track runs through: each has its own blocks, an entrance at the start of a track, and one or
// more ambiences of sky, fog and light. Snow falls in the snow land, embers fly in the fire land, and lava glows.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/color.h"
#include "engine/render/atmosphere.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "game/runner/pools/object_pool.h"

class Camera;
class ParticleSystem;

namespace runner {

enum Background { kFirstBG = 0, kSnowBG = 1, kFireBG = 2, kDesertBG = 3 };

struct BGAmbiance {
    Color AmbientColor, LightColor;
    float LightIntensity = 1;
    Color BGColor;  // the sky, and the fog that the track fades into
    float CharacterBoost = 1.5f;
};

struct BGTemplate {
    std::vector<Template> BlockTemplates;  // the plain block, in variants
    Template StairsTemplate, SpikeTemplate, SlowTemplate, TurnBlockTemplate;
    Ref<Object> Entrance;
    std::vector<BGAmbiance> Ambiences;
};

struct BGPool {
    MultiObjectPool BlockPool;
    ObjectPool StairsPool, SpikePool, SlowPool, TurnBlockPool;
};

class Backgrounds : public Component {
public:
    // Set by the template.
    std::vector<BGTemplate> BGTemplates;
    Ref<Camera> Cam;
    Ref<ParticleSystem> SnowParticles, FireParticles;
    bool ManualBGMode = false;
    std::function<void(float)> SetCharacterBoost;

    std::vector<BGPool> BGPools;  // built by BuildPools
    int CurrentBG = 0;
    int CurrentAmbience = 0;
    Color BGColor;

    void BuildPools();
    int Count() const { return static_cast<int>(BGTemplates.size()); }

    void SetBGLight(int bgIdx, int ambienceIdx, bool updateParticules);
    void RefreeshBGLight() { SetBGLight(CurrentBG, CurrentAmbience, false); }
    // Holds the colours a while, then blends them, since the new blocks are placed well ahead.
    void FadeBGLight(int bgIdx, int ambienceIdx);
    // Each frame, also while paused: the sky follows the colour, the fog below follows the track down to the height
    // where the stone of the lowest blocks in view begins, and the lava flows.
    void Refresh(float trackHeight);

private:
    void AtCreation() override;
    void AtEnable() override;
    void AtDisable() override;
    void AtDestruction() override;
    void EmitSnow(bool on);
    void EmitFire(bool on);
    void KeepFog();
    void ShowColor();
    void GiveBoost(float boost);

    Tween LightSequence;
    float characterBoost_ = 1.5f;
    Color savedAmbient_;
    std::optional<float> trackHeight_;  // eased, so that the fog sinks without a jump at each step down
};

}  // namespace runner
