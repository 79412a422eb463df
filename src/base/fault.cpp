/*
 * Turns the exception being handled into text, logs it and keeps it in a list that all threads
 * share under one mutex, until TakeFaults empties it.
 */
#include "base/fault.h"

#include <exception>
#include <mutex>
#include <utility>

#include "base/log.h"

namespace {

constexpr size_t kMostKept = 32;

std::mutex faultMutex;
std::vector<std::string> faults;

std::string CurrentExceptionText() {
    try {
        // Rethrows the exception that the caller's catch block is handling, to learn its type;
        // with none, the program would end.
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace

void ReportFault(std::string_view where) {
    std::string text = CurrentExceptionText() + " (in " + std::string(where) + ")";
    Log::Write(Log::Level::Exception, text);
    std::lock_guard lock(faultMutex);
    // Once 32 are kept, later faults are only logged.
    if (faults.size() < kMostKept) faults.push_back(std::move(text));
}

std::vector<std::string> TakeFaults() {
    std::lock_guard lock(faultMutex);
    return std::exchange(faults, {});
}
