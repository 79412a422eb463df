// Java objects and classes, reached by name, and proxies through which Java calls back.
//
//     JavaObject plugin = JavaObject::New("some.Plugin", CurrentActivity(), proxy);
//     bool shown = plugin.Call<bool>("showFull", placement, 0);
//     int64_t now = JavaClass("some.TimeUtil").Call<int64_t>("getTimeLocal", CurrentActivity());
//
// Nothing is converted: bool, int, int64_t, float, double and text are Java's boolean, int, long, float, double and
// String. An unknown class or method, or arguments or a result of the wrong kind, throw JavaError. Calls belong to the
// main thread, except that the device clock may be read from any.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace platform {

class JavaInstance;
class JavaProxy;
class JavaValue;
using JavaArgs = std::vector<JavaValue>;

class JavaError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A handle to a Java object. Copies share the object, which is released with the last of them.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}

    template <class... Args>
    static JavaObject New(std::string_view className, const Args&... args);

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const;

    // For callers that keep their argument lists in a table.
    JavaValue Invoke(std::string_view method, const JavaArgs& args) const;

    const std::string& ClassName() const;
    explicit operator bool() const { return instance_ != nullptr; }

private:
    std::shared_ptr<JavaInstance> instance_;
};

// An argument or a result.
class JavaValue {
public:
    JavaValue() = default;
    JavaValue(bool value) : value_(value) {}
    JavaValue(int value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(std::string_view value) : value_(std::string(value)) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(JavaObject value) : value_(std::move(value)) {}
    JavaValue(const JavaProxy& proxy);

    template <class T>
    const T& As() const {
        if (const T* value = std::get_if<T>(&value_)) return *value;
        ThrowWrongKind();
    }
    // As a parameter of a callback: there Java's null String is an empty text.
    template <class T>
    T AsParameter() const {
        if constexpr (std::is_same_v<T, std::string>) {
            if (std::holds_alternative<std::monostate>(value_)) return {};
        }
        return As<T>();
    }

    // One of V (none), Z, I, J, F, D, S (String) and L (object).
    char Kind() const;
    std::string ToText() const;

private:
    [[noreturn]] void ThrowWrongKind() const;

    std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, JavaObject> value_;
};

// The static members of a class.
class JavaClass {
public:
    explicit JavaClass(std::string_view name) : name_(name) {}

    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... args) const;

    template <class Result>
    Result Field(std::string_view field) const;

private:
    std::string name_;
};

// The activity that hosts the game.
JavaObject CurrentActivity();

// Implements a Java interface. Its handlers run on the plugin thread, and a call that has none is a fault. A null
// String reaches a handler as an empty text.
//
//     proxy.On("onLoadFail", [](int typeAds, const std::string& placement) { ... });
//
// Destroying it waits for a running handler and drops later calls, so declare it after the members that they use.
class JavaProxy final {
public:
    using Handler = std::function<void(const JavaArgs&)>;

    explicit JavaProxy(std::string_view interfaceName);
    JavaProxy(const JavaProxy&) = delete;
    JavaProxy& operator=(const JavaProxy&) = delete;
    ~JavaProxy();

    // The handler's parameters must be of the kinds that Java sends.
    template <class Function>
    void On(std::string_view method, Function handler) {
        OnArgs(method, Unpacking(std::function(std::move(handler))));
    }
    // The handler gets the arguments as a list.
    void OnArgs(std::string_view method, Handler handler);

    // What Java sees: an object whose class name is the interface's.
    JavaObject AsObject() const;

private:
    class Receiver;

    static void CheckCount(const JavaArgs& args, std::size_t count);

    template <class... Params>
    static Handler Unpacking(std::function<void(Params...)> handler) {
        return [handler = std::move(handler)](const JavaArgs& args) {
            CheckCount(args, sizeof...(Params));
            [&]<std::size_t... I>(std::index_sequence<I...>) {
                handler(args[I].template AsParameter<std::decay_t<Params>>()...);
            }(std::index_sequence_for<Params...>{});
        };
    }

    std::shared_ptr<Receiver> receiver_;
};

// The far side of a JavaObject.
class JavaInstance {
public:
    explicit JavaInstance(std::string_view className) : className(className) {}
    virtual ~JavaInstance() = default;

    virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;

    const std::string className;
};

// Whatever supplies the classes. Game code uses the handles above instead.
class JavaHost : public Service<JavaHost> {
public:
    virtual JavaObject Activity() = 0;
    virtual JavaObject Construct(std::string_view className, const JavaArgs& args) = 0;
    virtual JavaValue InvokeStatic(std::string_view className, std::string_view method, const JavaArgs& args) = 0;
    virtual JavaValue StaticField(std::string_view className, std::string_view field) = 0;
};

template <class... Args>
JavaObject JavaObject::New(std::string_view className, const Args&... args) {
    return JavaHost::Get().Construct(className, {JavaValue(args)...});
}

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... args) const {
    JavaValue result = Invoke(method, {JavaValue(args)...});
    if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class Result, class... Args>
Result JavaClass::Call(std::string_view method, const Args&... args) const {
    JavaValue result = JavaHost::Get().InvokeStatic(name_, method, {JavaValue(args)...});
    if constexpr (!std::is_void_v<Result>) return result.As<Result>();
}

template <class Result>
Result JavaClass::Field(std::string_view field) const {
    return JavaHost::Get().StaticField(name_, field).As<Result>();
}

}  // namespace platform
