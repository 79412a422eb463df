/*
 * Brings each kind of picture to PNG bytes: the camera and render target forms take a screenshot
 * of the given size and pass it to the texture form, which encodes it for the byte form.
 */
#include "game/runner_platform/native_features_manager.h"

#include "engine/render/texture.h"
#include "game/runner_platform/utils/scene_utils.h"

namespace runner {

void NativeFeaturesManager::SocialShare(const ShareOptions& options, const Ref<Texture>& imageToShare) {
    // A null image becomes empty bytes.
    SocialShare(imageToShare ? imageToShare->Pixels().EncodePng() : "", options);
}

void NativeFeaturesManager::SocialShare(const ShareOptions& options, const Ref<Camera>& cameraToScreenShot, Int2 size) {
    SocialShare(options, ZentavoUtils::ScreenShotCamera(size.x, size.y, cameraToScreenShot));
}

void NativeFeaturesManager::SocialShare(const ShareOptions& options, const Ref<RenderTarget>& rt, Int2 size) {
    SocialShare(options, ZentavoUtils::ScreenShotRenderer(size.x, size.y, rt));
}

}  // namespace runner
