// The runner's helpers for objects, pictures and small animations.
#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "engine/scene/scene.h"
#include "engine/ui/fwd.h"

class Camera;
class RenderTarget;
class Texture;

namespace runner::ZentavoUtils {

// ---- Pictures. Each is empty, with a warning, when its source is.

Ref<Texture> ScreenShotCamera(int width, int height, const Ref<Camera>& targetCamera);
Ref<Texture> ScreenShotRenderer(int width, int height, const Ref<RenderTarget>& renderTexture);
void OverrideCameraObject(const Ref<Object>& camera);

// ---- Objects

// Throws when there is no such child, naming the component that was wanted from it.
Object& RequireChild(const Ref<Object>& root, std::string_view path, const std::type_info& wanted);

template <class T>
Ref<T> FindComponent(const Ref<Object>& root, std::string_view path) {
    return RequireChild(root, path, typeid(T)).template Get<T>();
}

template <class T>
Ref<T> FindComponent(std::string_view path) {
    return Scene::Find(path)->Get<T>();
}

inline Object& InstantiateTemplate(std::string_view pathInResources) { return Instantiate(pathInResources); }
// The position and rotation are local.
Object& InstantiateTemplate(std::string_view pathInResources, Object& parent, Vec3 pos, Quat rot = {});

void KeepSizeButChangeParent(Object& toChange, Object& newParent, std::optional<Vec3> position = {});
// The object and its children, and on request all beneath them.
void SetLayerOfGo(Layer newLayer, Object& trans, bool changeLayerOfAllchildren);
inline void SetLayerRecursively(Object& obj, Layer newLayer) { obj.SetLayerOfAll(newLayer); }
void StopParticles(const Ref<Object>& go);

// ---- The interface

// False when there is no object named "EventSystem".
bool SetEventActive(bool active);
void SetInputEventsEnables(Object& target, bool state);
// All languages use the one font.
inline void SwitchToLocalFont(ui::Text&) {}
// Stacks the items from the top, and centres them in the room between header and footer.
void AutoVerticalLayout(float totalHeight, float menuHeaderHeight, float menuFooterHeight,
                        std::span<const Ref<ui::Element>> toPlace, float maxMargin);

// ---- Animations

void KillAllTweens(const Owner& target, bool completeTweenBeforeKill);
// Returns the seconds until it is over.
float BumpAnim(Object& target, float delay);
// `vertical` shakes along x, and `horizontal` along y.
void ShakeAnim(Object& target, float amplitude, bool vertical, bool horizontal);

}  // namespace runner::ZentavoUtils
