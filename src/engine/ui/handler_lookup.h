// Finds the objects that take pointer events.
#pragma once

#include "engine/scene/object.h"

namespace ui {

template <class Handler>
Handler* RunningOn(const Object& object) {
    for (Component* component : object.ComponentView()) {
        if (auto* handler = component->IsRunning() ? dynamic_cast<Handler*>(component) : nullptr) return handler;
    }
    return nullptr;
}

// The object itself, or the first above it, that has such a handler.
template <class Handler>
Ref<Object> NearestWith(Ref<Object> object) {
    while (object && !RunningOn<Handler>(*object)) object = object->Parent();
    return object;
}

}  // namespace ui
