// The runner's one kind of callback: it takes a single value of any type, which is often empty.
#pragma once

#include <any>
#include <functional>

namespace runner {

// Hand it over through Bind when it captures something that can die.
using EventCallback = std::function<void(const std::any& param)>;

}  // namespace runner
