// The first scene: the service managers, which live for the whole process, and the splash screen that loads the main
// scene.

#include "engine/scene/scene.h"

namespace {

void BuildStartUpScene(Object& /*stage*/) {
    // TODO: add the service managers once they exist.
}

const SceneRegistration kScene("StartUp", BuildStartUpScene, 0);

}  // namespace
