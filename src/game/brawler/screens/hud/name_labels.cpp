/*
 * Decides after each frame which fighters' names can be read and enables only those. Arrange
 * projects every active label to a screen rectangle, sorts them by depth, and goes from the
 * nearest to the farthest, testing each against the screen, the HUD and the names already
 * accepted. Because of that order a far name gives way to a near one.
 */
#include "game/brawler/screens/hud/name_labels.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/element.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text/world_text.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/camera_ctrl.h"
#include "game/brawler/match/gameplay_ctrl.h"

namespace brawlix {
namespace {

constexpr float kHudMargin = 4;           // pixels between a name and the HUD
constexpr float kTolerableShare = 0.15f;  // of a name that may lie under a nearer one

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

// The margin is added on every side: a minimum of 10 and a size of 20, grown by 4, become 6 and
// 28.
Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.size + 2 * by}; }

}  // namespace

void NameLabels::AfterFrame() {
    const Ref<CameraCtrl> rig = CameraCtrl::Instance();
    if (rig && rig->cameraMain) Arrange(*rig->cameraMain);
}

Rect NameLabels::ScreenRectOf(const ui::WorldText& label, const Camera& camera) {
    const Vec3 at = label.object.Position();
    const Vec3 anchor = camera.WorldToScreen(at);
    // The label faces the camera, so its width runs along the camera's right.
    const Vec3 side = camera.WorldToScreen(at + camera.object.Rotation() * Vec3{1, 0, 0});
    // Measures how many pixels one world unit covers at the label's distance. If the two points
    // lie 50 pixels apart, a text 2 units wide at scale 1 is 100 pixels wide.
    const float pixelsPerUnit = Length(Vec2(side) - Vec2(anchor));
    const Vec2 size = label.TextSize() * label.object.WorldScale().x * pixelsPerUnit;
    return {Vec2(anchor) - size * label.Style().align, size};
}

std::vector<Rect> ShownRects(const std::vector<Ref<ui::Element>>& pieces, float margin) {
    std::vector<Rect> rects;
    for (const Ref<ui::Element>& piece : pieces) {
        if (!piece || !piece->object.IsActive()) continue;
        rects.push_back(Grown(piece->ScreenRect(), margin));
        // Its badges and captions may reach beyond its own box: whatever of it shows counts.
        for (const Ref<ui::Graphic>& shown : piece->object.GetAllInChildren<ui::Graphic>()) {
            // Disabled graphics draw nothing, so they must not push names away.
            if (shown->IsEnabled()) rects.push_back(Grown(ui::Element::Of(shown->object).ScreenRect(), margin));
        }
    }
    return rects;
}

int NameLabels::Arrange(const Camera& camera) {
    const Ref<GameplayCtrl> match = GameplayCtrl::Instance;
    if (!match) return 0;
    struct Placed {
        Ref<ui::WorldText> label;
        Rect rect;
        float depth;
    };
    std::vector<Placed> labels;
    for (const Ref<BaseCharacter>& fighter : match->getListBaseChar()) {
        const Ref<ui::WorldText>& label = fighter->txtName;
        if (!label || !label->object.IsActive()) continue;
        const float depth = camera.WorldToScreen(label->object.Position()).z;
        labels.push_back({label, ScreenRectOf(*label, camera), depth});
    }
    // The nearest come first and keep their names.
    std::ranges::sort(labels, {}, &Placed::depth);
    const Rect screen = camera.PixelRect();
    const auto onScreen = [&](const Rect& rect) { return screen.Contains(rect.min) && screen.Contains(rect.Max()); };
    const std::vector<Rect> hud = ShownRects(avoid, kHudMargin);
    const auto underHud = [&](const Rect& rect) {
        return std::ranges::any_of(hud, [&](const Rect& piece) { return !piece.Intersection(rect).IsEmpty(); });
    };
    std::vector<Rect> shown;
    for (const Placed& placed : labels) {
        // A point behind the camera can still project onto the screen, hence the test of depth.
        const bool clear = placed.depth > 0 && onScreen(placed.rect) && !underHud(placed.rect) &&
                           std::ranges::none_of(shown, [&](const Rect& other) {
                               // Overlap is weighed against this name's own area, one nearer name
                               // at a time: for an area of 1000, an overlap of 150 passes and 160
                               // hides it.
                               return Area(other.Intersection(placed.rect)) > kTolerableShare * Area(placed.rect);
                           });
        // Only the component is switched, not its object, so a hidden name passes the IsActive
        // test above and gets another chance next time.
        placed.label->SetEnabled(clear);
        // Hidden names are not recorded, so they take no room from those farther away.
        if (clear) shown.push_back(placed.rect);
    }
    return static_cast<int>(shown.size());
}

}  // namespace brawlix
