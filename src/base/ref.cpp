/*
 * Ties each Referable to a lifeline that outlasts it for as long as a handle shares it, and words
 * the error for an empty Ref.
 */
#include "base/ref.h"

#include <string>
#include <string_view>

Referable::Referable() : lifeline_(std::make_shared<Lifeline>()) {}

// From here on Refs withhold their pointer; Destroyed alone still lets them use it.
Referable::~Referable() { lifeline_->state = Lifeline::State::Freed; }

void ThrowEmptyRef(const char* accessor) {
    // The compiler ends the accessor's name with "[T = Type]".
    std::string_view type = accessor;
    // For "[T = Foo]", at is 1 and the length 9 - 1 - 5 = 3, which leaves "Foo" without the
    // bracket.
    if (size_t at = type.rfind("T = "); at != std::string_view::npos) type = type.substr(at + 4, type.size() - at - 5);
    throw EmptyRefError("use of an empty Ref<" + std::string(type) + ">");
}

Owner Owner::Forever() {
    // Not deleted, so its owners stay alive even while statics are torn down.
    static const auto* immortal = new Referable;
    return immortal;
}
