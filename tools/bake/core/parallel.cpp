/*
 * Lets threads draw indices from a shared counter until none are left, keeping exceptions until
 * all threads have finished.
 */
#include "bake/core/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace bake {

void InParallel(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> faults(count);
    std::atomic<size_t> next = 0;
    auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                // Each index has its own slot, so no lock is needed.
                faults[index] = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    // The calling thread works too, hence the + 1; if the core count is unknown, 0, it works
    // alone.
    while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency()))
        helpers.emplace_back(drain);
    drain();
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& fault : faults) {
        if (fault) std::rethrow_exception(fault);
    }
}

}  // namespace bake
