// A fuzz target reads one input as the game reads what comes from other people. It is built twice: with libFuzzer under
// the fuzz preset, and everywhere else as a program that replays the inputs that once found a fault.
#pragma once

#include <stdexcept>
#include <string_view>

// Each target defines it.
void ReadInput(std::string_view input);

// Runs a read that may refuse the input the way that its caller expects, with a runtime_error. Anything else that it
// throws escapes, and counts as a finding.
template <class Read>
void Rejecting(Read read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}
