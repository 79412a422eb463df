// What each job read and wrote when it last ran, kept in a file between bakes.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "bake/core/job.h"

namespace bake {

using Ledger = std::map<std::string, JobRecord>;  // by the name of the job

// Empty when the file is missing.
Ledger LoadLedger(const std::filesystem::path& file);
void SaveLedger(const Ledger& ledger, const std::filesystem::path& file);

}  // namespace bake
