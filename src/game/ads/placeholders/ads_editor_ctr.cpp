#include "game/ads/placeholders/ads_editor_ctr.h"

#include "engine/render/display.h"
#include "engine/ui/element.h"

namespace {

constexpr Vec2 kRectInDp{300, 250};
constexpr float kDpiOfOneDp = 160;
constexpr float kEnlargement = 1.5f;

}  // namespace

void AdsEditorCtr::ShowPanel(bool isFull) {
    adsEditor->SetActive(true);
    fullEditor->object.SetActive(isFull);
    giftEditor->object.SetActive(!isFull);
}

void AdsEditorCtr::showRect(AD_BANNER_POS location, float dxCenter, float dyVertical) {
    adsEditor->SetActive(true);
    rectEditor->object.SetActive(true);
    // Pivot and anchor share this point, so the panel lies against that edge. Any location but TOP
    // gives 0.
    const Vec2 edge{0.5f, location == AD_BANNER_POS::TOP ? 1 : 0};
    rectEditor->SetPivot(edge);
    rectEditor->SetAnchor(edge);
    // At 320 dpi the factor is 320 * 1.5 / 160 = 3, so 300 by 250 becomes 900 by 750.
    rectEditor->SetSize(kRectInDp * (Display::Dpi() * kEnlargement / kDpiOfOneDp));
    rectEditor->SetOffset(Vec2(Display::Size()) * Vec2(dxCenter, dyVertical));
}

void AdsEditorCtr::hideRect() { rectEditor->object.SetActive(false); }
