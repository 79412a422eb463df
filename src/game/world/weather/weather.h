// Rain and snow: a field of particles that follows the player. The weather's clock never advances, so it only rains or
// snows when somebody asks a controller to.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class ParticleSystem;

enum class WeatherType { WaitForEvent, Rain, Snow, Lightning, Automatic };

struct PrecipitationData {
    float Offset = 0;
    int BseEmissionRate = 0;  // particles a second for each square chunk of the view distance
    float Lifetime = 0;
    float StartSpeed = 0;
    float BoxHeight = 0;
    ::WeatherType WeatherType = ::WeatherType::WaitForEvent;
};

// Drives the emitter among its children.
class Precipitation : public Component {
public:
    void Init(const PrecipitationData& data) { baseData_ = data; }
    void Show();
    void Hide();
    void UpdatePosition();
    void UpdateEmission();
    // Whether the player is still beneath it.
    bool CheckBounds() const;

private:
    void AtCreation() override;

    PrecipitationData baseData_;
    Ref<ParticleSystem> particle_;
};

class PrecipitationController : public Component {
public:
    Ref<::Precipitation> Precipitation;  // set by the template
    bool IsActive = false;

    virtual PrecipitationData GetBaseData() const;
    // Fetches the emitter back when the player has left it behind.
    void CheckBounds();

protected:
    void Begin();
    void BeginOrFollow();
    void End();

private:
    void AtStart() override { Precipitation->Init(GetBaseData()); }
};

class RainController : public PrecipitationController {
public:
    PrecipitationData GetBaseData() const override;

    void ShowRain() { BeginOrFollow(); }
    void StartRain() { Begin(); }
    void HideRain() { End(); }
};

class SnowController : public PrecipitationController {
public:
    void ShowSnow() { BeginOrFollow(); }
    void StartSnow() { Begin(); }
    void HideSnow() { End(); }
};

struct WeatherData {
    ::WeatherType WeatherType = ::WeatherType::WaitForEvent;
    // In ticks.
    int64_t TimeWhenStartWeatherEvent = 0;
    int64_t TimeWhenEndWeatherEvent = 0;
};

// Draws the times of the next spell of weather.
class WeatherController : public Component {
public:
    static constexpr const char* kTemplate = "World/Weather";

    const WeatherData& Data() const { return weatherData_; }
    ::WeatherType WeatherType() const { return weatherData_.WeatherType; }

    void StartWeather() {}
    void SetWeather(::WeatherType /*weatherType*/) {}
    void EndWeather() { weatherData_.WeatherType = ::WeatherType::WaitForEvent; }

private:
    void AtStart() override;

    WeatherData weatherData_;
};
