/*
 * Stores the chosen skin's id and keeps a preview figure moving. OnWave and OnIdle each start
 * their clip and schedule the other, so one call to either begins an endless round of 3.2 seconds
 * waving and 5 seconds resting. Both need `anim` to be set.
 */
#include "game/creatures/figure/player_skin.h"

#include <stdexcept>

#include "engine/animation/animation_player.h"
#include "game/startup/settings/stored_setting.h"

namespace {

constexpr StoredInt kSkinId{"select_skin", 0, StoredIn::Pref};
constexpr float kWaveSeconds = 3.2f;
constexpr float kIdleSeconds = 5;

}  // namespace

int PlayerSkin::SkinId() { return kSkinId(); }

void PlayerSkin::SetSkinId(int id) {
    // Checked before storing, so a rejected id leaves the old choice in place.
    if (id < 0) throw std::invalid_argument("A skin's id cannot be negative");
    kSkinId.Set(id);
}

void PlayerSkin::OnSkinPreview(int /*id*/) {
    // Stopped first, so that the wave does not blend in from the clip that was playing.
    anim->Stop();
    OnWave();
}

void PlayerSkin::OnIdle() {
    anim->CrossFade("idle", 0.25f);
    // Replaces a wave that is still pending, so repeated calls do not pile up timers.
    CancelCalls("OnWave");
    After("OnWave", kIdleSeconds, [this] { OnWave(); });
}

void PlayerSkin::OnWave() {
    anim->CrossFade("wave");
    CancelCalls("OnIdle");
    After("OnIdle", kWaveSeconds, [this] { OnIdle(); });
}
