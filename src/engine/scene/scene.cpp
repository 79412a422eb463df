/*
 * Registers scenes by name, switches between them and searches the live objects. Load only notes a
 * request; AdvanceLoad later carries it out through LoadNow, once activation is allowed. LoadNow
 * destroys the roots that do not survive, builds the new scene below a temporary stage and then
 * turns the stage's children into roots. Searches by name or tag share one walk over active
 * objects.
 */
#include "engine/scene/scene.h"

#include <map>

#include "base/log.h"
#include "engine/scene/lifecycle.h"

namespace {

constexpr float kReadyProgress = 0.9f;

struct Entry {
    Scene::Builder build;
    int index;
};

// A static inside the function is built on first use, so registrations made during static
// initialization find the map ready in whatever order they run.
std::map<std::string, Entry, std::less<>>& Registry() {
    static std::map<std::string, Entry, std::less<>> registry;
    return registry;
}

const Entry& EntryOf(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) throw std::invalid_argument("no scene \"" + std::string(name) + "\"");
    return found->second;
}

std::string currentName;
std::string pendingName;
std::shared_ptr<SceneLoad> pendingLoad;

// Visits active objects, parents first, until the visitor returns true.
Object* FindActive(std::span<Object* const> objects, const std::function<bool(Object&)>& visitor) {
    for (Object* object : objects) {
        // An inactive object hides everything below it from the search.
        if (!object->IsActive()) continue;
        if (visitor(*object)) return object;
        if (Object* found = FindActive(object->ChildView(), visitor)) return found;
    }
    return nullptr;
}

bool PathEndsWith(const Object& object, std::string_view path) {
    if (!path.ends_with(object.name)) return false;
    // Matches from the end: for "Shop/Door", an object "Door" leaves "Shop/", and its parent must
    // then match "Shop". For "BigDoor" it leaves "Big", which has no slash at its end and fails.
    path.remove_suffix(object.name.size());
    if (path.empty()) return true;
    return path.back() == '/' && object.Parent() && PathEndsWith(*object.Parent(), path.substr(0, path.size() - 1));
}

}  // namespace

SceneRegistration::SceneRegistration(std::string name, Scene::Builder build, int index) {
    // emplace keeps the first entry when a name is registered twice.
    Registry().emplace(std::move(name), Entry{build, index});
}

std::string Scene::NameAt(int index) {
    for (const auto& [name, entry] : Registry()) {
        if (entry.index == index) return name;
    }
    throw std::invalid_argument("no scene with index " + std::to_string(index));
}

void Scene::LoadNow(std::string_view name) {
    // Looked up before anything is destroyed, so an unknown name throws and leaves the current
    // scene standing.
    const Builder build = EntryOf(name).build;
    std::vector<Object*> leaving = Object::Roots();
    std::erase_if(leaving, [](Object* root) { return root->survives_; });
    Lifecycle::DestroyNow(std::move(leaving));

    currentName = name;
    Object& stage = *new Object(currentName, nullptr, true);
    build(stage);
    // A copy, since detaching the children changes the stage's own list.
    const std::vector<Object*> roots = stage.children_;
    for (Object* root : roots) {
        root->Detach();
        root->Attach(nullptr);
    }
    // The stage is empty by now, so destroying it leaves the new roots alone. They are refreshed
    // only after all of them are in place.
    stage.DestroyNow();
    Lifecycle::Refresh(roots);
}

std::shared_ptr<SceneLoad> Scene::Load(std::string_view name) {
    // Called for its exception: an unknown name fails here, not in a later frame.
    EntryOf(name);
    pendingName = name;
    // A second request replaces a pending one, whose SceneLoad then never becomes done.
    pendingLoad = std::make_shared<SceneLoad>();
    return pendingLoad;
}

void Scene::AdvanceLoad() {
    if (!pendingLoad) return;
    pendingLoad->progress = kReadyProgress;
    if (!pendingLoad->allowActivation) return;
    *std::exchange(pendingLoad, nullptr) = {.isDone = true, .progress = 1};
    // Both pending values are emptied before the switch, so a Load requested by a hook during it
    // is kept for the next AdvanceLoad.
    LoadNow(std::exchange(pendingName, {}));
}

// Unlike LoadNow, this also destroys the roots that survive scene loads.
void Scene::Clear() {
    // A destruction hook may make a new root.
    while (!Object::Roots().empty()) Lifecycle::DestroyNow(Object::Roots());
    pendingLoad = nullptr;
    currentName.clear();
}

const std::string& Scene::CurrentName() { return currentName; }

std::vector<Ref<Object>> Scene::Roots() { return {Object::Roots().begin(), Object::Roots().end()}; }

Ref<Object> Scene::Find(std::string_view name) {
    return FindActive(Object::Roots(), [&](Object& object) { return PathEndsWith(object, name); });
}

std::vector<Ref<Object>> Scene::FindAllTagged(std::string_view tag) {
    std::vector<Ref<Object>> found;
    FindActive(Object::Roots(), [&](Object& object) {
        if (object.tag == tag) found.emplace_back(object);
        // Returning false keeps the walk going, so it gathers every match instead of stopping at
        // the first.
        return false;
    });
    return found;
}

std::vector<Component*> Scene::AllComponents(Inactive inactive) {
    std::vector<Component*> components;
    for (Object* root : Object::Roots()) {
        if (root->IsActive() || inactive == Inactive::Include) root->CollectBelow(inactive, components);
    }
    return components;
}

void Scene::Send(std::string_view objectName, std::string_view method, std::string text) {
    const Ref<Object> receiver = Find(objectName);
    if (receiver && receiver->Send(method, {.text = std::move(text)})) return;
    Log::Warning("nobody on \"" + std::string(objectName) + "\" listens for " + std::string(method));
}
