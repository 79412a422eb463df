#include <cstddef>
#include <cstdint>

#include "base/log.h"
#include "fuzz/fuzz_target.h"

// The game's own lines would only slow the fuzzer down.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetLowestPrintedLevel(Log::Level::Exception);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadInput({reinterpret_cast<const char*>(data), size});
    return 0;
}
