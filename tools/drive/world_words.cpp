// Words for the block world. A cell or a point is written X,Y,Z.

#include <algorithm>
#include <optional>

#include "base/text.h"
#include "drive/objects.h"
#include "drive/session.h"
#include "drive/targets.h"
#include "drive/vocabulary.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/kits/template_pool.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/ui/text/world_text.h"
#include "game/creatures/actors/actor_manager.h"
#include "game/creatures/actors/scene_object_manager.h"
#include "game/creatures/camera/person_camera.h"
#include "game/creatures/city/player_car.h"
#include "game/creatures/player/player.h"
#include "game/creatures/player/player_controller.h"
#include "game/creatures/weapons/bullet.h"
#include "game/creatures/weapons/gun.h"
#include "game/village/stock/equip.h"
#include "game/world/block_world.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/item.h"

namespace drive {
namespace {

constexpr double kSettleSeconds = 0.5;
constexpr std::string_view kFaceNames[] = {"top", "bottom", "-x", "+x", "+z", "-z"};  // by FaceDirection

VantrelEnvironment& World() {
    if (!VantrelEnvironment::instance || !BlockWorld::initialized) Fail("the player is not in the block world");
    return *VantrelEnvironment::instance;
}

// "X,Y,Z" or "X Y Z".
Vec3 ReadPoint(Words& words) {
    if (TryParseFloat(words.Peek())) return Vec3{words.Number(), words.Number(), words.Number()};
    const std::vector<std::string> numbers = Split(words.Peek(), ',');
    if (numbers.size() != 3 || !std::ranges::all_of(numbers, [](auto& n) { return TryParseFloat(n).has_value(); })) {
        words.Reject("X,Y,Z");
    }
    words.Word();
    return {ParseFloat(numbers[0]), ParseFloat(numbers[1]), ParseFloat(numbers[2])};
}

Vector3i ReadCell(Words& words) { return Vector3i::Floor(ReadPoint(words)); }

// ---- Targets

// Whether a creature, such as a pet that follows the player, stands between the camera and the point.
bool CreatureInFront(Vec3 point) {
    constexpr float kSlack = 0.05f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !ActorManager::Instance) return false;
    const Vec3 eye = camera->object.Position();
    const float length = Length(point - eye) - kSlack;
    if (length <= 0) return false;
    const Ray ray{eye, Normalized(point - eye)};
    return std::ranges::any_of(Physics::RaycastAll(ray, length), [](const RayHit& hit) {
        return hit.collider->object.IsWithin(ActorManager::Instance->object);
    });
}

// As a finger would, a face is tapped where it can be seen: in its middle, or nearer an edge where a creature stands
// in front of the middle. With none of it to be seen, in the middle.
Vec2 LocateFaceOfCell(Vector3i cell, Vector3i normal) {
    constexpr float kOff = 0.3f;  // of a cell, from the middle
    const Vec3 middle = cell.Center() + Vec3(normal) * 0.5f;
    const Vec3 across = normal.x != 0 ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    const Vec3 along = Cross(Vec3(normal), across);
    for (const Vec2& step : {Vec2(0, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1), Vec2(-1, -1), Vec2(1, -1),
                             Vec2(-1, 1), Vec2(1, 1)}) {
        const Vec3 point = middle + (across * step.x + along * step.y) * kOff;
        if (!CreatureInFront(point)) return LocateInWorld(point);
    }
    return LocateInWorld(middle);
}

Vec2 LocateFace(Session&, Words& words) {
    const Vector3i cell = ReadCell(words);
    for (int face = 0; face < kFaceCount; ++face) {
        if (words.Accept(kFaceNames[face])) return LocateFaceOfCell(cell, kFaceNormals[face]);
    }
    words.Reject("top, bottom, -x, +x, -z or +z");
}

// The middle of the face that the camera sees best, among those that no solid block covers.
Vec2 LocateCell(Session&, Words& words) {
    const Vector3i cell = ReadCell(words);
    const Vec3 toEye = World().cameraMain->object.Position() - cell.Center();
    Vec3 best;
    for (Vector3i normal : kFaceNormals) {
        const bool isOpen = !World().GetVoxel(cell + normal).isSolid();
        if (isOpen && Dot(normal, toEye) > std::max(Dot(best, toEye), 0.5f)) best = normal;
    }
    if (best == Vec3()) Fail("no open face of that cell looks towards the camera");
    return LocateFaceOfCell(cell, Vector3i::Floor(best));
}

const Vocabulary<Target> kTargets = {
    {"cell X Y Z", LocateCell},
    {"face X,Y,Z top|bottom|-x|+x|-z|+z", LocateFace},
    {"point X,Y,Z", [](Session&, Words& words) { return LocateInWorld(ReadPoint(words)); }},
};

// ---- Setting the stage

void Fill(Session& session, Words& words) {
    const Vector3i from = ReadCell(words), to = ReadCell(words);
    const Ref<VoxelDefinition> block = BlockDef::Get(words.Integer()).visibleDefinition;
    Vector3i::CubeLoop(from, to + Vector3i::One, [&](Vector3i cell) {
        World().VoxelDestroy(cell, true);
        if (block) World().VoxelPlace(cell, block);
    });
    Vector2i::RectLoop(ColumnOfCell(from), ColumnOfCell(to) + Vector2i::One,
                       [](Vector2i column) { World().SaveGameBinary(column); });
    session.Play(kSettleSeconds);
}

// In a car, the car goes there, facing +z.
void Stand(Session& session, Words& words) {
    constexpr float kBodyAboveFeet = 1.1f, kCarAboveFeet = 0.2f;
    const Vec3 feet = ReadCell(words).Center() - kUp * 0.5f;
    World().BuildAround(feet, 1);
    if (const Ref<PlayerCar> car = PlayerController::Instance ? PlayerController::Instance->currentCar : nullptr) {
        car->object.SetPosition(feet + kUp * kCarAboveFeet);
        car->object.SetEuler({});
    } else {
        Player::Instance->object.SetPosition(feet + kUp * kBodyAboveFeet);
    }
    session.Play(kSettleSeconds);
}

void Look(Session& session, Words& words) {
    World();
    PersonCamera::Instance->LookAt(ReadCell(words).Center(), false);
    session.Play(kSettleSeconds);
}

void Carry(Session&, Words& words) {
    World();
    Equip& hotbar = *Player::Instance->Equip;
    hotbar.Set(hotbar.OnHand(), Item::FromString(words.Word()));
}

void Spawn(Session&, Words& words) {
    World();
    const std::string name = words.Word();
    TemplatePool::Get(PoolId::Item).Spawn(name, {.position = ReadPoint(words)});
}

constexpr std::string_view kSummoned = "Summoned";

// The marks of earlier summons on creatures that their pool has taken back, to hand out again to the city.
void TakeMarksAway(Object& root) {
    for (int child = root.ChildCount() - 1; child >= 0; --child) {
        Object& below = root.Child(child);
        if (below.name == kSummoned) {
            below.DestroyNow();
        } else {
            TakeMarksAway(below);
        }
    }
}

// It faces -z, and its middle is marked, since its own object lies at its feet. Only the newest creature is marked.
void Summon(Session&, Words& words) {
    World();
    for (const Ref<Object>& mark : FindObjects(kSummoned)) mark->DestroyNow();
    TakeMarksAway(SceneObjectManager::Instance()->object);
    Object& creature = *SceneObjectManager::Instance()->Obtain(words.Word());
    creature.SetParent(ActorManager::Instance->object);
    creature.SetPosition(ReadCell(words).Center() - kUp * 0.5f);
    creature.SetEuler({0, 180, 0});
    creature.AddChild(std::string(kSummoned), creature.Get<BoxCollider>()->Center());
}

// Holds the gun's barrel on an object, as a player's thumb would follow someone who runs. The bullets leave the barrel
// and not the crosshair, and the figure turns and raises its arm a little after the camera, so the camera is turned by
// what the barrel missed by in the frame before. Until the gun is up, the camera looks at the object itself. Once a
// bullet is out, its speed tells how far ahead of a runner to aim; a hop is not led.
class KeepAiming : public Component {
public:
    Ref<Object> aimAt;

private:
    void EachFrame() override {
        constexpr float kShare = 0.5f;  // of the miss made good in a frame, so that the arm's lag does not swing it
        if (!aimAt) return Remove();
        PersonCamera& camera = *PersonCamera::Instance;
        const PlayerController& controller = *PlayerController::Instance;
        const Vec3 point = aimAt->Position();
        const Vec3 velocity = Time::Delta() > 0 && last_ ? WithY(point - *last_, 0) / Time::Delta() : Vec3();
        last_ = point;
        if (!controller.isFire || !controller.crGun) return camera.LookAt(point, false);

        const Vec3 muzzle = controller.crGun->spawnPoint->Position();
        if (!bulletSpeed_) {
            for (const Ref<Object>& bullet : FindObjects(Bullet::kTemplate))
                bulletSpeed_ = bullet->Get<Bullet>()->speed;
        }
        const Vec3 ahead = point + (bulletSpeed_ > 0 ? velocity * Length(point - muzzle) / bulletSpeed_ : Vec3());
        const Vec3 miss = ToEuler(LookRotation(ahead - muzzle)) - ToEuler(LookRotation(-controller.crGun->object.Up()));
        camera.SetAngles(camera.object.Euler() + Vec3(DeltaAngle(0, miss.x), DeltaAngle(0, miss.y), 0) * kShare);
    }

