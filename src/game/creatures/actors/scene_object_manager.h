// A stock of ready-made creatures. Each child of the manager is a SceneObjectItem named after a template, and a copy
// belongs to the stock for as long as it is a child of its item.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/template.h"
#include "game/startup/util/singletons.h"

class Material;

class SceneObjectItem : public Component {
public:
    int count = 0;  // copies made beforehand
    Template go;
    Ref<Material> repMaterial;  // when set, replaces that of each copy's first renderer

    void LoadGo();
    // One more copy, parked and inactive.
    Object& Spawn();
};

class SceneObjectManager : public SingletonScript<SceneObjectManager> {
public:
    static constexpr Vec3 kParking{-10000, -10000, -10000};

    // For the manager's template.
    SceneObjectItem& AddItem(const std::string& name, Template source, int count);

    void LoadSceneObjects();
    // An active copy, or none for an unknown name. Give it another parent, or it is handed out again.
    Ref<Object> Obtain(std::string_view name);
    // Parks the copy under the item of its name. Anything else is left alone.
    void Release(const Ref<Object>& go);

private:
    void AtCreation() override;
};
