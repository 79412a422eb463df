// The generated world alone, or with the default village and city, through a camera that the setting "view" places:
// "x y z pitch yaw".

#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "game/world/block_world.h"
#include "game/world/environment/bare_world.h"

namespace {

class Tripod : public Component {
    void EachFrame() override {
        std::vector<float> view;
        for (const std::string& word : Split(Settings::GetText("view", "442 40 606 12 0"), ' ')) {
            view.push_back(ParseFloat(word));
        }
        object.SetPosition({view.at(0), view.at(1), view.at(2)});
        object.SetEuler({view.at(3), view.at(4), 0});
    }
};

void BuildLandscape(Object& stage) {
    Object& eye = stage.AddChild("Eye");
    eye.tag = Camera::kMainTag;
    eye.Add<Camera>();
    eye.Add<Tripod>();
    CreateBareWorld();
    BlockWorld::initialized = true;  // lets scripts use their words for the block world
}

void BuildTown(Object& stage) {
    VantrelEnvironment::GenerateDefaultMap();
    BuildLandscape(stage);
}

const SceneRegistration kLandscape("Landscape", BuildLandscape);
const SceneRegistration kTown("Town", BuildTown);

}  // namespace
