// What the popup manager and the screen manager have in common: a canvas that lasts for the process, and the templates
// of what can be shown on it.
#pragma once

#include <map>
#include <string>
#include <typeindex>

#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

// Resource paths, by the type of the popup or screen that the template carries.
using PageTemplates = std::map<std::type_index, std::string>;

class PageHost : public Component {
public:
    // Set by the template.
    Ref<ui::Canvas> canvas;
    Ref<Object> parent;

    void SetSortingOrder(int order);
    void ResetOrder() { SetSortingOrder(defaultSortingOrder_); }

    // An instance of the resource that is named "[name]" and survives scene loads.
    template <class T>
    static T& LoadResource(const std::string& name) {
        return *LoadLasting(name).Get<T>();
    }

protected:
    // The canvas keeps its height, except on tablet-shaped screens, where this is its match weight.
    void SetUpCanvas(float tabletMatch);
    // Throws for a type without a template.
    Object& InstantiatePage(const PageTemplates& templates, std::type_index type) const;

private:
    static Object& LoadLasting(const std::string& name);

    int defaultSortingOrder_ = 0;
};
