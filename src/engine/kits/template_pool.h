// Lends out instances of named templates and takes them back, so that coins and bullets are not built anew each time:
//
//     Object& coin = TemplatePool::Get(PoolId::Item).Spawn("Coin", {.position = here});
//
// The scene holds one pool for each id. A template joins a pool beside its own function:
//
//     const PooledTemplate kCoin(PoolId::Item, "Coin", BuildCoin);
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

enum class PoolId { Item };

class TemplatePool : public Component {
public:
    explicit TemplatePool(PoolId id);

    // Get throws when the scene has no such pool.
    static Ref<TemplatePool> Find(PoolId id);
    static TemplatePool& Get(PoolId id) { return *Find(id); }

    // For this pool alone, under the template's name.
    void Add(const Template& source);
    bool Has(std::string_view name) const { return templates_.contains(name); }

    // An active instance, under the pool's object unless the placement names a parent. One that has been used before
    // gets the pose and scale of a new one, and nothing else is reset. An unknown name throws.
    Object& Spawn(std::string_view name, Placement placement = {});

    // Kills the instance's own tweens, switches it off and keeps it for the next Spawn. With a delay, in scaled time,
    // the request replaces any that is pending. An object that is not out on loan is left alone.
    void Return(Object& instance, float delaySeconds = 0);

private:
    struct Item {
        Ref<Object> instance;
        std::string templateName;
        Vec3 position, scale;
        Quat rotation;
        bool lent = true;
        double returnAt = 0;  // 0: not pending
    };

    void EachFrame() override;
    Object& Make(std::string_view name, const Placement& placement);
    Item* LoanOf(const Object& instance);

    std::map<std::string, Template, std::less<>> templates_;
    std::vector<Item> items_;
};

// Also registers the template under its name, for Template::Find.
struct PooledTemplate {
    PooledTemplate(PoolId pool, std::string name, Template::Builder build);
};
