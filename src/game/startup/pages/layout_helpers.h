// Small components for templates to carry.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Sprite;
class SpriteRenderer;
namespace platform {
class JavaProxy;
}

// Makes its panel end at the top of the screen's safe area.
class CanvasPropertyOverrider : public Component {
public:
    static inline int navigationBarHeight = 0;  // pixels; a window has none
    bool isSafeCanvas = true;

    void UpdateCanvasProperty();
    static Rect offset() { return {{0, 0}, {0, navigationBarHeight}}; }

    // Asks the device.
    static void GetNavigationBarHeight();
    // Takes the place of a target that has not run yet.
    void RunOnAndroidUiThread(Action target);

private:
    void AtStart() override { UpdateCanvasProperty(); }

    std::shared_ptr<platform::JavaProxy> runnable_;
};

// Arranges the layout on its object anew, a while after it has been shown.
class RefreshLayoutGroup : public Component {
public:
    bool refreshOnEnable = false;
    float delay = 0;

private:
    void AtEnable() override;
    Routine Refresh();
};

// Switches the sprite renderer or the image on its object between sprites.
class ImageChange : public Component {
public:
    std::vector<Ref<Sprite>> listSprite;
    std::function<void(int index)> changeCallBack;
    // Those of its own object, unless the template sets them.
    Ref<SpriteRenderer> mSpriteRenderer;
    Ref<ui::Image> tmp;

    // An index past the end stands for the last sprite.
    void ChangeImage(int index);
    void ChangeImageUI(int ind);
    // These reach the children too.
    void ChangeAll(int index, bool UI = false);
    void SetColorAll(Color color);
    void SetDefautColor() { SetColorAll(kWhite); }

    // Blinks between the first two sprites, beginning with the second or the first.
    void FadeIn() { Blink(1); }
    void FadeOut() { Blink(0); }
    void StopFade() { CancelCalls(); }

private:
    void AtCreation() override;
    int Held(int index) const;
    void Blink(int index);
};

// Shows the smoothed frame time over everything else.
class FPSController : public Component {
public:
    // Shares of the screen, from its top left.
    float xShow = 0;
    float yShow = 0.5f;

private:
    void AtCreation() override;
    void EachFrame() override;

    Ref<ui::Text> label_;
    float deltaTime_ = 0;
};
