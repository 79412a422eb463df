// Entering a world: waiting for the ground, taking a place on it, and the flag that marks home.
#include "base/text.h"
#include "engine/kits/traffic/traffic.h"
#include "engine/physics/physics_body.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/npc_manager.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_keys.h"
#include "game/screens/menu/ui_setting.h"
#include "game/screens/ui_notification.h"
#include "game/startup/modes/application_manager.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/pref.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/houses/house_manager.h"
#include "game/village/rewards/ui_first_gift.h"
#include "game/village/stock/equip.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/props/item_spawner.h"

namespace {

constexpr float kLongestLoadSeconds = 12;
constexpr StoredSwitch kFirstGift{"FirstGift", true, StoredIn::Pref};
constexpr int kFirstWorldSeed = 26;  // so that everybody meets the first villagers in the same places
constexpr Vector3i kDiagonal{1, 0, 1};

void GiveUpLoading() {
    ApplicationManager::Instance->OnShowWelcome();
    PopupManager::ShowPopup<UINotification>().SetNotification(
        "An error occurred while processing data. Please try again", "Yes", "", {}, {}, true);
    ApplicationManager::Instance->UnloadGame(true);
}

// The gift waits for the loading screen to go, so that nobody claims it before they have seen the world. It counts as
// given only once it shows, so that a game that ends while the world still loads offers it again on the next visit.
Routine OfferFirstGift() {
    while (ApplicationManager::Instance && ApplicationManager::Instance->IsLoading()) co_await NextFrame();
    kFirstGift.Set(false);
    PopupManager::ShowPopup<UIFirstGift>();
}

// Runs before StartUp initializes the ActorManager, so the seed is in place by then. The gift's
// routine runs alongside and doesn't hold up the loading.
void WelcomeNewPlayer(Component& player) {
    PersonCamera::Instance->SetFirstPerson(true);
    ActorManager::Instance->SetRandomSeed(kFirstWorldSeed);
    player.Start(OfferFirstGift());
}

}  // namespace

// Holds the body still until there is ground, places it, opens the world and only then brings in
// the inhabitants. The later steps read the position that the earlier ones set, so the order
// matters.
Routine Player::StartUp() {
    const double loadTime = Time::Now();
    Equip = std::make_shared<::Equip>();
    Init();
    area = UISetting::CalcViewDist(Pref::GetFloat("ViewDist", 0.5f));
    // The controller's first step lets go again.
    m_RigidBody->SetConstraints(Freeze::Rotation | Freeze::PositionY);
    // Only the height is frozen, so the enormous drag is what keeps the body from drifting
    // sideways.
    m_RigidBody->drag = 1e10f;

    do {
        co_await EndOfFrame();
        co_await Seconds(0.25f);
        // Ends the whole start-up: the player is not placed and the world is not marked as
        // initialized.
        if (Time::Now() - loadTime > kLongestLoadSeconds) co_return GiveUpLoading();
    } while (!HasGroundBelow());
    co_await Seconds(0.5f);

    BlockWorld::IsVisiting() ? PlaceAsVisitor() : PlaceAtHome();
    co_await EndOfFrame();
    OpenWorld();
    co_await Seconds(0.5f);

    ActorManager::Instance->Initialized();
    NpcManager::Instance->Initialized();
    if (!BlockWorld::IsVisiting()) Traffic::Initialize(object);
}

// One chunk at any of the four heights in the player's column is enough. The world must be
// initialized before it is asked for chunks.
bool Player::HasGroundBelow() const {
    VantrelEnvironment& world = *VantrelEnvironment::instance;
    if (!world.initialized) return false;
    for (float y : {8, 24, 40, 56}) {
        if (world.GetChunk(WithY(Vector3i(object.Position()), y))) return true;
    }
    return false;
}

