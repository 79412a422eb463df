// Objects as a script names them. "Shop/Buy" is any Buy at any depth below a Shop, and "(Clone)" may be left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ref.h"

class Object;

namespace drive {

// The active ones, parents first.
std::vector<Ref<Object>> FindObjects(std::string_view name);
// Why FindObjects found none.
std::string ExplainAbsence(std::string_view name);
// Cuts a closing "[2]" off the word.
std::optional<int> TakeOrdinal(std::string& word);

}  // namespace drive
