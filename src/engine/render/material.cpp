/*
 * Holds a material's colour and main texture in plain fields, and whatever else its shader reads
 * in a list searched by name. The setters and getters look for the reserved name of their kind
 * first, so a field and the property of that name are one value. Setting adds a missing entry,
 * while reading leaves the list as it is and answers with nothing, zero or null.
 */
#include "engine/render/material.h"

#include <algorithm>

#include "engine/render/shader.h"
#include "engine/render/shared_asset.h"

namespace {

constexpr std::string_view kColorName = "_Color";
constexpr std::string_view kTextureName = "_Texture";

Color ToColor(Vec4 vector) { return {vector.r, vector.g, vector.b, vector.a}; }

}  // namespace

// Keeps the address of the shader, not a copy, so the shader must outlive the material.
Material::Material(const MaterialSettings& settings)
    : color(settings.color),
      texture(settings.texture),
      pass(settings.pass),
      sides(settings.sides),
      depthTest(settings.depthTest),
      shader_(&Shader::Named(settings.shader)) {}

Ref<Material> Material::Create(const MaterialSettings& settings) { return MakeAsset<Material>(settings); }

Material& Material::Default() {
    return SharedAsset([] { return Create(); });
}

Material& Material::ForSprites() {
    return SharedAsset([] { return Create({.shader = "unlit", .pass = Pass::Transparent, .sides = Sides::Both}); });
}

Material& Material::ForInterface() {
    return SharedAsset([] {
        return Create({.shader = "interface", .pass = Pass::Transparent, .sides = Sides::Both, .depthTest = false});
    });
}

Ref<Material> Material::Copy() const {
    // The values stand in the order of the fields of MaterialSettings, so a change of that order
    // must be followed here. What the settings do not hold is copied below, field by field.
    Ref<Material> copy = Create({shader_->Name(), pass, color, texture, sides, depthTest});
    copy->name = name;
    copy->textureScale = textureScale;
    copy->textureOffset = textureOffset;
    copy->depthWrite = depthWrite;
    copy->order = order;
    copy->properties_ = properties_;
    return copy;
}

void Material::SetShader(std::string_view shaderName) { shader_ = &Shader::Named(shaderName); }

void Material::SetVector(std::string_view property, Vec4 value) {
    if (property == kColorName) {
        color = ToColor(value);
    } else {
        FindOrAdd(property).vector = value;
    }
}

void Material::SetTexture(std::string_view property, Ref<Texture> value) {
    (property == kTextureName ? texture : FindOrAdd(property).texture) = std::move(value);
}

Color Material::GetColor(std::string_view property) const { return ToColor(GetVector(property)); }

std::optional<Vec4> Material::FindVector(std::string_view property) const {
    if (property == kColorName) return color.ToVec4();
    const Property* found = Find(property);
    return found ? std::optional(found->vector) : std::nullopt;
}

Ref<Texture> Material::GetTexture(std::string_view property) const {
    if (property == kTextureName) return texture;
    const Property* found = Find(property);
    return found ? found->texture : nullptr;
}

const Material::Property* Material::Find(std::string_view property) const {
    auto found = std::ranges::find(properties_, property, &Property::name);
    return found != properties_.end() ? &*found : nullptr;
}

Material::Property& Material::FindOrAdd(std::string_view property) {
    auto found = std::ranges::find(properties_, property, &Property::name);
    // Adding may move the whole list, so use the result before the next call that adds.
    return found != properties_.end() ? *found : properties_.emplace_back(Property{std::string(property)});
}
