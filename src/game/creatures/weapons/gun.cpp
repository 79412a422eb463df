/*
 * Takes a bullet from the item pool, unturned, at the spawn point and lets Initialized aim it down
 * the barrel, with a shot sound.
 */
#include "game/creatures/weapons/gun.h"

#include "engine/kits/template_pool.h"
#include "engine/scene/object.h"
#include "game/creatures/weapons/bullet.h"
#include "game/screens/sounds.h"

void Gun::SpawnBullet() {
    constexpr float kVolume = 0.3f;
    Object& bullet =
        TemplatePool::Get(PoolId::Item).Spawn(bull.Name(), {.position = spawnPoint->Position(), .rotation = Quat()});
    bullet.Get<Bullet>()->Initialized(-object.Up());
    Sounds::PlayOneShot("fire", kVolume);
}
