// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <functional>

namespace bake {

// Calls `work` with 0 to count - 1, and afterwards throws again the exception of the lowest call that threw.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace bake
