// The run's scene: the track, the hero, the boulder, the backgrounds, the sounds and the main camera.
#pragma once

#include <memory>

#include "base/ref.h"

class AudioGroup;
class Object;

namespace runner {

class GamePlayScript;
class RunHost;

// For use inside a template. All of it lies beneath the object that holds the result, so switching that object off
// hides the run's world and its camera. The sounds play into `effects`.
GamePlayScript& AddRun(Object& parent, std::shared_ptr<RunHost> host, const Ref<AudioGroup>& effects = {});

}  // namespace runner
