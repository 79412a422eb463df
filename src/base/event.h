// News with any number of subscribers. A subscription ends with its owner, so nobody has to unsubscribe on destruction.
// An event belongs to one thread.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "base/bind.h"
#include "base/fault.h"
#include "base/ref.h"

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    void Add(Owner owner, Handler handler) {
        std::erase_if(subscribers_, [](const Subscriber& each) { return !each.owner.IsAlive(); });
        subscribers_.push_back({std::move(owner), std::move(handler)});
    }

    template <class T, class Base, class Result, class... Params>
    void Add(T* owner, Result (Base::*method)(Params...)) {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Ends all subscriptions of this owner.
    void Remove(const Owner& owner) {
        std::erase_if(subscribers_, [&](const Subscriber& each) { return each.owner == owner; });
    }

    void Clear() { subscribers_.clear(); }

    bool HasSubscribers() const {
        return std::any_of(subscribers_.begin(), subscribers_.end(),
                           [](const Subscriber& each) { return each.owner.IsAlive(); });
    }

    // Runs over a copy, so a handler may subscribe, unsubscribe or destroy the event itself.
    void Raise(Args... args) const {
        for (const Subscriber& subscriber : std::vector(subscribers_)) {
            if (subscriber.owner.IsAlive()) Guard("an event handler", [&] { subscriber.handler(args...); });
        }
    }

private:
    struct Subscriber {
        Owner owner;
        Handler handler;
    };

    std::vector<Subscriber> subscribers_;
};
