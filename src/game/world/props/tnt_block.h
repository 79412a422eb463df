// Ticks twice and blows a crater. The blast takes blocks only: it hurts nobody.
#pragma once

#include <vector>

#include "game/world/props/animated_items.h"

class TNTBlock : public AnimationBlock {
public:
    static constexpr int RaysCount = 1352;
    static constexpr int kBlastFrame = 5;

    struct BlastRay {
        Vec3 end;
        float intensity = 0;
    };

    void Explosion(Vec3 explosionPosition, float explosionPower);
    // Evenly spread all round, and of uneven strength.
    static std::vector<BlastRay> BlastRays(float power, Vec3 eye);

private:
    Routine PlayAnimation() override;
    void CallEvent(int number);
    void CheckRay(Vec3 center, Vec3 ray, float intensity);
    void ContinueExplosion();

    std::vector<Vector3i> destroyedBlocksPositions_;
};
