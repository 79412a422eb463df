// The methods of a stand-in for a Java object or class. Each call is checked against the method's parameters and enters
// the call log.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "desktop/core/call_log.h"
#include "platform/java.h"

namespace desktop {

using platform::JavaArgs;
using platform::JavaObject;
using platform::JavaValue;

inline constexpr std::string_view kActivityClass = "android.app.Activity";

// `kinds` has a letter for each parameter: those of JavaValue::Kind, or A for the activity. Throws JavaError.
void CheckArguments(std::string_view callee, std::string_view kinds, const JavaArgs& args);
std::vector<std::string> ArgumentTexts(const JavaArgs& args);

class JavaMethods {
public:
    // `source` is the name in the call log.
    JavaMethods(CallLog& calls, std::string_view source) : calls_(calls), source_(source) {}

    // The body takes the arguments, and may return a result.
    template <class Body>
    void Add(std::string_view name, std::string_view kinds, Body body) {
        Insert(name, kinds, [body = std::move(body)](const JavaArgs& args) -> JavaValue {
            if constexpr (std::is_void_v<decltype(body(args))>) {
                body(args);
                return {};
            } else {
                return body(args);
            }
        });
    }
    // A method that only enters the call log.
    void Add(std::string_view name, std::string_view kinds) {
        Add(name, kinds, [](const JavaArgs&) {});
    }

    JavaValue Invoke(std::string_view name, const JavaArgs& args) const;

private:
    struct Method {
        std::string kinds;
        std::function<JavaValue(const JavaArgs&)> body;
    };

    void Insert(std::string_view name, std::string_view kinds, std::function<JavaValue(const JavaArgs&)> body);

    CallLog& calls_;
    std::string source_;
    std::multimap<std::string, Method, std::less<>> methods_;
};

// An object that consists of its methods.
class JavaStandIn : public platform::JavaInstance {
public:
    JavaStandIn(CallLog& calls, std::string_view className, std::string_view source)
        : JavaInstance(className), methods(calls, source) {}

    JavaValue Invoke(std::string_view method, const JavaArgs& args) override { return methods.Invoke(method, args); }

    JavaMethods methods;
};

}  // namespace desktop