// On the highest ground round the village's flag, so as not to arrive inside a house.
void Player::PlaceAsVisitor() {
    // The search starts one cell diagonally from postVisit, and on level ground it ends there too,
    // since only a strictly higher place replaces the best.
    Vector3i best = GetTopPosition(Vector3i(postVisit) - kDiagonal);
    // Two squares that meet at postVisit: 4 by 4 towards the negative side and 3 by 3 towards the
    // positive.
    for (const auto& [side, step] : {std::pair{4, -1}, std::pair{3, 1}}) {
        // Starts at 1 to leave out postVisit's own column. In the square of 4, place 6 is row 1,
        // column 2, so the offset is -1, -2.
        for (int place = 1; place < side * side; ++place) {
            const Vector3i top =
                GetTopPosition(Vector3i(postVisit + Vec3(place / side * step, 0, place % side * step)));
            if (top.y > best.y) best = top;
        }
    }
    PersonCamera::Instance->object.SetLocalEuler({6, -25, 0});
    PersonCamera::Instance->InitRotation();
    // Half a cell on, to stand in the middle of the block and not on its corner.
    StandOn(Vec3(best) + Vec3(0.5f, 0, 0.5f));
}

void Player::PlaceAtHome() {
    // Only the column of the stored position is certain to be kept; the height is looked up anew,
    // as the ground may have changed.
    StandOn(GetTopPosition(Vector3i(Info->Position)));
    if (kFirstGift()) WelcomeNewPlayer(*this);
    LoadSavePoint();
}

// Must follow the placing, because lastPos and lastCullAnimal_ start from where the body now
// stands.
void Player::OpenWorld() {
    lastCullAnimal_ = lastPos = Vector3i::Floor(object.Position());
    inGameTime_ = Time::Now();
    BlockWorld::initialized = true;
    if (!BlockWorld::IsVisiting()) UpdateSpots();
    PersonCamera::Instance->InitRotation();
    playerEquip->Initialized();
    playerEquip->SetDefaultEquip();
}

// Also called from UpdateMoveDistance whenever the player moves. Either manager may be absent, but
// the environment and its anchor must exist.
void Player::UpdateSpots() {
    const Object& anchor = *VantrelEnvironment::instance->distanceAnchor;
    if (ItemSpawner::Instance) ItemSpawner::Instance->UpdateItem(anchor);
    if (HouseManager::Instance) HouseManager::Instance->UpdateItem(anchor);
}

// ---- The save point

void Player::LoadSavePoint() {
    // With nothing stored yet, the flag is planted one cell diagonally away, clear of the column
    // the player stands in.
    if (!Pref::HasKey(player_key::SavePoint())) return PlantFlagOn(Vector3i(Info->Position + Vec3(kDiagonal)));
    const auto parts = Split(Pref::GetString(player_key::SavePoint()), ',');
    // The text holds three whole numbers, such as "12,30,-5". If a part is missing or unreadable,
    // postSavePoint keeps the value it had.
    if (parts.size() != 3) return;
    const auto x = TryParseInt(parts[0]), y = TryParseInt(parts[1]), z = TryParseInt(parts[2]);
    if (x && y && z) postSavePoint = {*x, *y, *z};
}

// Changes only the remembered place and its stored text; the flag's block is up to the caller.
void Player::SaveSavePoint(Vec3 pos) {
    postSavePoint = Vector3i(pos);
    Pref::SetString(player_key::SavePoint(),
                    fmt::format("{},{},{}", postSavePoint.x, postSavePoint.y, postSavePoint.z));
}

// Takes any height in the column and puts the flag in the cell above its top. SaveSavePoint comes
// first because it sets the postSavePoint that the next two lines use.
void Player::PlantFlagOn(Vector3i column) {
    SaveSavePoint(GetTopPosition(column) + Vector3i::Up);
    VantrelEnvironment::instance->VoxelPlace(postSavePoint, BlockDef::GetDefinition(IdBlockSavePoint), true, false);
    BlockWorld::SaveColumnOf(postSavePoint);
}

void Player::UpdateSavePoint() {
    // The old flag has to go first: planting overwrites postSavePoint, and its old cell would no
    // longer be known. Both columns are saved, the old one here and the new one in PlantFlagOn.
    VantrelEnvironment::instance->VoxelDestroy(postSavePoint);
    BlockWorld::SaveColumnOf(postSavePoint);
    PlantFlagOn(Vector3i::Floor(object.Position()) + kDiagonal);
}

// Measured on the level, so that climbing a tower or digging down beside the flag doesn't count as
// leaving home.
float Player::CheckDistanceFlagPoint() const { return Length(WithY(object.Position() - Vec3(postSavePoint), 0)); }
