// The scene in which the game is played: the application manager, which moves between the main menu and the modes.

#include "engine/scene/scene.h"

namespace {

void BuildMainScene(Object& /*stage*/) {
    // TODO: add ApplicationManager and the screens' canvas once they exist.
}

const SceneRegistration kScene("Main", BuildMainScene, 1);

}  // namespace
