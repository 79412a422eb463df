#include "game/brawler/match/camera_ctrl.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/transform_tweens.h"
#include "engine/ui/canvas.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/game_base.h"
#include "game/brawler/match/game_map.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/screens/hud/name_labels.h"

namespace brawlix {
namespace {

constexpr float kFollowSeconds = 0.5f;
constexpr float kTeleportSeconds = 1;
constexpr float kWinSeconds = 1;
constexpr float kWidestRun = 1.3f;
constexpr float kGrowthShare = 0.1f;
constexpr float kSettleSeconds = 0.35f;
constexpr Shake kGrowthShake{.seconds = 0.075f, .strength = 0.35f, .vibrato = 10, .randomness = 90, .fadeOut = true};
// The menu's views, in the order tried: from the mark itself, then turned round the hero, a little at first and on a
// crowded arena by up to 50 degrees either way, short of where he would show his back, then as much again from a little
// closer, where those further out and nearest the camera leave the picture, and then all of them again from a little
// higher and a little lower.
constexpr float kMenuTurns[] = {0,  5,   -5, 10,  -10, 15,  -15, 20,  -20, 25, -25,
                                30, -30, 35, -35, 40,  -40, 45,  -45, 50,  -50};
constexpr float kMenuCloser[] = {0, 0.15f, 0.3f, 0.4f, 0.5f};
constexpr float kMenuRises[] = {0, 12, -10};
constexpr float kMenuMargin = 4;          // pixels round the menu's pieces
constexpr float kWidestLens = 16.0f / 9;  // the narrowest screen on which the lens keeps its own height
constexpr float kRivalsNear = 5.75f;      // from the player: past the reach of any weapon that has not grown yet
constexpr float kRivalsTall = 2.2f;       // a fighter who has not grown, his hat included
constexpr float kRivalsDeep = 1;          // from his middle to the front of his feet and of what he holds low
constexpr float kMenuClearBehind = 6;     // beyond the hero, along the line of sight
constexpr float kHeroHalfWide = 0.6f;
// Up his figure, from his knees to the top of his head; from his shoulders up nothing may rise close behind him either.
constexpr float kHeroHeights[] = {0.5f, 1.0f, 1.6f, 2.4f};
constexpr float kHeroShoulders = 1.6f;
constexpr float kMenuMostLean = 20;  // degrees from upright, on the screen, of a fighter in the menu's view
constexpr float kTiltSpeed = 30;     // degrees a second, at which the lens follows the player up or down the screen

// Where a fighter shows on the screen, in pixels, his shadow on the floor left out; empty when he is not in front of
// the camera.
Rect ScreenBoxOf(const BaseCharacter& fighter, const Camera& camera) {
    Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
    for (const Ref<Renderer>& part : fighter.object.GetAllInChildren<Renderer>()) {
        if (!part->IsEnabled() || !part->object.IsActive() || part->object.Get<BlobShadow>()) continue;
        const Bounds box = part->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? box.max.x : box.min.x, corner & 2 ? box.max.y : box.min.y,
                             corner & 4 ? box.max.z : box.min.z};
            const Vec3 shown = camera.WorldToScreen(point);
            if (shown.z <= 0) continue;
            least = glm::min(least, Vec2(shown));
            most = glm::max(most, Vec2(shown));
        }
    }
    if (least.x > most.x) return {};
    return {least, most - least};
}

// Whether the line from his feet to the top of his head leans further from upright on the screen than a standing
// fighter should seem to.
bool LeansOver(const BaseCharacter& fighter, const Camera& camera) {
    const Vec3 feet = fighter.object.Position();
    const Vec3 low = camera.WorldToScreen(feet), high = camera.WorldToScreen(feet + Vec3{0, kRivalsTall, 0});
    if (low.z <= 0 || high.z <= 0) return false;
    return std::abs(high.x - low.x) > (high.y - low.y) * std::tan(glm::radians(kMenuMostLean));
}

// Whether an obstacle or a crate of the arena hides the hero from the camera, or rises close beyond him, where it
// stands out of his head.
bool Crowds(const BaseCharacter& hero, const Camera& camera) {
    const Ref<GameplayCtrl> match = GameplayCtrl::Instance;
    if (!match || !match->mMapGame) return false;
    const Vec3 eye = camera.object.Position(), side = camera.object.Rotation() * kRight;
    const Layer obstacle(Constant::layerObstacleMid), crate(Constant::layerBreakableObj);
    for (const Ref<Collider>& collider : match->mMapGame->object.GetAllInChildren<Collider>()) {
        const Layer layer = collider->object.GetLayer();
        if ((layer != obstacle && layer != crate) || !collider->object.IsActive()) continue;
        const Bounds box = collider->GetBounds();
        for (const float across : {-kHeroHalfWide, 0.0f, kHeroHalfWide}) {
            for (const float height : kHeroHeights) {
                const Vec3 to = hero.object.Position() + side * across + Vec3{0, height, 0};
                const float reach = glm::length(to - eye);
                const std::optional<float> hit = box.Hit({eye, (to - eye) / reach});
                if (hit && *hit < reach + (height >= kHeroShoulders ? kMenuClearBehind : 0)) return true;
            }
        }
    }
    return false;
}

}  // namespace