    std::optional<Vec3> last_;
    float bulletSpeed_ = 0;
};

void Aim(Session& session, Words& words) {
    World();
    if (const Ref<KeepAiming> aiming = PersonCamera::Instance->object.Get<KeepAiming>()) aiming->RemoveNow();
    if (words.Accept("off")) return;
    const std::string name = words.Word();
    const std::vector<Ref<Object>> found = FindObjects(name);
    if (found.empty()) Fail("{}", ExplainAbsence(name));
    PersonCamera::Instance->object.Add<KeepAiming>().aimAt = found.front();
    session.Play(kSettleSeconds);
}

const Vocabulary<Command> kCommands = {
    {"fill X,Y,Z X,Y,Z ID", Fill}, {"stand X,Y,Z", Stand},        {"look X,Y,Z", Look},  {"carry ITEM", Carry},
    {"spawn NAME X,Y,Z", Spawn},   {"summon NAME X,Y,Z", Summon}, {"aim NAME|off", Aim},
};

// ---- Conditions

Check Equals(int wanted, std::function<int()> read) {
    return [=] { return Finding{read() == wanted, fmt::format("it is {}", read())}; };
}

template <int (*kRead)(const Voxel&)>
Check VoxelHas(Session&, Words& words) {
    const Vector3i cell = ReadCell(words);
    return Equals(words.Integer(), [cell] { return kRead(World().GetVoxel(cell)); });
}

int IdOf(const Voxel& voxel) { return voxel.hasContent ? voxel.type().DefId : 0; }
int FlagsOf(const Voxel& voxel) { return voxel.GetFlags(); }
int GlowOf(const Voxel& voxel) { return voxel.torchLight; }

Check StockIs(Session&, Words& words) {
    const std::shared_ptr<Item> item = Item::FromString(words.Word());
    return Equals(words.Integer(), [item] { return item->Count(); });
}

Check ExperienceIs(Session&, Words& words) { return Equals(words.Integer(), Player::Exp); }

Check PetsAre(Session&, Words& words) {
    return Equals(words.Integer(), [] { return static_cast<int>(ActorManager::Instance->Infos.size()); });
}

Check SignSays(Session&, Words& words) {
    return [wanted = words.Text()] {
        std::vector<std::string> signs;
        for (const auto& sign : World().object.Root().GetAllInChildren<ui::WorldText>())
            signs.push_back(sign->GetText());
        return Finding{std::ranges::count(signs, wanted) > 0, "the signs say: " + Join(signs, ", ")};
    };
}

Check WorldIsReady(Session&, Words&) {
    return [] { return Finding{VantrelEnvironment::instance && BlockWorld::initialized, "it has not loaded"}; };
}

Check PlayerStandsOn(Session&, Words& words) {
    return [cell = ReadCell(words)] {
        World();
        const Vector3i underfoot = Player::Instance->CellUnderfoot();
        return Finding{underfoot == cell, "the player is over " + underfoot.ToString()};
    };
}

// The clips that have started since the launch or the last `forget`.
std::vector<std::string> heard;
const bool kListens = [] {
    Audio::started.Add(Owner::Forever(), [](const AudioClip& clip, float) { heard.push_back(clip.name); });
    Session::forgetting.Add(Owner::Forever(), [] { heard.clear(); });
    return true;
}();

Check WasHeard(Session&, Words& words) {
    return [name = words.Text()] {
        const bool found = std::ranges::any_of(heard, [&](const std::string& clip) { return clip.ends_with(name); });
        return Finding{found, "what played was: " + Join(heard, ", ")};
    };
}

const Vocabulary<Condition> kConditions = {
    {"world", WorldIsReady},
    {"block X,Y,Z ID", VoxelHas<IdOf>},
    {"flags X,Y,Z N", VoxelHas<FlagsOf>},
    {"glow X,Y,Z N", VoxelHas<GlowOf>},
    {"stock ITEM N", StockIs},
    {"pets N", PetsAre},
    {"sign \"text\"", SignSays},
    {"experience N", ExperienceIs},
    {"standing X,Y,Z", PlayerStandsOn},
    {"heard \"clip\"", WasHeard},
};

}  // namespace
}  // namespace drive
