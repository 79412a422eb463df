// The root of a piece of interface. It covers the screen, and draws the graphics beneath it in sibling order, parents
// first. A canvas inside another is an ordinary element that can be given an order of its own, or be disabled to hide
// what it holds.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/element.h"

class Camera;

namespace ui {

class Sheet;

class Canvas : public ElementComponent {
public:
    static constexpr Vec2 kLandscape{1280, 720};
    static constexpr Vec2 kPortrait{720, 1280};
    // The least room for a canvas of dialogs, which shrink by themselves to stay on the screen: see LeastSize.
    static constexpr Vec2 kLeastForDialogs{960, 640};

    Canvas();
    ~Canvas() override;

    // A higher order is drawn later and hit first.
    int Order() const { return order_; }
    void SetOrder(int order);
    // For an inner canvas: whether its own order counts, which also frees it from the masks above. Off at first.
    bool OverridesOrder() const { return overridesOrder_; }
    void SetOverridesOrder(bool overrides);

    // The size that the layout is designed for.
    Vec2 ReferenceSize() const { return referenceSize_; }
    void SetReferenceSize(Vec2 size);
    // 0 keeps the reference width, 1 keeps the height, and values between blend the two. Without a weight, as at first,
    // the canvas is never smaller than the reference size either way.
    std::optional<float> Match() const { return match_; }
    void SetMatch(std::optional<float> weight);
    // The least room that the layout still fits in. On a screen with fewer pixels than the reference size, such as a
    // small desktop window, the canvas keeps its text at its designed size in pixels by giving the layout less room,
    // down to this. At first it is the reference size.
    Vec2 LeastSize() const { return leastSize_.value_or(referenceSize_); }
    void SetLeastSize(Vec2 size);
    // Pixels to a unit.
    float ScaleFactor() const;

    // With a camera, the canvas stands in the world in front of it, is drawn right after it, and shows only while it is
    // enabled. Without one it lies over all cameras.
    Ref<Camera> GetCamera() const { return camera_; }
    void SetCamera(Ref<Camera> camera);
    float PlaneDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance);

    bool IsRoot() const { return element.Root() == this; }
    // From the world to pixels, before the division by w.
    Mat4 WorldToScreenMatrix() const;

    // The root canvases that show, in the order in which they were made.
    static std::vector<Canvas*> Showing();

    // A strip along the top or the bottom of the screen that the device draws over the game, such as a banner, for as
    // long as this lives. Dialogs keep clear of it. A strip of the game's own, such as the balances along the top of a
    // screen, is `soft`: dialogs move off it as far as the screen has room, and shrink for it only down to `leastFit`
    // of the size that they have without it.
    class EdgeCover {
    public:
        explicit EdgeCover(bool soft = false, float leastFit = 1);
        ~EdgeCover();
        EdgeCover(const EdgeCover&) = delete;
        EdgeCover& operator=(const EdgeCover&) = delete;
        // In pixels, from each edge.
        void Set(float top, float bottom);

    private:
        friend class Canvas;
        bool soft_;
        float leastFit_;
        float top_ = 0, bottom_ = 0;
    };
    struct Edges {
        float top = 0, bottom = 0;
        float leastFit = 1;  // of the deepest soft cover at the top
    };
    // In pixels, the deepest of the covers on each edge: of the device's, or with `soft` of all.
    static Edges CoveredEdges(bool soft = false);
    // For drawing and hit tests.
    Sheet& GetSheet() { return *sheet_; }

protected:
    void AtEnable() override;

private:
    friend void UpdateLayouts();

    static void CoverScreenWithAll();
    void CoverScreen();
    Rect PixelRect() const;

    std::unique_ptr<Sheet> sheet_;
    Ref<Camera> camera_;
    Vec2 referenceSize_ = kLandscape;
    std::optional<float> match_;
    std::optional<Vec2> leastSize_;
    float planeDistance_ = 10;
    int order_ = 0;
    bool overridesOrder_ = false;
    bool coversScreen_ = false;
};

}  // namespace ui
