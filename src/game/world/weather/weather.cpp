/*
 * Shows rain or snow from one particle emitter above the player, and draws the times of the next
 * spell of weather. A controller hands its figures to Precipitation at start, and Show turns them
 * into emitter settings, so Init has to come first. After that the emitter stays where it is until
 * UpdatePosition moves it, either on a repeated show request or when CheckBounds finds the player
 * out of reach.
 */
#include "game/world/weather/weather.h"

#include "base/random.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "game/creatures/player/player.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

constexpr float kHeightAbovePlayer = 20;
constexpr float kReach = 16;
constexpr Color kRainColor = Color::Hex(0x17295E, 93 / 255.0f);

// In ticks.
constexpr int kShortestCalm = 9000, kLongestCalm = 48000;
constexpr int kShortestSpell = 5000, kLongestSpell = 10000;

}  // namespace

// The template leaves the emitter inactive, so a search of active objects alone would miss it.
void Precipitation::AtCreation() { particle_ = object.GetInChildren<ParticleSystem>(Inactive::Include); }

void Precipitation::Show() {
    UpdateEmission();
    UpdatePosition();
    particle_->object.SetActive(true);
    particle_->Play();
}

void Precipitation::Hide() {
    particle_->Stop();
    particle_->object.SetActive(false);
}

void Precipitation::UpdateEmission() {
    const int chunks = VantrelEnvironment::instance->forceChunkDistance;
    ParticleSettings& settings = particle_->settings;
    settings.box = Vec3(CHUNK_SIZE * chunks, baseData_.BoxHeight, CHUNK_SIZE * chunks);
    settings.rate = static_cast<float>(chunks * chunks * baseData_.BseEmissionRate);
    settings.speed = baseData_.StartSpeed;
    settings.lifetime = baseData_.Lifetime;
    // Room for all particles alive at once. Rain over 4 chunks: 4 * 4 * 50 = 800 a second, living
    // 1.5 seconds, makes 1200.
    settings.limit = CeilToInt(baseData_.Lifetime * settings.rate);
    if (baseData_.WeatherType == WeatherType::Rain) settings.colors = {kRainColor};
}

void Precipitation::UpdatePosition() {
    const Vec3 player = Player::Instance->lastPos;
    // Snow, with a box 10 high, is placed 20 - 5 = 15 above the player; rain has no box height and
    // is placed at 20.
    particle_->object.SetPosition(player + kUp * (kHeightAbovePlayer - baseData_.BoxHeight / 2));
}

bool Precipitation::CheckBounds() const {
    const Vec3 emitter = particle_->object.Position();
    // The player's height is replaced by the emitter's, cut to a whole number, so in effect only
    // the horizontal distance counts.
    return Distance(WithY(Player::Instance->lastPos, std::trunc(emitter.y)), emitter) < kReach;
}

// The figures for snow, which SnowController uses as they are; RainController overrides them.
PrecipitationData PrecipitationController::GetBaseData() const {
    return {.Offset = 10,
            .BseEmissionRate = 7,
            .Lifetime = 10,
            .StartSpeed = 2,
            .BoxHeight = 10,
            .WeatherType = WeatherType::Snow};
}

PrecipitationData RainController::GetBaseData() const {
    return {.Offset = 10, .BseEmissionRate = 50, .Lifetime = 1.5f, .StartSpeed = 20, .WeatherType = WeatherType::Rain};
}

void PrecipitationController::CheckBounds() {
    if (!Precipitation->CheckBounds()) Precipitation->UpdatePosition();
}

void PrecipitationController::Begin() {
    Precipitation->Show();
    IsActive = true;
}

void PrecipitationController::BeginOrFollow() { IsActive ? Precipitation->UpdatePosition() : Begin(); }

void PrecipitationController::End() {
    // Clears the flag and tests its old value in one step, so a second End does nothing.
    if (std::exchange(IsActive, false)) Precipitation->Hide();
}

void WeatherController::AtStart() {
    const int64_t start = Random::Range(kShortestCalm, kLongestCalm);
    weatherData_.TimeWhenStartWeatherEvent = start;
    // Counted from the start, so a spell ends between 14000 and 58000 ticks.
    weatherData_.TimeWhenEndWeatherEvent = start + Random::Range(kShortestSpell, kLongestSpell);
}
