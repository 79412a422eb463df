// A fault is an exception that escaped from a hook, routine or callback. It ends only that call: it is logged and
// remembered, and the frame goes on. Tests and scripted runs fail on any fault.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Records the exception being handled. Call it from a catch block, on any thread.
void ReportFault(std::string_view where);

// The faults since the last call, oldest first. Only the first few are kept.
std::vector<std::string> TakeFaults();

template <class Step>
void Guard(std::string_view where, Step&& step) {
    try {
        step();
    } catch (...) {
        ReportFault(where);
    }
}
