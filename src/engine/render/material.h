// How a surface is drawn: a shader, the way it mixes with what lies behind, and the values that the shader reads.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "engine/scene/asset.h"

class Shader;
class Texture;

// In the order of drawing. The first two go from near to far and fill the depth buffer; the others go together, from
// far to near, and leave it alone.
enum class Pass { Opaque, Cutout, Transparent, Additive };

// Which sides of a triangle show.
enum class Sides { Front, Back, Both };

struct MaterialSettings {
    std::string_view shader = "lit";
    Pass pass = Pass::Opaque;
    Color color = kWhite;
    Ref<Texture> texture;
    Sides sides = Sides::Front;
    bool depthTest = true;
};

class Material : public Asset {
public:
    explicit Material(const MaterialSettings& settings = {});

    static Ref<Material> Create(const MaterialSettings& settings = {});
    // Shared: lit, opaque and white.
    static Material& Default();
    // Shared: for sprites and text in the world. Unlit, transparent and two-sided.
    static Material& ForSprites();
    // Shared: as ForSprites, but without fog and depth test.
    static Material& ForInterface();

    Ref<Material> Copy() const;

    Color color;           // the property "_Color"
    Ref<Texture> texture;  // the property "_Texture"
    Vec2 textureScale{1};
    Vec2 textureOffset{0};
    Pass pass;
    Sides sides;
    bool depthTest;
    std::optional<bool> depthWrite;  // when it is to differ from the pass's
    int order = 0;                   // within the pass, a higher one is drawn later whatever the distance

    Shader& GetShader() const { return *shader_; }
    void SetShader(std::string_view name);

    // A property is read by the shader's uniform of the same name. One that was never set reads as zero.
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value);
    void SetTexture(std::string_view name, Ref<Texture> value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vec4(0)); }
    std::optional<Vec4> FindVector(std::string_view name) const;
    Ref<Texture> GetTexture(std::string_view name) const;

    bool IsBlended() const { return pass >= Pass::Transparent; }

private:
    struct Property {
        std::string name;
        Vec4 vector;
        Ref<Texture> texture;
    };

    const Property* Find(std::string_view name) const;
    Property& FindOrAdd(std::string_view name);

    Shader* shader_;
    std::vector<Property> properties_;
};
