// Callbacks that die with their owner: `Bind(this, [this] { ... })` or `Bind(this, &Shop::OnBought)`.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "base/ref.h"

using Action = std::function<void()>;

template <class Function>
    requires(!std::is_member_function_pointer_v<Function>)
auto Bind(Owner owner, Function function) {
    return [ owner = std::move(owner), function = std::move(function) ]<class... Args>(Args && ... args) mutable
        requires std::is_invocable_v<Function&, Args...>
    {
        if (owner.IsAlive()) function(std::forward<Args>(args)...);
    };
}

template <class T, class Base, class Result, class... Args>
auto Bind(T* owner, Result (Base::*method)(Args...)) {
    return Bind(owner, [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); });
}

// Calls a copy of a stored callback, if there is one, so that the callback may replace or clear its own slot.
template <class Signature, class... Args>
void Call(std::function<Signature> callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
}

// Empties the slot, then calls what it held.
template <class Signature, class... Args>
void CallOnce(std::function<Signature>& slot, Args&&... args) {
    Call(std::exchange(slot, nullptr), std::forward<Args>(args)...);
}
