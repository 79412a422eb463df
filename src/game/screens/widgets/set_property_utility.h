// Assignments that tell whether they changed anything, so that a setter redraws only when it must.
#pragma once

#include <type_traits>

#include "base/color.h"
#include "base/ref.h"

namespace UIExtensions {

struct SetPropertyUtility {
    template <class T>
    static bool SetStruct(T& current, const std::type_identity_t<T>& value) {
        if (current == value) return false;
        current = value;
        return true;
    }

    // A destroyed thing counts as none.
    template <class T>
    static bool SetClass(Ref<T>& current, const std::type_identity_t<Ref<T>>& value) {
        if (current.Get() == value.Get()) return false;
        current = value;
        return true;
    }

    static bool SetColor(Color& current, Color value) { return SetStruct(current, value); }
};

}  // namespace UIExtensions
