// The fighter's body, for the arena, the shop's preview and those who have been knocked out.
#pragma once

#include "engine/scene/template.h"
#include "game/brawler/type_job.h"

class MeshRenderer;
class Texture;

namespace brawlix {

class AnimationCharacter;
class CharacterWeapon;

struct FighterFigure {
    // All limbs share this renderer's material, and no other figure does: its texture is the skin.
    Ref<MeshRenderer> renderChar;
    Ref<AnimationCharacter> mAnimCtrl;  // on the figure's own object
    Ref<CharacterWeapon> mWeaponCtrl;
    Ref<Object> transfHat;
};

// About 2 tall, facing +z, on its parent's layer.
FighterFigure AddFighterFigure(Object& parent);

// A figure that is knocked out in the manner of the job whenever it is switched on. It faces +z.
Template DeathModelTemplate(Type_Job killer);
void DressDeathModel(Object& model, const Ref<Texture>& skin);

// For the templates of the catalogue's models.
// The model as one renderer, with the body, collider and sound of a bomb. It comes out centred on its origin.
void BuildBomb(Object& root, std::string_view model);
// The attack effect of a Captain's, Gunner's or Hunter's weapon, as a child. The muzzle is for the last two.
void AddWeaponEffect(Object& weapon, Type_Job job, Vec3 muzzle = {});
// How far above the ground a pet's pivot is.
inline constexpr float kPetHover = 0.45f;
// The model as one renderer that hops about, with the PetController, its body and collider. The model faces +z as
// usual, and is turned round.
void BuildPet(Object& root, std::string_view model);

}  // namespace brawlix
