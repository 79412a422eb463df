/*
 * Builds the arena's fighter as a tree of objects, along with the flat shapes that its swings
 * reach. OutlineOf gives a job's shape as a loop in (x, z), Slab turns the loop into a mesh, and
 * ReachOf hands the mesh out. BuildCharacter puts the collider, the body, the camera marks and the
 * effects on the root, and the figure and the reaches under Char, the part that turns. It stores
 * what it makes in the fields of BaseCharacter, through which the fighter's own code finds the
 * parts.
 */
#include "game/brawler/fighter/fighter_template.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_body.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_presets.h"
#include "engine/render/primitives.h"
#include "engine/scene/object.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text/world_text.h"
#include "game/brawler/fighter/attack_range.h"
#include "game/brawler/fighter/base_character.h"
#include "game/brawler/fighter/figure_template.h"

namespace brawlix {
namespace {

constexpr Vec3 kBodySize{0.9f, 2, 0.9f};
constexpr float kReachTop = 0.06f;  // just above the ground, where it is drawn
// Together with kReachTop this makes the slab 0.46 thick, so that the triggers have a volume and
// not just a flat sheet.
constexpr float kReachBottom = -0.4f;
constexpr int kArcSteps = 24;

constexpr float kRimWidth = 0.14f;

// The outline of a reach in (x, z): a convex loop, drawn as a fan round its centre.
struct Outline {
    // The hub of the fan. It must lie inside the loop or on its edge, or triangles would spill
    // over the outline.
    Vec2 centre;
    std::vector<Vec2> loop;

