// The base of every interface to the phone. Making an implementation installs it and destroying it puts the previous
// one back, so a test can shadow a service with a local variable. Game code calls `platform::Store::Get()`.
#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace platform {

template <class Interface>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool IsInstalled() { return current_ != nullptr; }

    static Interface& Get() {
        if (!current_) throw std::logic_error(std::string("No service is installed for ") + typeid(Interface).name());
        return static_cast<Interface&>(*current_);
    }

protected:
    Service() : shadowed_(std::exchange(current_, this)) {}
    virtual ~Service() { current_ = shadowed_; }

private:
    static inline Service* current_ = nullptr;
    Service* shadowed_;
};

}  // namespace platform
