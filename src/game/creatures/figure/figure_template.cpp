/*
 * Assembles the figure from its model and connects the components that dress, animate and seat it.
 * BuildDressedFigure finds the model's nodes by name and hands their renderers to PlayerEquip,
 * which is enough for a figure that stands still. AddPlayerFigure builds on that, adding the
 * animator, PlayerAnim to drive it and PlayerMounts, which in turn uses PlayerAnim. The state
 * names and parameter values declared here are the ones PlayerAnim asks for, so both sides must
 * change together.
 */
#include "game/creatures/figure/figure_template.h"

#include "engine/animation/animation_player.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"
#include "game/creatures/figure/player_anim.h"
#include "game/creatures/figure/player_equip.h"
#include "game/creatures/figure/player_mounts.h"

namespace {

using StateAnim = PlayerAnim::StateAnim;

// The height of the point that is laid on a mount's saddle, above the figure's feet.
constexpr float kHipHeight = 0.5f;

void DeclareBaseLayer(AnimatorLayer& base) {
    constexpr std::pair<const char*, StateAnim> kGaits[] = {
        {"Idle", StateAnim::Idle}, {"Walk", StateAnim::Walk}, {"Run", StateAnim::Run}, {"Swimming", StateAnim::Swim}};
    // These numbers match the ones PlayRiderAnimation sets: 1 for a dragon, 2 for a horse, 3 for a
    // broom. 0 means on foot.
    constexpr std::pair<const char*, int> kSeats[] = {{"RideDragon", 1}, {"RideHorse", 2}, {"RideBroom", 3}};

    base.States({"Idle", "Walk", "Run", "Jump", "Clasp", "Kiss", "Hug", "Body_Punch", "Head_Punch", "RideDragon",
                 "RideHorse", "RideBroom"});
    base.State("Swimming", "Swim");

    base.FromAny().To("Jump").When(PlayerAnim::State, static_cast<int>(StateAnim::Jump)).Fade(0.05f);
    for (const auto& [seat, ride] : kSeats) base.FromAny().To(seat).When(PlayerAnim::Ride, ride);
    for (const auto& [gait, request] : kGaits) {
        for (const char* from : {"Idle", "Walk", "Run", "Swimming", "Jump", "RideDragon", "RideHorse", "RideBroom"}) {
            // Compared as text, since two equal literals need not share an address. It keeps a
            // gait from leading to itself.
            if (std::string_view(from) == gait) continue;
            // While Ride is not 0 no gait is entered. With Ride at 2 and State at Idle the rider
            // stays in RideHorse, and goes to Idle once Ride is 0 again.
            base.From(from).To(gait).When(PlayerAnim::State, static_cast<int>(request)).Unless(PlayerAnim::Ride);
        }
    }
    // Poses and punches are started by name, and play to their end whatever is asked for meanwhile.
    base.FromEach({"Clasp", "Kiss", "Hug", "Body_Punch", "Head_Punch"}).To("Idle").AtEnd();
}

Animator& AddAnimator(Object& figure) {
    auto& animator = figure.Add<Animator>("Clips/Player");
    DeclareBaseLayer(animator.AddLayer());
    // This has to be the second layer, because PlayerAnim reads the shooting state from layer 1.
    // It has no transitions: PlayerAnim starts both of its states by name.
    AnimatorLayer& upperBody = animator.AddLayer();
    upperBody.EmptyState("Empty");
    upperBody.State("Rifle_Shoot");
    return animator;
}

}  // namespace

PlayerEquip& BuildDressedFigure(Object& figure, bool armed) {
    Model::Load("outfits/figure")->BuildInto(figure);
    // Each name must be a node of the model, or the weapon added below. A node without a renderer
    // is given one.
    auto slot = [&](std::string_view node) -> Ref<MeshRenderer> {
        return figure.FindDescendant(node)->GetOrAdd<MeshRenderer>();
    };

    auto& equip = figure.Add<PlayerEquip>();
    equip.hat = slot("Hat");
    equip.hair = slot("Hair");
    equip.bag = slot("Bag");
    equip.torso = slot("Body");
    // The bare feet must stay last: SetShoes hides everything from index 4,
    // PlayerEquip::kFirstBareFoot, when shoes are worn.
    equip.body = {slot("ArmL"), slot("ArmR"), slot("LegL"), slot("LegR"), slot("FootL"), slot("FootR")};
    equip.shoes = {slot("ShoeL"), slot("ShoeR")};
    if (armed) {
        // The model's hand gets a new child for the weapon, which must exist before the slot of
        // that name is looked up. Unarmed figures leave equip.weapon empty.
        Object& weapon = figure.FindDescendant("HandR")->AddChild("Weapon");
        weapon.SetLayer(figure.GetLayer());
        weapon.SetLocalEuler({-60, 0, 0});  // clear of the ground; the shooting clip lines it up with the arm
        equip.weapon = slot("Weapon");
    }
    return equip;
}

PlayerFigure AddPlayerFigure(Object& parent) {
    Object& figure = parent.AddChild("Figure", PlayerMounts::kOnFoot);
    figure.SetLayer(parent.GetLayer());
    PlayerEquip& equip = BuildDressedFigure(figure);

    Animator& animator = AddAnimator(figure);
    auto& anim = figure.Add<PlayerAnim>();
    anim.anim = animator;

    auto& mounts = figure.Add<PlayerMounts>();
    mounts.root = figure.AddChild("Seat", kUp * kHipHeight);
    mounts.anim = anim;
    return {equip, anim, mounts};
}

Template MountTemplate(const std::string& model, const std::string& clips) {
    return {model, [=](Object& root) {
                Object& body = Model::Load("mounts/" + model)->AddTo(root, "Model");
                // Enlarges the body by 1.6 inside a root that MakeMount divides by 1.6 in the
                // game. With a root scale of 1, the body there ends at scale 1 and its offset of
                // -1.6 at -1, where a figure on foot stands. A preview keeps the larger size.
                body.SetLocalScale(PlayerMounts::kInGameShrink);
                body.SetLocalPosition(PlayerMounts::kOnFoot * PlayerMounts::kInGameShrink);
                root.Add<AnimationPlayer>("Clips/Mounts/" + clips);
            }};
}
