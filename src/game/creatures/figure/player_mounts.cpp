/*
 * Puts the rider on a mount by making it a child of the mount's saddle, and back on foot by
 * returning it to the mount's parent. SetType picks which stored choice counts and whether riding
 * is enabled, so it comes before ActiveMounts, which mounts that choice through SetCurrentMounts.
 * A mount is created the first time its id is needed, then kept in allMounts_ and only shown or
 * hidden. PlayAnim moves the mount and the rider's pose together.
 */
#include "game/creatures/figure/player_mounts.h"

#include "engine/animation/animation_player.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/creatures/figure/player_anim.h"
#include "game/startup/settings/stored_setting.h"
#include "game/village/catalogue/mounts_data.h"

namespace {

constexpr StoredInt kFlyId{"CurrentFlyId", PlayerMounts::kNone};
constexpr StoredInt kRideId{"CurrentRideId", PlayerMounts::kNone};
constexpr int kBroomId = 0;
constexpr int kLastMountId = 21;

Object& MakeMount(const MountsData::MountsInfo& info, Object& parent, bool isInGame) {
    Object& mount = info.mount.Instantiate({.parent = parent});
    mount.SetLayerOfAll(parent.GetLayer());
    // Cancels the enlargement that MountTemplate gives the body; previews keep it.
    if (isInGame) mount.SetLocalScale(mount.LocalScale() / PlayerMounts::kInGameShrink);
    if (info.texture) {
        // A material of its own keeps the texture from showing on other objects that share the
        // model's material.
        for (const auto& part : mount.GetAllInChildren<MeshRenderer>()) part->OwnMaterial().texture = info.texture;
    }
    return mount;
}

}  // namespace

int PlayerMounts::currentFlyId() { return kFlyId(); }
int PlayerMounts::currentRideId() { return kRideId(); }
void PlayerMounts::SetCurrentFlyId(int id) { kFlyId.Set(id); }
void PlayerMounts::SetCurrentRideId(int id) { kRideId.Set(id); }

void PlayerMounts::SetType(Kind type, bool enable) {
    curType = type;
    isEnable = enable;
}

void PlayerMounts::ActiveMounts() {
    const int id = ChosenId();
    if (id < 0 || !isEnable) return;
    // A mount that is already shown is left alone, so repeated calls do not seat the rider or
    // start the idle clip again.
    if (allMounts_.contains(id) && allMounts_[id]->IsActiveSelf()) return;
    SetCurrentMounts(id);
    PlayAnim(Gait::Idle);
}

void PlayerMounts::HideMounts() {
    if (!currMounts) return;
    Dismount();
    anim->PlayRiderAnimation(PlayerAnim::RideStateAnim::None);
}

// currMounts stays set after a dismount, so its being shown is what tells a rider from a walker.
bool PlayerMounts::IsMounted() const { return currMounts && currMounts->IsActiveSelf(); }

void PlayerMounts::SetCurrentMounts(int id) {
    const MountsData::MountsInfo* info = MountsData::Packaged().GetMountsInfo(id);
    // An unknown id changes nothing, and the rider stays on the present mount.
    if (!info) return;
    selectId = id;
    // This must come before the parent is read below: while mounted, the parent is the old saddle,
    // and the new mount would be created under the old one.
    if (currMounts) Dismount();

    Ref<Object>& mount = allMounts_[id];
    if (!mount) mount = MakeMount(*info, *object.Parent(), isInGame);
    mount->SetActive(true);
    currMounts = mount;

    const Ref<Object> saddle = GetChild(*mount, info->rootBone + "/Saddle");
    object.SetParent(saddle);
    // Brings the seat point onto the saddle, not the feet. With the saddle at height 2 and the
    // seat 0.5 above the figure's origin, rootPs gives -0.5 and the origin goes to 1.5, before
    // `offset` is added.
    object.SetPosition(saddle->Position() + rootPs() + offset);
    PlayPlayerAnim(id);
}

// The saddle may be tilted in mid-stride, which the rider must not keep.
void PlayerMounts::Dismount() {
    // The rider leaves the saddle before the mount is hidden, or it would be hidden along with it.
    object.SetParent(currMounts->Parent());
    currMounts->SetActive(false);
    object.SetLocalPosition(kOnFoot);
    object.SetLocalEuler({0, object.LocalEuler().y, 0});
}

void PlayerMounts::OnRiderChange(int /*id*/) {
    // A preview does not follow a change of the choice by itself.
    if (isInGame) ActiveMounts();
}

void PlayerMounts::PlayAnim(Gait typeAnim) {
    constexpr const char* kGaitClips[] = {"Idle", "Walk", "Run"};
    const MountsData::MountsInfo* info = MountsData::Packaged().GetMountsInfo(ChosenId());
    if (!info || !currMounts) return;

    const bool flies = info->mountsType == MountsData::MountsType::Fly;
    // A flying mount has one clip for all gaits.
    const char* clip = flies ? "Fly" : kGaitClips[static_cast<int>(typeAnim)];
    // If the mount lacks the clip, the one that is playing goes on.
    if (const auto clips = currMounts->Get<AnimationPlayer>(); clips->FindClip(clip)) clips->CrossFade(clip, 0.15f);
    PlayPlayerAnim(info->ID);
}

void PlayerMounts::PlayPlayerAnim(int id) {
    using Seat = PlayerAnim::RideStateAnim;
    // Id 0 is ridden like a broom and 1 to 21 like a dragon. Any other id leaves the rider's pose
    // as it is.
    if (id >= kBroomId && id <= kLastMountId) anim->PlayRiderAnimation(id == kBroomId ? Seat::Broom : Seat::Dragon);
}

// The way from the seat point to the figure's origin, in world space.
Vec3 PlayerMounts::rootPs() const { return object.Position() - root->Position(); }

Ref<Object> PlayerMounts::GetChild(const Object& trans, std::string_view path) { return trans.FindChild(path); }
