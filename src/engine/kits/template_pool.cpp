/*
 * Hands out idle instances by template name and builds another only when none is idle. Each
 * PooledTemplate notes its name in a list for its pool id, and the pool loads that list once, in
 * its constructor, so a name registered later does not reach it. Every instance that Make notes
 * stays in items_, lent or idle, until it is destroyed. Return frees a loan at once or sets a
 * time, which EachFrame acts on.
 */
#include "engine/kits/template_pool.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"

namespace {

std::map<PoolId, Ref<TemplatePool>> pools;

// The static inside the function is built on first use, so PooledTemplate objects in other source
// files can register before main in whatever order they are constructed.
std::vector<std::string>& RegisteredNames(PoolId id) {
    static std::map<PoolId, std::vector<std::string>> names;
    return names[id];
}

}  // namespace

PooledTemplate::PooledTemplate(PoolId pool, std::string name, Template::Builder build) {
    RegisteredNames(pool).push_back(name);
    const TemplateRegistration registration(std::move(name), std::move(build));
}

TemplatePool::TemplatePool(PoolId id) {
    pools[id] = this;
    for (const std::string& name : RegisteredNames(id)) Add(Template::Load(name));
}

Ref<TemplatePool> TemplatePool::Find(PoolId id) { return pools[id]; }

void TemplatePool::Add(const Template& source) { templates_[source.Name()] = source; }

Object& TemplatePool::Spawn(std::string_view name, Placement placement) {
    if (!placement.parent) placement.parent = object;
    // Forgets instances that were destroyed elsewhere, so that the one found below can be
    // dereferenced.
    std::erase_if(items_, [](const Item& item) { return !item.instance; });
    const auto idle = std::find_if(items_.begin(), items_.end(),
                                   [&](const Item& item) { return !item.lent && item.templateName == name; });
    if (idle == items_.end()) return Make(name, placement);

    // Marked before SetActive, whose enable hooks may spawn from this pool too and must not get
    // the same instance.
    idle->lent = true;
    Object& instance = *idle->instance;
    // The parent comes first, because a world position set before it would shift with the new
    // parent.
    instance.SetParent(placement.parent, Keep::LocalPose);
    instance.SetLocalScale(idle->scale);
    placement.position ? instance.SetPosition(*placement.position) : instance.SetLocalPosition(idle->position);
    placement.rotation ? instance.SetRotation(*placement.rotation) : instance.SetLocalRotation(idle->rotation);
    instance.SetActive(true);
    return instance;
}

Object& TemplatePool::Make(std::string_view name, const Placement& placement) {
    const auto found = templates_.find(name);
    if (found == templates_.end()) throw std::invalid_argument(fmt::format("The pool has no template '{}'", name));

    // The loan is noted before the first hooks run, since they may already ask for the return.
    const Template noting(found->first, [pool = Ref<TemplatePool>(this), source = found->second](Object& root) {
        source.ApplyTo(root);
        root.SetActive(true);
        if (!pool) return;
        pool->items_.push_back({root, source.Name(), root.LocalPosition(), root.LocalScale(), root.LocalRotation()});
    });
    return noting.Instantiate(placement);
}

// The pointer leads into items_, so it holds only until an item is added or erased.
TemplatePool::Item* TemplatePool::LoanOf(const Object& instance) {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&](const Item& item) { return item.lent && item.instance == &instance; });
    return found == items_.end() ? nullptr : &*found;
}

void TemplatePool::Return(Object& instance, float delaySeconds) {
    Item* item = LoanOf(instance);
    if (!item) return;
    if (delaySeconds > 0) {
        item->returnAt = Time::Now() + delaySeconds;
        return;
    }
    // Clears a pending request as well. Otherwise, an instance due at 5 but returned at 2 and lent
    // again at 3 would be taken from its new user at 5.
    item->returnAt = 0;
    item->lent = false;
    Tweens::Kill(instance);
    instance.SetActive(false);
    // A disable hook may have taken it out again.
    if (!instance.IsActiveSelf()) instance.SetParent(object, Keep::LocalPose);
}

void TemplatePool::EachFrame() {
    // The due instances are gathered first, since the hooks that Return sets off may change
    // items_.
    std::vector<Ref<Object>> due;
    for (const Item& item : items_) {
        if (item.returnAt > 0 && item.returnAt <= Time::Now()) due.push_back(item.instance);
    }
    for (const Ref<Object>& instance : due) {
        if (instance) Return(*instance);
    }
}
