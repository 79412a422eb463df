// What an analytics event carries, and the engine's own analytics service.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/service.h"

namespace platform {

using EventValue = std::variant<std::int64_t, float, double, std::string>;
using EventParams = std::vector<std::pair<std::string, EventValue>>;

// Usable from any thread.
class EngineAnalytics : public Service<EngineAnalytics> {
public:
    virtual void CustomEvent(std::string_view name, const EventParams& params = {}) = 0;
};

}  // namespace platform
