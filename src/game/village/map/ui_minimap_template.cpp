#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "game/creatures/player/game_joystick.h"
#include "game/startup/pages/page_template.h"
#include "game/village/map/map_touch.h"
#include "game/village/map/ui_minimap.h"
#include "game/village/views/world_stage.h"

namespace {

// Degrees from straight down, towards +z.
constexpr float kTilt = 24;

// Half the height of the first view, in blocks, on the 16:9 screen that the interface is drawn for. A narrower screen
// opens the map as far out as the zoom allows towards the same width, so that the city stays in the first view.
constexpr float kDesignedView = 45;
constexpr float kDesignedAspect = 16.0f / 9;

float FirstView() {
    const float widening = std::max(1.0f, kDesignedAspect / Display::Aspect());
    return std::min(kDesignedView * widening, MapTouch::maxDist);
}

void BuildStage(MapTouch& touch, Object& stage) {
    Camera& camera = WorldStage::AddCamera(stage, "MapCamera");
    camera.orthographic = true;
    camera.nearPlane = -60;  // the tallest towers reach above it
    camera.showsFog = false;
    camera.backdrop = Backdrop::Color;
    camera.backgroundColor = Color::Hex(0x2F4A5E);
    camera.object.SetLocalEuler({90 - kTilt, 0, 0});
    touch.mapCamera = camera;
    touch.cameraOffset = {180, 360 - 2 * kTilt};

    // A pin, from the marker down to the ground.
    touch.hint = stage.AddChild("MapHint");
    Object& pin = touch.hint->AddChild("Pin", {0, -5, 0});
    pin.SetLocalScale({0.5f, 10, 0.5f});
    pin.Add<MeshRenderer>(Primitives::Cube(), Material::Create({.shader = "unlit", .color = theme::Red}));
}

// Its position is the tip of its tail.
Ref<ui::Element> BuildBubble(UIMinimap& map, Object& root) {
    auto marker = ui::Box(root, "Bubble").Size(0);
    auto card =
        ui::Row(ui::On(ui::Panel(marker, "Card", theme::Card)), {.gap = 8, .padding = 12}).Pin(ui::Center, 0, 76);
    ui::Icon(marker, "Pin", "marker", 48).Tint(theme::Red).Pin(ui::Center, 0, 12);

    auto go = ui::Button(card, "Go", {.text = "GO!"}).Size(200, 60).OnClick(&map, &UIMinimap::Teleport);
    ui::Icon(go, "Coin", "coin", 34);
    map.costLabel = go->label;
    ui::IconButton(card, "Dismiss", {.icon = "close", .look = theme::Danger})
        .Size(60)
        .OnClick(&map, &UIMinimap::HideBubble);
    return marker.Hidden();
}

Ref<ui::Element> BuildPlayerMarker(Object& root) {
    auto marker = ui::Box(root, "You").Size(0);
    ui::Icon(marker, "Disc", "round_blue", 52);
    ui::Icon(marker, "Figure", "person", 36).Pin(ui::Center, 0, 3);
    return marker;
}

void BuildMap(Object& root) {
    auto& map = AddScreen<UIMinimap>(root, Cache::UntilRelease);
    Object& surface = ui::TouchArea(root, "Surface");
    surface.Add<ui::PinchOnWheel>();
    auto& touch = surface.Add<MapTouch>();
    touch.viewDistance = FirstView();
    touch.speed = {0.125f, -0.135f};
    BuildStage(touch, WorldStage::AddTo(root));
    map.mapTouch = touch;

    map.joystick = Joystick(root, "Joystick", {.rest = {136, 136}, .showsAtRest = false}).At(ui::BottomLeft).Size(272);
    touch.playerUI = BuildPlayerMarker(root);
    touch.hintUI = BuildBubble(map, root);

    ui::Label(root, "Advice", theme::Outlined, "Tap a spot to travel there").At(ui::Bottom, 0, 40);
    ui::Button(root, "Home", {.text = "Go home", .icon = "home", .look = theme::Neutral})
        .At(ui::BottomRight, 24, 24)
        .OnClick(&map, &UIMinimap::BackHome);
    map.backBtn = ui::IconButton(root, "Back", {.icon = "close", .look = theme::Danger}).At(ui::TopRight, 24, 24);
}

const ScreenRegistration<UIMinimap> kMap("Screen/UIMinimap", BuildMap);

}  // namespace
