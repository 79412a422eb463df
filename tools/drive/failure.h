// Why a line of a script did not succeed. Commands, conditions and targets throw it.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace drive {

class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// A line that is not written as its command's usage says.
class SyntaxError : public Failure {
public:
    using Failure::Failure;
};

template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> reason, Args&&... args) {
    throw Failure(fmt::format(reason, std::forward<Args>(args)...));
}

}  // namespace drive
