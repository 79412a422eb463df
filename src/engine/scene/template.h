// A template is a function that builds a subtree, sets its values and wires its references. No hook runs until it has
// finished. A template that the game loads by path registers itself beside its function:
//
//     const TemplateRegistration kBeaconPopup("Popup/Beacon", BuildBeaconPopup);
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/math.h"
#include "base/ref.h"

class Object;

// Where a new instance goes. Without a position or rotation, it keeps the local one that its template gave it.
struct Placement {
    Ref<Object> parent;
    std::optional<Vec3> position;  // in the world
    std::optional<Quat> rotation;
    std::string name;  // instead of "<template>(Clone)"
};

class Template {
public:
    using Builder = std::function<void(Object& root)>;

    Template() = default;
    Template(std::string name, Builder build);

    // By resource path. Find gives an empty template for an unknown path, and Load throws.
    static Template Find(std::string_view path);
    static Template Load(std::string_view path);

    explicit operator bool() const { return recipe_ != nullptr; }
    bool operator==(const Template&) const = default;
    // The last part of its path.
    const std::string& Name() const;

    // Builds an instance and runs its creation and enable hooks. Inside another template, they wait for that one's.
    Object& Instantiate(const Placement& placement = {}) const;
    // Builds into an existing object, for a template that extends this one.
    void ApplyTo(Object& root) const;

private:
    struct Recipe {
        std::string name;
        Builder build;
    };

    const Recipe& GetRecipe() const;

    std::shared_ptr<const Recipe> recipe_;
};

class TemplateRegistration {
public:
    TemplateRegistration(std::string path, Template::Builder build);
};

inline Object& Instantiate(std::string_view path, const Placement& placement = {}) {
    return Template::Load(path).Instantiate(placement);
}
