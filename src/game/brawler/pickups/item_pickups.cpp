/*
 * Lays pick-ups on the arena, animates them with tweens and rewards the living fighter who touches
 * one. Each kind runs the same course: init ends old tweens and clears isBeEat, AtTriggerBegin
 * asks LivingFighterOf who came, and BeEat lets the first taker through and shrinks the item away.
 * Coins and runes are pooled, so init has to undo what their last use left behind, while a key is
 * destroyed. A rune also holds a timer named kRuneLife and an arrow on the HUD, and freeObj gives
 * up both.
 */
#include "game/brawler/pickups/item_pickups.h"

#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/tween/transform_tweens.h"
#include "game/brawler/constant.h"
#include "game/brawler/fighter/arena_calls.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/match/gameplay_ctrl.h"
#include "game/brawler/prefs_brawlix.h"
#include "game/brawler/screens/hud/parent_bot_direct.h"
#include "game/brawler/screens/popups/match_calls.h"

namespace brawlix {

namespace {

constexpr float kShrinkSeconds = 0.1f;
constexpr float kThrowHeight = 5;
constexpr float kThrowSeconds = 1;
constexpr float kCoinTurnSeconds = 1;
constexpr float kRuneHover = 0.8f;
constexpr float kRuneBobHeight = 1;
constexpr float kRuneBobSeconds = 3;
constexpr float kRuneTurnSeconds = 2;
constexpr float kKeyThrow = 3;
constexpr float kKeyTurnSeconds = 1.5f;
constexpr const char* kRuneLife = "RuneLife";

// Where a throw at this angle lands, on the plane of `from`.
Vec3 ThrownTo(Vec3 from, float angleMove, float reach) {
    // The minus turns positive angles towards -z. At 90 degrees and a reach of 2.5, theta is -90
    // degrees and the throw lands 2.5 further along -z, with x and y unchanged.
    const float theta = -angleMove * kDegreesToRadians;
    return from + Vec3(reach * std::cos(theta), 0, reach * std::sin(theta));
}

Tween Spin(Object& object, float seconds) {
    return TweenTurnBy(object, {0, 360, 0}, seconds).WithEase(Ease::Linear).Loops(Tween::kForever);
}

// On the arena's floor, or where it is when there is no map.
void LayOnFloor(Object& item, Vec3 position, float height) {
    const Ref<Object> floor = match::Floor();
    if (floor) item.SetParent(floor);
    // A pooled item comes back shrunk to nothing by BeEat, so its scale is restored here. The
    // position is set after the parent, in world space, with only the height taken from the floor.
    item.SetLocalScale(1);
    item.SetPosition({position.x, (floor ? floor->Position().y : 0) + height, position.z});
}

}  // namespace

Ref<BaseCharacter> LivingFighterOf(const Collider& other) {
    if (other.object.GetLayer() != Layer(Constant::layerPlayer)) return {};
    const Ref<BaseCharacter> fighter = BaseCharacter::Of(other);
    // A fighter who is down counts as nobody, so callers need a single null test.
    return fighter && !fighter->IsDead() ? fighter : nullptr;
}

// ---- Coins

ItemCoin& ItemCoin::Drop(Vec3 posBegin, float angleMove) {
    // Needs the match controller, whose template picks the pool.
    ItemCoin& coin = *match::TakeFromPool(GameplayCtrl::Instance->templateCoin).Get<ItemCoin>();
    coin.init(coin.object, posBegin, angleMove);
    return coin;
}

void ItemCoin::init(Object& /*transfParent*/, Vec3 posBegin, float angleMove) {
    if (GameplayCtrl::Instance) GameplayCtrl::Instance->listCoin.push_back(this);
    Tweens::CompleteAndKill(object);
    isBeEat = false;
    LayOnFloor(object, posBegin, 0);
    // The throw starts from the position that LayOnFloor has just set, not from posBegin, so the
    // coin lands level with the floor.
    TweenJump(object, ThrownTo(object.Position(), angleMove, kThrow), kThrowHeight, 1, kThrowSeconds)
        .WithEase(Ease::Linear);
    Spin(object, kCoinTurnSeconds);
}

void ItemCoin::freeObj() {
    Tweens::Kill(object);
    arena::ReturnToPool(object);
}

bool ItemCoin::BeEat() {
    if (isBeEat) return false;
    // Set before the shrink rather than after it, since another fighter may touch the coin during
    // that tenth of a second.
    isBeEat = true;
    Tweens::Kill(object);
    TweenScale(object, 0.0f, kShrinkSeconds).OnComplete(Bind(this, [this] { arena::ReturnToPool(object); }));
    return true;
}

void ItemCoin::AtTriggerBegin(Collider& other) {
    const Ref<BaseCharacter> fighter = LivingFighterOf(other);
    // BeEat comes before the test for the player, so a bot takes the coin off the floor too but
    // earns no gold.
    if (!fighter || !BeEat() || !fighter->IsMainPlayer) return;
    arena::PlayEffect(&BrawlixSoundManager::effMainGetCoin);
    PrefsBrawlix::AddGold(1);
    match::RefreshGold();
}

// ---- Runes

ItemPower& ItemPower::Drop(Rune_Type type, Vec3 posBegin) {
    ItemPower& rune = *match::TakeFromPool(GameplayCtrl::Instance->templateItemPower).Get<ItemPower>();
    rune.init(type, posBegin);
    return rune;
}

void ItemPower::init(Rune_Type type, Vec3 posBegin) {
    typeRune = type;
    const bool isShield = type == Rune_Type::Shield;
    objShield->SetActive(isShield);
    objSpeed->SetActive(!isShield);

    Tweens::CompleteAndKill(object);
    // A timer left from the rune's last use would otherwise end this one early.
    CancelCalls(kRuneLife);
    isBeEat = false;
    LayOnFloor(object, posBegin, kRuneHover);
    directRune = match::TakeRuneArrow(isShield ? TypeDirect::ShieldRune : TypeDirect::SpeedRune);

    const Vec3 rest = object.Position();
    // The jump ends where it began, so looping it makes the rune bob in place.
    TweenJump(object, rest, kRuneBobHeight, 1, kRuneBobSeconds).WithEase(Ease::Linear).Loops(Tween::kForever);
    Spin(object, kRuneTurnSeconds);
    // An expired rune leaves the way a taken one does. Nobody is rewarded, because the reward is
    // given in AtTriggerBegin.
    After(kRuneLife, Constant::timeLifeRune, Bind(this, [this] { BeEat(); }));
}

bool ItemPower::setDirectVsMain(Vec3 posMainLocal) {
    if (!directRune || !object.IsActive()) return false;
    const Vec3 here = object.LocalPosition();
    const Vec2 toRune(here.x - posMainLocal.x, here.z - posMainLocal.z);
    // acos yields 0 to 180 degrees, and the next step takes the sign from z: a rune 3 units along
    // -z from the player gives 90, then -90. The length test avoids dividing by zero when both
    // stand on one spot, and the clamp keeps rounding from pushing acos out of its domain.
    float angle =
        Length(toRune) < 1e-15f ? 0 : std::acos(Clamp(toRune.x / Length(toRune), -1.0f, 1.0f)) * kRadiansToDegrees;
    if (toRune.y < 0) angle = -angle;
    arena::PointArrow(*directRune, angle);
    if (!checkInCamView()) {
        directRune->show();
        return true;
    }
    directRune->hide();
    return false;
}

void ItemPower::freeObj() {
    if (directRune) arena::FreeArrow(*directRune);
    // Once cleared, the arrow cannot be freed twice, and setDirectVsMain returns false.
    directRune = {};
    CancelCalls(kRuneLife);
    Tweens::Kill(object);
    arena::ReturnToPool(object);
}

bool ItemPower::BeEat() {
    if (isBeEat) return false;
    isBeEat = true;
    Tweens::Kill(object);
    CancelCalls(kRuneLife);
    TweenScale(object, 0.0f, kShrinkSeconds).OnComplete(Bind(this, &ItemPower::freeObj));
    return true;
}

bool ItemPower::checkInCamView() const {
    return std::ranges::any_of(arrRender, [](const Ref<Renderer>& renderer) {
        // The look that is not in use is inactive and must not count as seen.
        return renderer && renderer->object.IsActive() && renderer->IsSeen();
    });
}

void ItemPower::AtTriggerBegin(Collider& other) {
    const Ref<BaseCharacter> fighter = LivingFighterOf(other);
    if (!fighter || !BeEat()) return;
    if (typeRune == Rune_Type::Shield) {
        fighter->handleItemProtect();
    } else {
        fighter->handleItemSpeed();
    }
    if (fighter->IsMainPlayer) arena::PlayEffect(&BrawlixSoundManager::effMainGetCoin);
}

// ---- Keys

void ItemKey::init(Object& transfParent, Vec3 posBegin, float angleMove) {
    Tweens::CompleteAndKill(object);
    isBeEat = false;
    object.SetLocalScale(1);
    object.SetParent(transfParent);
    // Unlike a coin, a key keeps the height of its starting point and comes down level with it.
    object.SetPosition(posBegin);
    TweenJump(object, ThrownTo(posBegin, angleMove, kKeyThrow), kThrowHeight, 1, kThrowSeconds).WithEase(Ease::Linear);
    if (action) return action.Restart();
    action = Spin(object, kKeyTurnSeconds);
}

bool ItemKey::BeEat() {
    if (isBeEat) return false;
    isBeEat = true;
    action.Pause();
    TweenScale(object, 0.0f, kShrinkSeconds).OnComplete(Bind(this, [this] { object.Destroy(); }));
    return true;
}

void ItemKey::AtTriggerBegin(Collider& other) {
    const Ref<BaseCharacter> fighter = LivingFighterOf(other);
    // The player is tested before BeEat, the reverse of a coin, so bots walk through a key and
    // leave it lying.
    if (!fighter || !fighter->IsMainPlayer || !BeEat()) return;
    PrefsBrawlix::SetKeyGift(PrefsBrawlix::KeyGift() + 1);
}

}  // namespace brawlix
