// Each time a figure appears, it gets the head, the body and the legs of three models drawn by chance.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class MeshRenderer;
class Model;

class SkinNpc : public Component {
public:
    // Set by the template. A renderer shows the node that has its object's name.
    std::vector<Ref<MeshRenderer>> body, head, leg;
    std::vector<Ref<Model>> bodys, heads, legs;

private:
    void AtEnable() override;
};
