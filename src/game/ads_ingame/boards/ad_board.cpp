/*
 * Moves boards after their target and switches their renderers. `setFollowY` records the height to
 * start from; `onUpdate` then collects the target's height changes in `yWillSet` and pays them out
 * at a limited speed, so a board glides and does not jump. The small functions at the end let the
 * `AdBoard` template use renderers and the hub's settings without needing the hub itself.
 */
#include "game/ads_ingame/boards/ad_board.h"

#include <cmath>

#include "game/ads_ingame/boards/ad_canvas_helper.h"

namespace {

constexpr float kHeightBand = 1;  // the target moves this far before the board follows
constexpr float kLeastRise = 0.1f;
constexpr float kRiseSpeed = 7.5f;  // units a second

}  // namespace

void BoardMotion::setFollowY(bool isfl, float yTaget, const Ref<Object>& target) {
    isFollowY = isfl;
    if (!target) return;
    // A height of -10000 or less means that none was given, and the target's present height is
    // taken.
    const float height = yTaget <= kUnsetHeight ? target->Position().y : yTaget;
    yTagetOrigin = preYtaget = height;
}

void BoardMotion::onUpdate(BaseAdCanvasObject& board, float deltaTime) {
    const Ref<Object>& target = board.target;
    if (!target) return;
    const Vec3 aim = target->Position();
    if (isFollowY) {
        float pending = yWillSet;
        // Measured from the height where following began, while the amount added is the change
        // since the last one counted. Example: a target going from 0 to 1.5 leaves 1.5 to rise;
        // frames of 0.02 s move 0.15 each, so the board arrives in about ten.
        if (std::abs(aim.y - yTagetOrigin) > kHeightBand) {
            pending = aim.y - preYtaget + yWillSet;
            preYtaget = aim.y;
            yWillSet = pending;
        }
        // A remainder of 0.1 or less is left in `yWillSet` and joins the next change, which avoids
        // tiny movements.
        if (std::abs(pending) > kLeastRise) {
            const float step = pending > 0 ? deltaTime * kRiseSpeed : -deltaTime * kRiseSpeed;
            const bool lastStep = pending > 0 ? yWillSet < step : yWillSet > step;
            const float rise = lastStep ? yWillSet : step;
            yWillSet = lastStep ? 0 : yWillSet - step;
            board.object.Move(Vec3(0, rise, 0));
        }
    }
    if (board.stateLoockat > kLookAtNever) {
        const Vec3 place = board.object.Position();
        // A target straight above or below gives no horizontal direction to turn to. Aiming at the
        // board's own height keeps it upright.
        if (std::abs(aim.x - place.x) > 1e-4f || std::abs(aim.z - place.z) > 1e-4f) {
            board.object.LookAt(Vec3(aim.x, place.y, aim.z));
        }
        if (board.stateLoockat == kLookAtOnce) board.stateLoockat = kLookAtNever;
    }
}

void SetRendererOn(const Ref<Renderer>& renderer, bool on) {
    if (renderer) renderer->SetEnabled(on);
}

void SetSurfaceShown(const BaseAdInfo& face, bool shown) {
    if (!face.mesh) return;
    if (const Ref<Object> parent = face.mesh->object.Parent()) SetRendererOn(parent->Get<Renderer>(), shown);
    SetRendererOn(face.mesh, shown);
}

// Without a hub the game's own picture is used.
bool UsesMyDefault() { return !AdCanvasHelper::Instance || AdCanvasHelper::Instance->useMyDefault; }

bool BoardsShowAtOnce() { return AdCanvasHelper::cf_adcanvas_alshow == 1; }
