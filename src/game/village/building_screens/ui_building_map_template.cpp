/*
 * Builds the placement screen's objects and hands them to UIBuildingMap, which owns the behaviour.
 * The stage comes first, with the ghost and then the camera that follows it, and the joystick and
 * buttons are laid over it. The registration at the end ties the builder to the screen's name.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/creatures/player/game_joystick.h"
#include "game/startup/pages/page_template.h"
#include "game/village/building_screens/map_building_displayer.h"
#include "game/village/building_screens/ui_building_map.h"
#include "game/village/views/amount.h"
#include "game/village/views/camera_look_at.h"
#include "game/village/views/world_stage.h"

namespace {

MapBuildingDisplayer& BuildGhost(Object& stage) {
    auto& ghost = stage.AddChild("Ghost").Add<MapBuildingDisplayer>();
    ghost.rightColor = Color::Hex(0xB4FF9A);
    ghost.wrongColor = Color::Hex(0xFF4040);

    // Veil, rim and arrow are children of the footprint, so moving, turning or scaling it carries
    // them along.
    Object& footprint = ghost.object.AddChild("Footprint");
    ghost.filter = footprint.Add<MeshRenderer>();
    // Without a depth test the veil is drawn even where terrain stands in front of it, so the
    // ghost's extent can be seen behind a hill.
    const auto glass = Material::Create(
        {.shader = "unlit", .pass = Pass::Transparent, .color = kWhite.WithAlpha(0.3f), .depthTest = false});
    // Half a unit up, a cube of height 1 around its own centre spans 0 to 1 above the footprint's
    // origin.
    ghost.veil = footprint.AddChild("Veil", {0, 0.5f, 0}).Add<MeshRenderer>(Primitives::Cube(), glass);
    ghost.rim = footprint.AddChild("Rim").Add<MeshRenderer>(Primitives::Plane(), Material::Create({.shader = "unlit"}));

    ghost.arrow = footprint.AddChild("Arrow").Add<SpriteRenderer>();
    ghost.arrow->sprite = theme::GetSprite("arrow_down");
    ghost.arrow->material = Material::ForInterface();
    // A quarter turn about x lays the upright sprite flat on the ground.
    ghost.arrow->object.SetLocalEuler({90, 0, 0});
    ghost.arrow->object.SetLocalScale(3);
    return ghost;
}

void BuildStage(UIBuildingMap& screen, Object& stage) {
    screen.displayer = BuildGhost(stage);
    screen.camera = WorldStage::AddCamera(stage, "PlacementCamera");
    // It looks along +z, so that the stick's up is up on the screen.
    screen.camera->object.SetLocalPosition({0, 19, -14});
    // From 19 up and 14 back, the line to the stage's origin falls by about 53.6 degrees, so a
    // pitch of 54 puts the origin close to the middle of the view.
    screen.camera->object.SetLocalEuler({54, 0, 0});

    auto& follower = screen.camera->object.Add<CameraLookAt>();
    // The ghost must exist by now, which is why BuildStage makes it before the camera.
    follower.Target = screen.displayer->object;
    follower.isLerp = true;
    follower.speed = 8;
    screen.displayer->cameraLookAt = follower;
}

void BuildPlacementScreen(Object& root) {
    auto& screen = AddScreen<UIBuildingMap>(root);
    // The step is taken once a frame, so full stick at 60 frames a second covers 15 blocks a
    // second.
    screen.speed = 0.25f;
    BuildStage(screen, WorldStage::AddTo(root));

    // A drag anywhere moves the ghost.
    screen.joystick = Joystick(root, "Joystick");
    screen.backBtn = ui::IconButton(root, "Back", {.icon = "close", .look = theme::Danger}).At(ui::TopRight, 24, 24);
    ui::Label(root, "Advice", theme::Outlined, "Drag to find a good spot").At(ui::Top, 0, 112);

    auto buttons = ui::Column(root, {.align = ui::Right}).Named("Buttons").At(ui::BottomRight, 24, 24);
    ui::IconButton(buttons, "Rotate", {.icon = "rotate_right", .text = "Rotate", .look = theme::Neutral})
        .Size(96)
        .OnClick(&screen, &UIBuildingMap::Rotation);
    ui::Space(buttons, 8);
    auto fast = ui::Button(buttons, "FastBuild", {.text = "Fast build", .look = theme::Special}).Width(296);
    // The price lies inside the button, and SetBuilding fills in its text for each building.
    screen.fastBuildPrice = Amount(fast.OnClick(&screen, &UIBuildingMap::OnClickFastBuild), "Price", "coin");
    ui::Button(buttons, "Build", {.text = "Build", .icon = "hammer"})
        .Size(296, 84)
        .OnClick(&screen, &UIBuildingMap::OnClickBuild);
}

const ScreenRegistration<UIBuildingMap> kPlacementScreen("Screen/UIBuildingMap", BuildPlacementScreen);

}  // namespace
