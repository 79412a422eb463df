/*
 * Builds the objects behind the village's houses: the manager with its parsed list, the pooled
 * marker, the preview popup and the HUD panel. The builders create the parts and store references
 * to them in the components, whose Initialized methods later fill in a particular house. Colours,
 * texts and visibility that depend on ownership are therefore left open here.
 */
#include <tuple>

#include "engine/kits/template_pool.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "engine/ui/text/world_text.h"
#include "game/startup/pages/page_template.h"
#include "game/village/houses/house_point.h"
#include "game/village/houses/ui_buy_house.h"
#include "game/village/houses/ui_preview_house.h"
#include "game/village/views/amount.h"
#include "game/village/views/showcase.h"
#include "game/village/views/world_stage.h"

namespace {

void BuildManager(Object& root) {
    auto& manager = root.Add<HouseManager>();
    // The same constant registers the pooled marker below, so the manager and the pool agree on
    // the name.
    manager.poolName = HousePoint::kTemplate;
    manager.allItems = HouseManager::ParseHouses(Resources::Text("world/houses").value());
    manager.radius = 44;
}

// A disc and a column of light, under a little house and the name. The player is answered on the disc, which reaches
// as far round the thin post in its middle as the player's search does.
void BuildMarker(Object& root) {
    constexpr float kPost = 0.1f;
    auto& marker = root.Add<HousePoint>();
    marker.activeColors = {theme::Gold, Color::Hex(0x6FE05A)};
    root.SetLayer("BreakableObject");
    root.Add<BoxCollider>(Vec3(kPost, 2, kPost), kUp).SetTrigger(true);

    // The disc is 2 * 1.25 + 0.1 = 2.6 wide, so its edge lies 1.3 from the middle: the reach of
    // 1.25 beyond the post's half width of 0.05.
    constexpr float kDisc = 2 * HousePoint::kReach + kPost, kColumn = 1.6f;
    for (const auto& [height, alpha, width] : {std::tuple(0.08f, 0.85f, kDisc), std::tuple(1.1f, 0.22f, kColumn)}) {
        Object& light = root.AddChild("Light", {0, height / 2, 0});
        light.SetLocalScale({width, height, width});
        // White, with only the alpha fixed here; the hue comes from the tint that
        // HousePoint::Initialized writes to the renderers collected below.
        const auto glow =
            Material::Create({.shader = "unlit", .pass = Pass::Transparent, .color = kWhite.WithAlpha(alpha)});
        marker.renderers.emplace_back(light.Add<MeshRenderer>(Primitives::Cylinder(), glow));
    }

    auto& sign = root.AddChild("Sign", {0, 2.3f, 0}).Add<SpriteRenderer>();
    sign.sprite = theme::GetSprite("house");
    sign.facesCamera = true;
    marker.nameTxt = root.AddChild("Name", {0, 3, 0}).Add<ui::WorldText>(theme::Outlined.Sized(0.4f));
    marker.nameTxt->facesCamera = true;
}

void BuildPreview(Object& root) {
    auto& popup = AddPopup<UIPreviewHouse>(root, {.backdrop = false, .springs = false});
    // The camera comes first because the confetti is built on it. The confetti stays off until a
    // purchase switches it on.
    popup.viewCamera = WorldStage::AddCamera(WorldStage::AddTo(root), "HouseCamera");
    popup.confetti = AddConfetti(*popup.viewCamera);
    popup.confetti->SetActive(false);

    const Showcase page = BuildShowcase(popup);
    popup.nameTxt = page.title;
    // The label and the buy button share the footer; UIPreviewHouse::Initialized shows one and
    // hides the other.
    popup.areText = ui::Label(page.footer, "Owned", theme::Heading, "🏠 This is your area").Height(68);
    auto buy = ui::Button(page.footer, "Buy", {.text = "Buy"}).Width(320).OnClick(&popup, &UIPreviewHouse::OnClickBuy);
    popup.buyBtn = buy;
    popup.priceIcon = ui::Icon(buy, "Currency", "coin", 36);
    popup.priceTxt = ui::Label(buy, "Price", theme::Outlined);
}

const TemplateRegistration kManager(std::string(HouseManager::kTemplate), BuildManager);
const PooledTemplate kMarker(PoolId::Item, HousePoint::kTemplate, BuildMarker);
const PopupRegistration<UIPreviewHouse> kPreview("Popup/UIPreviewHouse", BuildPreview);

}  // namespace

UIBuyHouse& UIBuyHouse::AddTo(Object& hud) {
    auto button = ui::Button(hud, "BuyHouse", {.look = theme::Plain}).Size(432, 96).Hidden();
    // The component sits on the button's own object, so the button has to exist before its click
    // can be bound to the panel.
    auto& panel = button.GetObject().Add<UIBuyHouse>();
    button.OnClick(&panel, &UIBuyHouse::OnClickView);

    ui::Icon(button, "House", "house", 56);
    auto texts = ui::Column(button, {.gap = 0}).Named("Texts");
    panel.nameTxt = ui::Label(texts, "Name", theme::Heading.Sized(28));
    panel.descTxt = ui::Label(texts, "Description", theme::Small);
    ui::Icon(button, "View", "chevron_right", 40);
    return panel;
}
