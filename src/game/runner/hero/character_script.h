// On the root of every playable character: tints and brightens its model, and holds what the run needs to know of it.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Material;

namespace runner {

// Each id is the path of a template: a figure some 3 units tall that stands on its origin and faces +z, with an
// Animator and a CharacterScript on its root.
inline constexpr std::string_view kCharacterIds[] = {"Bramm",  "Pippa",   "Fennick", "Sprocket",
                                                     "Morwen", "Garrick", "Hopsy",   "Nilo"};

class CharacterScript : public Component {
public:
    static constexpr float kNeutralBoost = 1.5f;

    Template AlternateBoulderTemplate;  // may be empty
    float VoicePitch = 1;

    Color GetColor() const { return color_; }
    void SetColor(Color tint);
    float Boost() const { return boost_; }
    void SetBoost(float boost);

private:
    // Gives the model materials of its own, the first time.
    void CloneMaterials();

    std::vector<std::pair<Ref<Material>, Color>> materialsBaseColor_;
    bool materialCloned_ = false;
    Color color_ = kWhite;
    float boost_ = kNeutralBoost;
};

}  // namespace runner
