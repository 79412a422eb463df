/*
 * Builds each overlay from a template made on the spot, whose callback adds the canvas before the
 * caller's content, and orders the canvases by depth and then by age.
 */
#include "desktop/views/overlay.h"

#include "engine/input/input_feed.h"
#include "engine/ui/ui.h"

namespace desktop {
namespace {

constexpr int kOrdersPerDepth = 1'000'000;
constexpr Vec2 kSquareCanvas{720, 720};

int NextOrder(Depth depth) {
    static int overlaysMade = 0;
    // Banner starts at 1,000,000 and Modal at 2,000,000, so the third overlay made gets 2,000,002
    // if it is a Modal. The remainder keeps the counter from spilling into the next depth.
    return (static_cast<int>(depth) + 1) * kOrdersPerDepth + overlaysMade++ % kOrdersPerDepth;
}

}  // namespace

Object& CreateOverlay(std::string name, Depth depth, const std::function<void(Object& root)>& build) {
    const Template overlay(name, [&](Object& root) {
        ui::MakeCanvas(root, {.order = NextOrder(depth), .size = kSquareCanvas});
        build(root);
    });
    Object& root = overlay.Instantiate({.name = name});
    root.SurviveSceneLoads();
    return root;
}

// A finger that is already down would otherwise go on steering what lies beneath.
Modal::Modal() { InputFeed::CancelAll(); }

void Modal::HoldGame() {
    timeHold_.emplace();
    mute_.emplace();
}

}  // namespace desktop
