#include "desktop/core/java_methods.h"

#include <fmt/format.h>

#include <algorithm>

namespace desktop {
namespace {

char KindOf(const JavaValue& value) {
    const bool isActivity = value.Kind() == 'L' && value.As<JavaObject>().ClassName() == kActivityClass;
    return isActivity ? 'A' : value.Kind();
}

std::string KindsOf(const JavaArgs& args) {
    std::string kinds;
    for (const JavaValue& arg : args) kinds += KindOf(arg);
    return kinds;
}

}  // namespace

void CheckArguments(std::string_view callee, std::string_view kinds, const JavaArgs& args) {
    if (KindsOf(args) != kinds) {
        throw platform::JavaError(fmt::format("{} takes ({}), not ({})", callee, kinds, KindsOf(args)));
    }
}

std::vector<std::string> ArgumentTexts(const JavaArgs& args) {
    std::vector<std::string> texts;
    for (const JavaValue& arg : args) {
        if (KindOf(arg) != 'A') texts.push_back(arg.ToText());
    }
    return texts;
}

void JavaMethods::Insert(std::string_view name, std::string_view kinds,
                         std::function<JavaValue(const JavaArgs&)> body) {
    methods_.emplace(name, Method{std::string(kinds), std::move(body)});
}

JavaValue JavaMethods::Invoke(std::string_view name, const JavaArgs& args) const {
    const auto [first, last] = methods_.equal_range(name);
    if (first == last) throw platform::JavaError(fmt::format("{} has no method {}", source_, name));

    const std::string kinds = KindsOf(args);
    const auto overload = std::find_if(first, last, [&](const auto& each) { return each.second.kinds == kinds; });
    // No overload matched, so this check fails against the first one too and throws; the
    // dereference below relies on that.
    if (overload == last) CheckArguments(fmt::format("{}.{}", source_, name), first->second.kinds, args);

    // The body runs before the log entry is made, so calls it makes itself are logged first, and a
    // body that throws leaves no entry.
    JavaValue result = overload->second.body(args);
    calls_.Add(source_, name, ArgumentTexts(args), result.ToText());
    return result;
}

}  // namespace desktop
