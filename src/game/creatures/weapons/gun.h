// The player's weapon. Its barrel points down the object's y axis.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Gun : public Component {
public:
    Template bull;  // of the item pool
    Ref<Object> spawnPoint;
    float minFireTime = 0.5f;  // for how long the shortest tap keeps it raised

    void OnFire() { SpawnBullet(); }
    void SpawnBullet();
};
