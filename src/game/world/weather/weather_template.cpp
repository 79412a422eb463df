/*
 * Registers the weather template: a WeatherController at the root, with a holder each for rain and
 * snow. A holder carries the controller and its Precipitation, and the emitter is a child that
 * stays inactive until Show.
 */
#include "engine/render/particle_presets.h"
#include "engine/scene/object.h"
#include "game/world/weather/weather.h"

namespace {

template <class Controller>
void AddPrecipitation(Object& root, std::string name, ParticleSettings settings) {
    Object& holder = root.AddChild(std::move(name));
    Object& emitter = holder.AddChild("Emitter");
    emitter.SetLocalEuler({180, 0, 0});
    emitter.SetActive(false);
    // Without gravity, the start speed that Precipitation sets carries the particles.
    settings.gravity = 0;
    settings.cone = 4;
    emitter.Add<ParticleSystem>(std::move(settings));
    // The right side of an assignment is evaluated first, so Precipitation is added before the
    // controller that refers to it.
    holder.Add<Controller>().Precipitation = holder.Add<Precipitation>();
}

void BuildWeather(Object& root) {
    root.Add<WeatherController>();
    AddPrecipitation<RainController>(root, "Rain", ParticlePresets::Rain());
    AddPrecipitation<SnowController>(root, "Snow", ParticlePresets::Snow());
}

const TemplateRegistration kWeather(WeatherController::kTemplate, BuildWeather);

}  // namespace
