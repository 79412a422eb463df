// Plain panels that stand for ads while a scene is laid out without any network.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/ads/ad_state.h"

class LoadingAdsCtr;

struct FullEditorCtr : Component {
    Ref<ui::ButtonWidget> bt;
    Ref<ui::Image> img;
    Ref<ui::Text> txt;
};

struct GiftEditorCtr : Component {
    Ref<ui::Text> txt;
};

struct MediationCf : Component {};
struct MaxMediationCf : Component {};

class AdsEditorCtr : public Component {
public:
    static constexpr bool isFullEditorLoaded = false, isFullEditorLoading = false;
    static constexpr bool isGiftEditorLoaded = false, isGiftEditorLoading = false;

    Ref<Object> adsEditor;
    Ref<FullEditorCtr> fullEditor;
    Ref<GiftEditorCtr> giftEditor;
    Ref<LoadingAdsCtr> loadingAdsCtr;
    Ref<ui::Element> rectEditor;

    void loadFullEditor() {}
    void loadGiftEditor() {}
    void showFullEditor() { ShowPanel(true); }
    void showGiftEditor() { ShowPanel(false); }
    // The offsets are fractions of the screen. The size is always the standard one.
    void showRect(AD_BANNER_POS location, float dxCenter, float dyVertical);
    void hideRect();

private:
    void ShowPanel(bool isFull);
};
