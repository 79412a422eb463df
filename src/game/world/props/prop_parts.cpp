/*
 * Hangs box models under a template's root, half a cell down, and reports their bounds in the
 * root's space, ready for AddBox.
 */
#include "game/world/props/prop_parts.h"

#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "game/world/world_layers.h"

namespace prop_parts {
namespace {

// Moves the bounds as the child is moved: a model from y 0 to 1 takes up -0.5 to 0.5 round the
// cell's centre.
Bounds RoomOf(const Model& model) { return {model.RestBounds().min + kFloor, model.RestBounds().max + kFloor}; }

}  // namespace

Bounds AddModel(Object& root, std::string_view path) {
    const Ref<Model> model = Model::Load(path);
    model->AddMergedTo(root.AddChild("Model", kFloor));
    return RoomOf(*model);
}

Bounds AddJointedModel(Object& root, std::string_view path) {
    const Ref<Model> model = Model::Load(path);
    model->BuildInto(root.AddChild("Model", kFloor));
    return RoomOf(*model);
}

BoxCollider& AddBox(Object& root, const Bounds& box) {
    root.SetLayer(world_layer::kCustomGround);
    return root.Add<BoxCollider>(box.Size(), box.Center());
}

}  // namespace prop_parts
