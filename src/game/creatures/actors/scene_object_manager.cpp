/*
 * Keeps creatures for reuse instead of making and destroying them. A copy's parent tells its
 * state: Obtain offers the first child of the named item, or has the item spawn one, and Release
 * finds that item again through the copy's name, so a copy must keep its name while it is out.
 */
#include "game/creatures/actors/scene_object_manager.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"

namespace {

void Park(Object& copy, Object& item) {
    copy.SetParent(item);
    copy.SetRotation({});
    copy.SetPosition(SceneObjectManager::kParking);
    copy.SetActive(false);
}

}  // namespace

void SceneObjectItem::LoadGo() {
    for (int made = 0; made < count; ++made) Spawn();
}

Object& SceneObjectItem::Spawn() {
    Object& copy = go.Instantiate({.parent = object, .name = object.name});
    if (const auto renderer = copy.GetInChildren<MeshRenderer>(); renderer && repMaterial) {
        renderer->SetMaterial(repMaterial);
    }
    Park(copy, object);
    return copy;
}

SceneObjectItem& SceneObjectManager::AddItem(const std::string& name, Template source, int count) {
    auto& item = object.AddChild(name).Add<SceneObjectItem>();
    item.go = std::move(source);
    item.count = count;
    return item;
}

void SceneObjectManager::AtCreation() {
    SingletonScript::AtCreation();
    LoadSceneObjects();
}

void SceneObjectManager::LoadSceneObjects() {
    for (const auto& item : object.GetAllInChildren<SceneObjectItem>()) item->LoadGo();
}

Ref<Object> SceneObjectManager::Obtain(std::string_view name) {
    const Ref<Object> item = object.FindChild(name);
    if (!item) return nullptr;
    // Parked copies are used before a new one is made, so an item's count is a head start and not
    // a limit.
    Object& copy = item->ChildCount() > 0 ? item->Child(0) : item->Get<SceneObjectItem>()->Spawn();
    copy.SetActive(true);
    return copy;
}

void SceneObjectManager::Release(const Ref<Object>& go) {
    if (!go) return;
    if (const Ref<Object> item = object.FindChild(go->name)) Park(*go, *item);
}