void CameraCtrl::EachFrame() {
    TiltForTheBanner();
    // The screen changed shape, or a banner came or went, while the menu shows: the view is framed for it anew.
    const Ref<GameplayCtrl> match = GameplayCtrl::Instance;
    if (!menuMark_ || !cameraMain || !match || !GameBase::Instance || GameBase::Instance->mStateGame != GS_INITGAME) {
        return;
    }
    if (ScreenShape() == menuFramedFor_) return;
    if (const Ref<BaseCharacter> hero = match->GetPlayer()) frameMenu(*hero, match->getListBaseChar());
}

void CameraCtrl::TiltForTheBanner() {
    if (!cameraMain || cameraMain->orthographic) return;
    const Rect screen = cameraMain->PixelRect();
    if (screen.size.y <= 0) return;
    // On a screen narrower than 16:9 the lens widens, so that it sees as far to the sides as there.
    const float aspect = screen.size.x / screen.size.y;
    const float halfHeight = std::tan(glm::radians(fieldOfView) / 2) * std::max(1.0f, kWidestLens / aspect);
    cameraMain->fieldOfView = glm::degrees(2 * std::atan(halfHeight));
    const ui::Canvas::Edges cover = ui::Canvas::CoveredEdges();
    const float focal = screen.size.y / 2 / std::tan(glm::radians(cameraMain->fieldOfView) / 2);
    const float plain = glm::degrees(std::atan((cover.bottom - cover.top) / 2 / focal));
    const Ref<GameplayCtrl> match = GameplayCtrl::Instance;
    if (menuMark_ || !match || !match->GetPlayer())
        return cameraMain->object.SetLocalRotation(AngleAxis(plain, kRight));
    const std::optional<float> fight = TiltForTheFight(cover, screen, focal);
    const Quat lens = cameraMain->object.LocalRotation();
    const float now = glm::degrees(2 * std::atan2(lens.x, lens.w));
    cameraMain->object.SetLocalRotation(
        AngleAxis(MoveTowards(now, fight.value_or(plain), kTiltSpeed * Time::Delta()), kRight));
}

// While the player fights, the ground round him that his nearest rivals stand on, from the feet of one right before the
// camera to the head of one right beyond him, lies in the middle of what the banner and the top bar leave.
std::optional<float> CameraCtrl::TiltForTheFight(const ui::Canvas::Edges& cover, const Rect& screen,
                                                 float focal) const {
    const Ref<GameplayCtrl> match = GameplayCtrl::Instance;
    const Ref<BaseCharacter> player = match ? match->GetPlayer() : nullptr;
    const GAME_STATE state = GameBase::Instance ? GameBase::Instance->mStateGame : GS_FIRST;
    if (!player || (state != GS_PLAYING && state != GS_WAIT_REVIVE && state != GS_PAUSEGAME)) return std::nullopt;
    float top = cover.top;
    for (const Rect& piece : ShownRects(topPieces, 0)) top = std::max(top, screen.Max().y - piece.min.y);
    const float middle = (cover.bottom - top) / 2;  // in pixels above the screen's middle
    const Vec3 feet = player->object.Position();
    const Vec3 nearSide =
        Inverse(object.Rotation()) * (feet - kForward * (kRivalsNear + kRivalsDeep) - object.Position());
    const Vec3 farSide = Inverse(object.Rotation()) * (feet + Vec3{0, kRivalsTall, kRivalsNear} - object.Position());
    if (nearSide.z <= 0 || farSide.z <= 0) return std::nullopt;
    // Angles above the rig's line of sight, and the tilt that puts the two halfway round that middle on the screen,
    // found by a few steps of Newton's method.
    const float nearest = std::atan2(nearSide.y, nearSide.z), furthest = std::atan2(farSide.y, farSide.z);
    float tilt = std::atan(middle / focal) - (nearest + furthest) / 2;
    for (int step = 0; step < 3; ++step) {
        const float a = std::tan(nearest + tilt), b = std::tan(furthest + tilt);
        tilt -= ((a + b) / 2 - middle / focal) / ((2 + a * a + b * b) / 2);
    }
    return glm::degrees(tilt);
}

void CameraCtrl::setMoveFirst(const Object& mark) {
    object.SetPosition(mark.Position());
    object.SetRotation(mark.Rotation());
    menuMark_ = Ref<const Object>(mark);
    menuFramedFor_ = {};
}

