// The scene as a whole: searching it, and replacing it with another.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

// A scene that is being loaded. It replaces the current one at the start of a frame, once that is allowed.
struct SceneLoad {
    bool allowActivation = true;
    bool isDone = false;

    // Rests at 0.9 while activation is held.
    float progress = 0;
};

class Scene {
public:
    // The children that a builder gives `stage` become the scene's roots, and get their hooks together.
    using Builder = void (*)(Object& stage);

    // Destroys every root that does not survive scene loads, and builds the new scene. Not from within a frame.
    static void LoadNow(std::string_view name);
    static void LoadNow(int index) { LoadNow(NameAt(index)); }
    static std::shared_ptr<SceneLoad> Load(std::string_view name);
    static std::shared_ptr<SceneLoad> Load(int index) { return Load(NameAt(index)); }
    static const std::string& CurrentName();

    static std::vector<Ref<Object>> Roots();
    // The first active object of this name, which may be "Parent/Name".
    static Ref<Object> Find(std::string_view name);
    // Every active object with this tag.
    static std::vector<Ref<Object>> FindAllTagged(std::string_view tag);

    // These walk the whole scene: keep the result.
    template <class T>
    static Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
        const std::vector<Ref<T>> all = FindComponents<T>(inactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    static std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
        return Object::RefsTo<T>(AllComponents(inactive));
    }

    // Delivers the text to the active object of that name; logs a warning when nobody listens.
    static void Send(std::string_view objectName, std::string_view method, std::string text);

private:
    friend class Frame;

    static std::string NameAt(int index);
    static std::vector<Component*> AllComponents(Inactive inactive);
    static void AdvanceLoad();
    static void Clear();
};

class SceneRegistration {
public:
    // A scene without an index is loaded by its name only.
    SceneRegistration(std::string name, Scene::Builder build, int index = -1);
};
