// For the templates of blocks that have an object of their own. Such a template's root stands at the centre of its
// cell, and carries a Vantrel::Item and a collider:
//
//     prop_parts::AddBox(root, prop_parts::AddModel(root, "blocks/chair"));
//     root.Add<Vantrel::Item>();
#pragma once

#include <string_view>

#include "base/geometry.h"
#include "engine/physics/collider.h"

namespace prop_parts {

inline constexpr Vec3 kFloor{0, -0.5f, 0};

// Stands a box model on the cell's floor, merged into one child named "Model", and gives the room that it takes.
Bounds AddModel(Object& root, std::string_view path);
// The same with all of its nodes, for clips to move.
Bounds AddJointedModel(Object& root, std::string_view path);
// Also puts the root on the layer of such blocks.
BoxCollider& AddBox(Object& root, const Bounds& box);

}  // namespace prop_parts
