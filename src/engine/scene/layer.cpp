/*
 * Keeps one list of layer names for the whole process; a layer is just its position in that list.
 */
#include "engine/scene/layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace {

// A deque, because appending leaves references to earlier names valid, and Name hands such
// references out.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

}  // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    index_ = static_cast<int>(std::find(names.begin(), names.end(), name) - names.begin());
    // Reached only when 64 names exist and none matches; a known name still resolves in a full
    // list.
    if (index_ == kMost) throw std::length_error("too many layers");
    if (index_ == std::ssize(names)) names.emplace_back(name);
}

const std::string& Layer::Name() const { return Names()[index_]; }