Vec3 CameraCtrl::ScreenShape() const {
    const Vec2 size = cameraMain->PixelRect().size;
    return {size.x, size.y, ui::Canvas::CoveredEdges().bottom};
}

void CameraCtrl::PoseForMenu(Vec3 hero, const MenuView& view) {
    const Quat turn = AngleAxis(view.turn, kUp) * AngleAxis(view.rise, kRight);
    object.SetPosition(hero + turn * (menuMark_->Position() - hero) * (1 - view.closer));
    object.SetRotation(turn * menuMark_->Rotation());
}

int CameraCtrl::crowdingOfMenu(const BaseCharacter& hero, const std::vector<Ref<BaseCharacter>>& fighters) const {
    if (!cameraMain) return 0;
    const Camera& camera = *cameraMain;
    std::vector<Rect> pieces = ShownRects(menuPieces, kMenuMargin);
    const Rect screen = camera.PixelRect();
    if (const float banner = ui::Canvas::CoveredEdges().bottom; banner > 0) {
        pieces.push_back({screen.min, {screen.size.x, banner}});
    }
    // Out of the picture he is no trouble. In it, he must stand whole, clear of the menu, and upright enough: a wide
    // lens that looks down draws one far off to the side leaning over, and from close above he seems to lie.
    const auto covered = [&](const BaseCharacter& fighter) {
        const Rect box = ScreenBoxOf(fighter, camera);
        if (box.IsEmpty() || box.Intersection(screen).IsEmpty()) return false;
        if (box.Intersection(screen) != box || LeansOver(fighter, camera)) return true;
        return std::ranges::any_of(pieces, [&](const Rect& piece) { return !piece.Intersection(box).IsEmpty(); });
    };
    const int all = static_cast<int>(fighters.size());
    int crowding = covered(hero) || Crowds(hero, camera) ? all : 0;
    for (const Ref<BaseCharacter>& fighter : fighters) {
        if (fighter && &*fighter != &hero && covered(*fighter)) ++crowding;
    }
    return crowding;
}

void CameraCtrl::frameMenu(const BaseCharacter& hero, const std::vector<Ref<BaseCharacter>>& fighters) {
    if (!menuMark_ || !cameraMain) return;
    TiltForTheBanner();
    menuFramedFor_ = ScreenShape();
    const Vec3 at = hero.object.Position();
    int least = std::numeric_limits<int>::max();
    MenuView best;
    for (const float rise : kMenuRises) {
        for (const float closer : kMenuCloser) {
            for (const float turn : kMenuTurns) {
                const MenuView view{.turn = turn, .closer = closer, .rise = rise};
                PoseForMenu(at, view);
                const int crowding = crowdingOfMenu(hero, fighters);
                if (crowding == 0) return;
                if (crowding < least) std::tie(least, best) = std::tuple{crowding, view};
            }
        }
    }
    PoseForMenu(at, best);
}

void CameraCtrl::setMoveFollow(const Object& mark, Vec3 playerPosition, Action done) {
    menuMark_ = {};
    offsetMain = mark.Position() - playerPosition;
    offsetOrigin = offsetMain;
    TweenPosition(object, mark.Position(), kFollowSeconds);
    TweenRotation(object, mark.Rotation(), kFollowSeconds).OnComplete(std::move(done));
}

void CameraCtrl::followMain(Vec3 playerPosition) {
    if (IsMove && offsetDelta < kWidestRun) offsetDelta += Time::kPhysicsStep;
    if (!IsMove && offsetDelta > 1) offsetDelta -= Time::kPhysicsStep;
    const Vec3 targetPosition = playerPosition + offsetMain * offsetDelta;
    object.SetPosition(SmoothDamp(object.Position(), targetPosition, velocity, SmoothTime, Time::Delta()));
}

void CameraCtrl::increaseOffset(float value, bool useTween) {
    if (value <= 0) return;
    const Vec3 delta = offsetOrigin * (kGrowthShare * value);
    offsetMain += delta;
    if (!useTween) return object.Move(delta);
    ShakeCamera([this, delta] { TweenMoveBy(object, delta, kSettleSeconds, TweenSpace::World); });
}

void CameraCtrl::ShakeCamera(Action done) {
    if (!cameraMain) {
        if (done) done();
        return;
    }
    Object& lens = cameraMain->object;
    lens.SetLocalPosition({});
    TweenShake(lens, kGrowthShake).OnComplete(std::move(done));
}

void CameraCtrl::setMoveTele(Vec3 delta, Action done) {
    const Tween move = TweenPosition(object, object.Position() + delta, kTeleportSeconds);
    if (done) move.OnComplete(std::move(done));
}

void CameraCtrl::setMoveWin(const Object& mark) {
    TweenPosition(object, mark.Position(), kWinSeconds);
    TweenRotation(object, mark.Rotation(), kWinSeconds);
}

}  // namespace brawlix
