/*
 * Sets the pitch of the car's audio source by its speed each frame, and stops it while the
 * player's drive or the sound is off.
 */
#include "game/creatures/cars/engine_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "game/creatures/city/player_car.h"
#include "game/screens/prefs_utils.h"

namespace {

constexpr float kIdlePitch = 0.8f;
constexpr float kTopPitch = 2;

}  // namespace

void EngineSound::EachFrame() {
    const PlayerCar& car = *object.Get<PlayerCar>();
    AudioSource& hum = *object.Get<AudioSource>();
    if (!car.IsEnabled() || !PrefsUtils::isSoundEnable()) return hum.Stop();
    // At half the top speed the pitch is 1.4.
    hum.pitch = Lerp(kIdlePitch, kTopPitch, Length(car.rb->Velocity()) / car.topSpeed);
    // Played only if silent, or it would start anew each frame.
    if (!hum.IsPlaying()) hum.Play();
}
