/*
 * Turns the ledger into text and back, one line for each job, input and output.
 */
#include "bake/core/ledger.h"

#include <fmt/format.h>

#include <fstream>

namespace bake {

// Each line is "KIND HASH PATH". A job's line is followed by those of its inputs and outputs.

Ledger LoadLedger(const std::filesystem::path& file) {
    Ledger ledger;
    std::ifstream lines(file);
    JobRecord* record = nullptr;
    std::string kind, path;
    uint64_t hash = 0;
    // ignore() drops the single blank after the hash; getline then takes the rest, so a path may
    // contain blanks.
    while (lines >> kind >> hash && std::getline(lines.ignore(), path)) {
        if (kind == "job") record = &(ledger[path] = {.identity = hash});
        if (record && kind == "in") record->inputs[path] = hash;
        if (record && kind == "out") record->outputs.push_back(path);
    }
    return ledger;
}

void SaveLedger(const Ledger& ledger, const std::filesystem::path& file) {
    std::string text;
    for (const auto& [name, record] : ledger) {
        text += fmt::format("job {} {}\n", record.identity, name);
        for (const auto& [path, hash] : record.inputs) text += fmt::format("in {} {}\n", hash, path);
        // Outputs have no hash, so a 0 fills the column that LoadLedger reads.
        for (const std::string& path : record.outputs) text += fmt::format("out 0 {}\n", path);
    }
    // An absolute path replaces the job's empty folder when joined, and Write skips an unchanged
    // ledger.
    Job({}, {}).Write(std::filesystem::absolute(file), text);
}

}  // namespace bake
