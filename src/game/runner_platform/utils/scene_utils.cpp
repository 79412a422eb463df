/*
 * Takes pictures through cameras and render targets, finds and places objects in the scene tree,
 * switches input on and off, and plays two short animations. BumpAnim and ShakeAnim only start
 * their tweens and return; the movement happens afterwards. Missing objects are met differently:
 * RequireChild throws, the picture functions warn and return nothing, and StopParticles does
 * nothing.
 */
#include "game/runner_platform/utils/scene_utils.h"

#include <cxxabi.h>

#include "base/log.h"
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_target.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui.h"

namespace runner::ZentavoUtils {
namespace {

constexpr float kBumpScale = 1.5f, kBumpOutSeconds = 0.05f, kBumpBackSeconds = 0.1f;
constexpr float kShakeSeconds = 0.1f;

Ref<Object> cameraOverride;

std::string TypeName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence the free, and gives null for a name it cannot
    // read; the raw name serves then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

}  // namespace

Ref<Texture> ScreenShotCamera(int width, int height, const Ref<Camera>& targetCamera) {
    if (!targetCamera) {
        Log::Warning("Camera is null in Utils.ScreenShotCamera");
        return nullptr;
    }
    targetCamera->target = RenderTarget::Create({width, height});
    targetCamera->Render();
    // Takes the target back in the same step, which leaves the camera with none, whatever it drew
    // into before.
    return ScreenShotRenderer(width, height, std::exchange(targetCamera->target, nullptr));
}

Ref<Texture> ScreenShotRenderer(int width, int height, const Ref<RenderTarget>& renderTexture) {
    if (!renderTexture) {
        Log::Warning("Render texture is null in Utils.ScreenShotRenderer");
        return nullptr;
    }
    Bitmap picture({width, height});
    picture.Paste(renderTexture->Read(), {0, 0});
    return Texture::Create(std::move(picture));
}

void OverrideCameraObject(const Ref<Object>& camera) { cameraOverride = camera; }

Object& RequireChild(const Ref<Object>& root, std::string_view path, const std::type_info& wanted) {
    // Checks only that the child exists; the wanted type goes into the message, and FindComponent
    // does the typed lookup.
    if (const Ref<Object> child = root ? root->FindChild(path) : nullptr) return *child;
    throw std::invalid_argument(
        Concat("Cannot find component ", TypeName(wanted), " ", path, " under ", root ? root->name : "null"));
}

Object& InstantiateTemplate(std::string_view pathInResources, Object& parent, Vec3 pos, Quat rot) {
    Object& instance = Instantiate(pathInResources, {.parent = parent});
    instance.SetLocalPosition(pos);
    instance.SetLocalRotation(rot);
    return instance;
}

void KeepSizeButChangeParent(Object& toChange, Object& newParent, std::optional<Vec3> position) {
    // The local numbers are kept, not the place in the scene, and the scale becomes 1, so the size
    // follows the new parent.
    toChange.SetParent(newParent, Keep::LocalPose);
    toChange.SetLocalScale(1);
    if (position) toChange.SetLocalPosition(*position);
}

void SetLayerOfGo(Layer newLayer, Object& trans, bool changeLayerOfAllchildren) {
    if (changeLayerOfAllchildren) return trans.SetLayerOfAll(newLayer);
    trans.SetLayer(newLayer);
    for (Object* child : trans.ChildView()) child->SetLayer(newLayer);
}

void StopParticles(const Ref<Object>& go) {
    if (!go || !go->IsActive()) return;
    for (const auto& particles : go->GetAllInChildren<ParticleSystem>()) particles->Stop();
}

bool SetEventActive(bool active) {
    // Remembered, since an inactive object cannot be found again.
    static Ref<Object> eventSystem;
    if (!eventSystem) eventSystem = Scene::Find("EventSystem");
    if (eventSystem) eventSystem->SetActive(active);
    return static_cast<bool>(eventSystem);
}

void SetInputEventsEnables(Object& target, bool state) {
    // Inactive widgets are included, so that a hidden one already has the right state when it is
    // shown.
    for (const auto& button : target.GetAllInChildren<ui::ButtonWidget>(Inactive::Include)) button->SetEnabled(state);
    for (const auto& events : target.GetAllInChildren<ui::PointerEvents>(Inactive::Include)) events->SetEnabled(state);
}

void AutoVerticalLayout(float totalHeight, float menuHeaderHeight, float menuFooterHeight,
                        std::span<const Ref<ui::Element>> toPlace, float maxMargin) {
    float spare = totalHeight - menuHeaderHeight - menuFooterHeight;
    for (const auto& item : toPlace) spare -= item->Height();
    const float gaps = static_cast<float>(toPlace.size()) - 1;
    // Two items of 200 in a height of 1000, with header and footer of 100 each and a maxMargin of
    // 50, leave 400 spare and get a margin of 50. The first top is 400 - 175 = 225, so the centres
    // lie at 125 and -125. Items too tall for the room get a negative margin and overlap; a single
    // item has no gaps to divide by.
    const float margin = gaps > 0 ? std::min(spare / gaps, maxMargin) : 0;
    float top = totalHeight / 2 - menuHeaderHeight - std::max(spare - margin * gaps, 0.0f) / 2;
    for (const auto& item : toPlace) {
        item->object.SetLocalPosition({0, top - item->Height() / 2, 0});
        top -= item->Height() + margin;
    }
}

void KillAllTweens(const Owner& target, bool completeTweenBeforeKill) {
    if (completeTweenBeforeKill) return Tweens::CompleteAndKill(target);
    Tweens::Kill(target);
}

float BumpAnim(Object& target, float delay) {
    TweenScale(target, kBumpScale, kBumpOutSeconds).WithDelay(delay);
    // Starts when the first tween ends. The scale goes to 1, not to what it was before the bump.
    TweenScale(target, 1, kBumpBackSeconds).WithEase(Ease::InQuad).WithDelay(delay + kBumpOutSeconds);
    return delay + kBumpOutSeconds + kBumpBackSeconds;
}

void ShakeAnim(Object& target, float amplitude, bool vertical, bool horizontal) {
    const Vec3 start = target.LocalPosition();
    const Vec3 swing{vertical ? amplitude : 0, horizontal ? amplitude : 0, 0};
    KillAllTweens(target, false);
    // With an amplitude of 10 along x, an object at 100 jumps to 90, bounces to 110 within 0.1
    // seconds and is then put back at 100.
    target.SetLocalPosition(start - swing);
    TweenLocalPosition(target, start + swing, kShakeSeconds).WithEase(Ease::OutBounce).OnComplete([&target, start] {
        target.SetLocalPosition(start);
    });
}

}  // namespace runner::ZentavoUtils
