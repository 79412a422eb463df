/*
 * Keeps builder functions under resource paths and turns them into live objects.
 * TemplateRegistration fills the registry, and Find and Load read it. Copies of a Template share
 * one recipe, which is also what makes them compare equal.
 */
#include "engine/scene/template.h"

#include <map>

#include "engine/scene/lifecycle.h"
#include "engine/scene/object.h"

namespace {

// Built on first use, since registrations at namespace scope in other files may run before this
// file's own statics are initialised.
std::map<std::string, Template, std::less<>>& Registry() {
    static std::map<std::string, Template, std::less<>> registry;
    return registry;
}

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe_(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

Template Template::Find(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? Template() : found->second;
}

Template Template::Load(std::string_view path) {
    if (Template found = Find(path)) return found;
    throw std::invalid_argument("no template \"" + std::string(path) + "\"");
}

const Template::Recipe& Template::GetRecipe() const {
    if (!recipe_) throw EmptyRefError("use of an empty Template");
    return *recipe_;
}

const std::string& Template::Name() const { return GetRecipe().name; }
void Template::ApplyTo(Object& root) const { GetRecipe().build(root); }

Object& Template::Instantiate(const Placement& placement) const {
    Object& root =
        *new Object(placement.name.empty() ? Name() + "(Clone)" : placement.name, placement.parent.Get(), true);
    root.origin_ = *this;
    try {
        ApplyTo(root);
    } catch (...) {
        root.DestroyNow();
        throw;
    }
    // Applied after the builder, so that a given placement overrides what the builder set.
    if (placement.position) root.SetPosition(*placement.position);
    if (placement.rotation) root.SetRotation(*placement.rotation);
    root.held_ = false;
    Lifecycle::Refresh({&root});
    return root;
}

TemplateRegistration::TemplateRegistration(std::string path, Template::Builder build) {
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, so the whole path becomes the
    // name.
    Template made(path.substr(path.rfind('/') + 1), std::move(build));
    // For a registration at namespace scope nothing can catch this, so a duplicate path ends the
    // program at start-up.
    if (!Registry().emplace(path, std::move(made)).second) throw std::logic_error("two templates at \"" + path + "\"");
}
