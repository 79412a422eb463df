/*
 * Turns the backend's remote texts into numbers and its statuses into names. Both number readers
 * fetch the text through RemoteText and share one strict parser.
 */
#include "platform/backend.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>

namespace platform {
namespace {

template <class Number>
Number RemoteNumber(std::string_view key, const std::string& text) {
    Number number = 0;
    // A missing key comes as empty text and counts as 0 instead of an error.
    if (text.empty()) return number;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, number);
    // The whole text must be used up: "1.5" read as an integer stops at the point and throws,
    // while as a double it passes.
    if (error != std::errc() || stop != end) {
        throw std::invalid_argument(fmt::format("The remote value {} is not a number: {}", key, text));
    }
    return number;
}

}  // namespace

std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

std::string_view NameOf(FetchStatus status) {
    constexpr std::string_view kNames[] = {"Success", "Failure", "Pending"};
    return kNames[static_cast<int>(status)];
}

std::int64_t Backend::RemoteInteger(std::string_view key) { return RemoteNumber<std::int64_t>(key, RemoteText(key)); }

double Backend::RemoteDouble(std::string_view key) { return RemoteNumber<double>(key, RemoteText(key)); }

}  // namespace platform
