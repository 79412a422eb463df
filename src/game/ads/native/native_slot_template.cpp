#include "game/ads/native/native_slot_template.h"

#include "engine/physics/collider.h"
#include "engine/ui/ui.h"
#include "game/ads/native/ads_native_object.h"

namespace {

constexpr float kPadding = 12;

struct Shape {
    Vec2 slot;
    float pictureHeight;
};

constexpr Shape kHorizontal{{304, 280}, 129};
constexpr Shape kVertical{{232, 392}, 237};

void BuildPicture(ui::Parent column, AdsNativeObject& view, float height) {
    auto picture = ui::Icon(column, "Content").Stretch().Height(height);
    view.contentImg = picture;
    view.adChoicesLogoImg = ui::Icon(picture, "Choices", {}, 24).At(ui::TopRight, 4, 4);
}

void BuildCaption(ui::Parent column, AdsNativeObject& view) {
    auto row = ui::Row(column, {.gap = 8}).Stretch().Height(72);
    view.iconImg = ui::Icon(row, "Icon", {}, 56);
    auto texts = ui::Box(row, "Texts").Height(72).Grow();
    // Tall enough for its letters to grow back to a readable size on a small screen.
    view.headlineTxt = ui::Label(texts, "Headline", theme::Body.Sized(22).Aligned(ui::Left)).Along(ui::Top, 28);
    // A network's text may run long: what two lines cannot hold is left out, and on a small screen what one line
    // cannot, so that the letters keep a readable size. An ellipsis says that it goes on.
    auto body = ui::Box(texts, "BodyLines").Along(ui::Bottom, 44);
    view.bodyTxt = ui::Label(body, "Body", theme::Hint.Sized(18).Aligned(ui::TopLeft)).Fill();
    view.bodyTxt->SetSmallestScale(1);
    view.bodyTxt->SetCutsLines(true);
    view.headlineTxt->SetReadsTags(false);
    view.bodyTxt->SetReadsTags(false);
}

// The whole card is the button; this only looks like one.
void BuildCallToAction(ui::Parent column, AdsNativeObject& view) {
    auto plate = ui::Picture(column, "Action", theme::Neutral.sprite).Stretch().Height(44);
    view.callActionTxt = ui::Label(plate, "Text", theme::SmallOutlined, "Install").Fill({0, theme::Neutral.lip, 0, 0});
}

}  // namespace

ui::Built<AdsNativeWrapper> NativeAdSlot(ui::Parent parent, E_PlacementNative placement, MyAdNativeOrient orientation) {
    const Shape& shape = orientation == MyAdNativeOrient::Horizontal ? kHorizontal : kVertical;
    Object& root = ui::Box(parent, "NativeAd").Size(shape.slot.x, shape.slot.y);
    auto& slot = root.Add<AdsNativeWrapper>();
    slot.placement = placement;
    slot.AdOrientation = orientation;

    Object& card = ui::Panel(root, "View", theme::Card).Hidden();
    card.Add<ui::ButtonWidget>();
    card.Add<BoxCollider>().SetTrigger(true);
    auto& view = card.Add<AdsNativeObject>();
    slot.adNativeObject = view;

    auto column = ui::Column(card, {.gap = 4, .padding = kPadding});
    BuildPicture(column, view, shape.pictureHeight);
    BuildCaption(column, view);
    BuildCallToAction(column, view);
    ui::Badge(card, "Mark", "Ad", theme::Brick);
    return ui::Built(slot);
}
