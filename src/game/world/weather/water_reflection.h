// Two effects over the whole view: a ripple, as if the world were seen through water, and a fade to black.
#pragma once

#include "engine/scene/component.h"

class Camera;
class MeshRenderer;
class RenderTarget;

class WaterReflection : public Component {
public:
    // Set by the template.
    Ref<Camera> refractionCamera;
    Ref<MeshRenderer> waterRenderer;
    Ref<MeshRenderer> blackPanel;

    // Exists while the component is enabled.
    Ref<RenderTarget> refractionTexture;

    // Gives a camera the effects, on a new child that starts inactive. They show while that child is active.
    static WaterReflection& AddTo(Camera& camera);

    // The strength of the ripple.
    void FadeTo(float startValue, float endValue, float duration);
    // The opacity of the black panel.
    void FadeBlackPanel(float startValue, float endValue, float duration);

private:
    void AtEnable() override;
    void AtDisable() override;
    void AfterFrame() override;
};