    bool empty() const { return loop.empty(); }
};

// Angles are in degrees from +x towards +z. Both ends are included, so 24 steps give 25 points.
std::vector<Vec2> Arc(float radius, float from, float to, int steps) {
    std::vector<Vec2> points;
    for (int step = 0; step <= steps; ++step) {
        const float angle = (from + (to - from) * step / steps) * kDegreesToRadians;
        points.emplace_back(std::cos(angle) * radius, std::sin(angle) * radius);
    }
    return points;
}

// The loop starts at the fighter's own place and then follows the arc, 26 points in all. halfAngle
// counts to each side, so 50 opens 100 degrees. Past 90 the loop would no longer be convex, which
// the fan and the convex colliders rely on.
Outline Sector(float radius, float halfAngle) {
    Outline outline{{0, 0}, {{0, 0}}};
    const std::vector<Vec2> arc = Arc(radius, -halfAngle, halfAngle, kArcSteps);
    outline.loop.insert(outline.loop.end(), arc.begin(), arc.end());
    return outline;
}

Outline Disc(float radius) {
    std::vector<Vec2> loop = Arc(radius, 0, 360, kArcSteps * 2);
    // The arc's last point, at 360 degrees, falls on its first. Without this the loop would hold
    // an edge of no length.
    loop.pop_back();
    return {{0, 0}, loop};
}

Outline Lane(float width, float length) {
    return {{length / 2, 0}, {{0.3f, -width / 2}, {length, -width / 2}, {length, width / 2}, {0.3f, width / 2}}};
}

Outline OutlineOf(Type_Job job) {
    switch (job) {
        case Type_Job::Assasin: return Sector(2.9f, 50);  // a quick jab
        case Type_Job::Clawer: return Sector(2.2f, 90);   // a rake across the front
        case Type_Job::Swordman: return Sector(3, 65);    // a wide sweep
        case Type_Job::Captain: return Disc(2.6f);        // a slam all round
        case Type_Job::Gunner: return Lane(1, 4.8f);      // a long thin lane
        case Type_Job::Hunter: return Sector(4.4f, 16);   // a long narrow wedge
        // The empty outline makes ReachOf return null, as for a Bomberman, whose bombs do the
        // reaching.
        default: return {};
    }
}

// A slab of the outline, solid for the triggers, drawn by its top: a fill, and in a second part a rim just inside the
// loop.
Ref<Mesh> Slab(const Outline& outline) {
    MeshData data;
    auto add = [&](Vec2 point, float height) {
        data.positions.emplace_back(point.x, height, point.y);
        return static_cast<uint32_t>(data.positions.size() - 1);
    };
    const uint32_t count = static_cast<uint32_t>(outline.loop.size());
    const uint32_t top = add(outline.centre, kReachTop), bottom = add(outline.centre, kReachBottom);
    std::vector<uint32_t> tops, bottoms;
    for (const Vec2& point : outline.loop) {
        tops.push_back(add(point, kReachTop));
        bottoms.push_back(add(point, kReachBottom));
    }
    // Top and bottom wind in opposite senses, so they face away from each other. The sides get no
    // triangles: a convex collider closes the hull round the points by itself.
    MeshData::Indices& fill = data.Part(0);
    for (uint32_t index = 0; index < count; ++index) {
        const uint32_t next = (index + 1) % count;
        fill.insert(fill.end(), {top, tops[next], tops[index]});
        fill.insert(fill.end(), {bottom, bottoms[index], bottoms[next]});
    }
    // The rim shrinks towards the mean of the loop and not towards outline.centre, which in a
    // sector is itself a point of the loop and would stay where it is.
    Vec2 middle(0);
    for (const Vec2& point : outline.loop) middle += point / static_cast<float>(count);
    std::vector<uint32_t> inner;
    for (const Vec2& point : outline.loop) {
        const Vec2 inward = middle - point;
        const float length = Length(inward);
        // A point moves in by 0.14: on a disc of radius 2.6, (2.6, 0) goes to (2.46, 0). The
        // length is checked to avoid dividing by zero, and the extra 0.01 of height keeps the rim
        // off the fill.
        inner.push_back(add(length > 0 ? point + inward / length * kRimWidth : point, kReachTop + 0.01f));
    }
    MeshData::Indices& rim = data.Part(1);
    for (uint32_t index = 0; index < count; ++index) {
        const uint32_t next = (index + 1) % count;
        // These triangles wind against those of the fill's top, so showing both from above depends
        // on Sides::Both in ReachMaterial.
        rim.insert(rim.end(), {tops[index], tops[next], inner[next], tops[index], inner[next], inner[index]});
    }
    // Filled in last, when the number of positions is final, since these arrays need one entry for
    // each vertex.
    data.normals.assign(data.positions.size(), kUp);
    data.colors.assign(data.positions.size(), Color32{});
    data.uvs.assign(data.positions.size(), Vec4(0));
    return Mesh::Create(std::move(data));
}

Ref<Material> ReachMaterial(Color color, int order) {
    const Ref<Material> material =
        Material::Create({.shader = "unlit", .pass = Pass::Transparent, .color = color, .sides = Sides::Both});
    // Without depth writes the see-through layers do not cut holes in one another, and order
    // settles which lies on top: the range at 0 and 1, the damage at 2 and 3, the shield at 4.
    material->depthWrite = false;
    material->order = order;
    return material;
}

Object& AddChildOnLayer(Object& parent, std::string name, Vec3 position, const char* layer) {
    Object& child = parent.AddChild(std::move(name), position);
    child.SetLayer(layer);
    return child;
}

// A setting of the layer and not of one fighter: each fighter built sets it again to the same
// value.
void MeetOnlyFightersAndCrates() {
    Physics::SetLayerMeetsOnly(Constant::layerSensor, {Constant::layerPlayer, Constant::layerBreakableObj});
}

Ref<AttackRange> AddReaches(Object& turning) {
    auto& range = AddChildOnLayer(turning, "RangeAttack", {}, Constant::layerSensor).Add<AttackRange>();
    range.object.Add<MeshCollider>().SetConvex(true).SetTrigger(true);
    // Two materials for the two parts of a Slab mesh, the fill first and then the rim. No mesh is
    // set here; the shapes wait in the holders below.
    range.object.Add<MeshRenderer>().materials = {ReachMaterial(Color(1, 1, 1, 0.3f), 0),
                                                  ReachMaterial(Color(1, 1, 1, 0.85f), 1)};
    Object& damage = AddChildOnLayer(range.object, "RangeDamage", {}, Constant::layerSensor);
    damage.Add<MeshCollider>().SetConvex(true).SetTrigger(true);
    damage.Add<MeshRenderer>().materials = {ReachMaterial(Color(1, 0.85f, 0.3f, 0.7f), 2),
                                            ReachMaterial(Color(1, 0.6f, 0.2f, 0.9f), 3)};
    range.rangeDamage = damage.Add<DamageRange>();

    // The holders of the shapes, in the order of the jobs.
    std::array<Ref<Object>*, 6> holders{&range.rangeAssasin, &range.rangeClawer, &range.rangeSword,
                                        &range.rangeCaptian, &range.rangeGunner, &range.rangeHunter};
    const char* names[] = {"RangeAssasin", "RangeClawer", "RangeSword", "RangeCaptain", "RangeGunner", "RangeHunter"};
    for (int job = 0; job < 6; ++job) {
        Object& holder = turning.AddChild(names[job]);
        // The cast ties this loop to the values of Type_Job: holders, names and enum must keep the
        // same order, or a job would get another's shape.
        holder.Add<RangeInform>().meshRange = ReachOf(static_cast<Type_Job>(job));
        *holders[job] = holder;
    }
    // RangeDamage is a child of this object, so both reaches go dark together.
    range.object.SetActive(false);
    return range;
}

void BuildCharacter(Object& root) {
    MeetOnlyFightersAndCrates();
    root.SetLayer(Constant::layerPlayer);
    // The box is centred half its height up, which puts its bottom at the root, where the
    // fighter's feet are.
    root.Add<BoxCollider>(kBodySize, kUp * (kBodySize.y / 2)).friction = 0;
    auto& body = root.Add<PhysicsBody>();
    // With gravity off and every axis frozen, forces and knocks do not move the body.
    body.SetGravity(false);
    body.SetConstraints(Freeze::All);
    body.interpolate = true;
    auto& sound = root.Add<AudioSource>();
    sound.inWorld = true;

    auto& fighter = root.Add<BaseCharacter>();
    fighter.mAudioSource = sound;
    // The camera's marks stay upright whichever way the fighter turns.
    fighter.posCamFirst = root.AddChild("CamFirst", kCamFirstOffset);
    // The tilts aim the marks at the fighter: from 15 up and 10 back, 56 degrees meets it about
    // 0.2 above its feet. Here, from 9 up and 7 back, 48 degrees meets it at about 1.2. A changed
    // offset needs a new tilt.
    fighter.posCamFirst->SetLocalEuler({48, 0, 0});
    fighter.posCamFollow = root.AddChild("CamFollow", kCamFollowOffset);
    fighter.posCamFollow->SetLocalEuler({56, 0, 0});
    fighter.posCamWin = root.AddChild("CamWin", {0, 3.2f, -6.5f});
    fighter.posCamWin->SetLocalEuler({16, 0, 0});
    fighter.posCrown = root.AddChild("Crown", {0, 2.45f, 0});
    fighter.posCrown->SetLocalScale(1.4f);

    Object& turning = root.AddChild("Char");
    turning.SetLayer(Constant::layerPlayer);
    fighter.transfChar = turning;
    // Models face +z; a fighter at yaw 0 faces +x.
    Object& upright = turning.AddChild("Body");
    upright.SetLayer(Constant::layerPlayer);
    upright.SetLocalEuler({0, 90, 0});
    const FighterFigure figure = AddFighterFigure(upright);
    fighter.renderChar = figure.renderChar;
    fighter.mAnimCtrl = figure.mAnimCtrl;
    fighter.mWeaponCtrl = figure.mWeaponCtrl;
    fighter.transfHat = figure.transfHat;
    fighter.transfSkin = upright.AddChild("Skin");
    // Hung on Char and not on Body: the outlines already point along +x, and Body's quarter turn
    // would swing them to the side.
    fighter.mRangeAttackCtrl = AddReaches(turning);

    // Something dark underfoot, so that a fighter stands out from any floor.
    auto& shadow = root.AddChild("Shadow").Add<BlobShadow>();
    shadow.radius = 0.75f;
    shadow.darkness = 0.45f;

    Object& near = AddChildOnLayer(root, "NearRange", {}, Constant::layerSensor);
    auto& nearRange = near.Add<NearRange>();
    nearRange.mCollider = near.Add<CapsuleCollider>(3, 4, kUp);
    fighter.mNearRangeCtrl = nearRange;

    Object& shield = root.AddChild("Shield", kUp * 1.05f);
    shield.SetLocalScale(Vec3(1.9f, 2.5f, 1.9f));
    shield.Add<MeshRenderer>(Primitives::Sphere(), ReachMaterial(Color(0.45f, 0.85f, 1, 0.35f), 4));
    fighter.shieldProtect = shield;
    // Stays off until SwitchShield turns it on, as the speed trail does until SpeedUp.
    shield.SetActive(false);

    Object& speed = root.AddChild("SpeedUp", kUp * 0.3f);
    ParticleSettings trail = ParticlePresets::Trail(Color::Hex(0x9BF0FF));
    speed.Add<ParticleSystem>(trail);
    fighter.mFxSpeedUp = speed;
    speed.SetActive(false);

    Object& name = root.AddChild("Name", kUp * 3.3f);
    auto& label = name.Add<ui::WorldText>(theme::Outlined.Sized(0.62f));
    label.facesCamera = true;
    fighter.txtName = label;

    fighter.transfPet = root.AddChild("Pet", {-1.1f, kPetHover, -0.9f});
}

// Registers the builder while static objects are set up, so that the template can be found by its
// name without a call to this function.
const TemplateRegistration kCharacter(kFighterTemplate, BuildCharacter);

}  // namespace

Ref<Mesh> ReachOf(Type_Job job) {
    const Outline outline = OutlineOf(job);
    return outline.empty() ? nullptr : Slab(outline);
}

}  // namespace brawlix
