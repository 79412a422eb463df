// Weak handles. Every kept reference to an object, component or asset is a Ref: it tests false once its target has
// been destroyed, and using it after the target is gone throws.
#pragma once

#include <atomic>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>

class EmptyRefError : public std::logic_error {
public:
    using logic_error::logic_error;
};

// What outlives a target to tell of its fate. A destroyed target keeps its memory until it is freed, so that code which
// has just destroyed something can finish with it.
struct Lifeline {
    enum class State : char { Alive, Destroyed, Freed };
    std::atomic<State> state = State::Alive;

    bool IsAlive() const { return state.load(std::memory_order_relaxed) == State::Alive; }
    bool IsFreed() const { return state.load(std::memory_order_relaxed) == State::Freed; }
};

// The base of everything that a Ref can point to, and of everything that can own a callback.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    bool IsAlive() const { return lifeline_->IsAlive(); }
    const std::shared_ptr<Lifeline>& GetLifeline() const { return lifeline_; }

protected:
    void MarkDestroyed() { lifeline_->state = Lifeline::State::Destroyed; }

private:
    std::shared_ptr<Lifeline> lifeline_;
};

[[noreturn]] void ThrowEmptyRef(const char* accessor);

// T may be an incomplete type wherever the Ref is only stored, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target_(target), lifeline_(target ? target->GetLifeline() : nullptr) {}

    template <class U>
        requires std::derived_from<U, Referable> && std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires(!std::same_as<U, T>) && std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target_(other.Unfreed()), lifeline_(target_ ? other.lifeline_ : nullptr) {}

    // For an interface that `whole` implements beside being Referable.
    Ref(T* part, const Referable& whole) : target_(part), lifeline_(part ? whole.GetLifeline() : nullptr) {}

    explicit operator bool() const { return lifeline_ && lifeline_->IsAlive(); }
    T* Get() const { return *this ? target_ : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* target = Unfreed()) return target;
        ThrowEmptyRef(__PRETTY_FUNCTION__);
    }

    // The target as another type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        cast.target_ = dynamic_cast<U*>(Get());
        if (cast.target_) cast.lifeline_ = lifeline_;
        return cast;
    }

    // All destroyed and empty Refs are equal, so a Ref is no key for a map.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class>
    friend class Ref;

    T* Unfreed() const { return lifeline_ && !lifeline_->IsFreed() ? target_ : nullptr; }

    T* target_ = nullptr;
    std::shared_ptr<Lifeline> lifeline_;
};

// Whoever a callback, subscription or tween belongs to: made from `this`, a reference or a Ref.
class Owner {
public:
    Owner(const Referable* owner) : lifeline_(owner ? owner->GetLifeline() : nullptr) {}
    Owner(const Referable& owner) : Owner(&owner) {}
    template <class T>
    Owner(const Ref<T>& owner) : Owner(owner.Get()) {}

    // For what captures nothing that can die.
    static Owner Forever();

    bool IsAlive() const { return lifeline_ && lifeline_->IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    std::shared_ptr<Lifeline> lifeline_;
};
