/*
 * Groups the sources into tasks by recipe and runs those whose record in the ledger no longer
 * holds. A record holds while its identity, the hashes of its inputs and the presence of its
 * outputs all agree. The old ledger is first saved with its identities cleared, then the tasks run
 * in parallel, then outputs are claimed and stale ones removed, and the new ledger is saved last.
 * An identity of 0 marks a record that the next run must not rely on.
 */
#include "bake/core/baker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

#include "bake/core/ledger.h"
#include "bake/core/parallel.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// The name is that of the first source, and is the key in the ledger. The record is the old one
// until the task runs, and then the job's own.
struct Task {
    std::string name;
    const Recipe* recipe = nullptr;
    std::vector<std::string> sources;
    JobRecord record;
    bool ran = false;
    std::string error;
};

// The first recipe with a matching ending wins, in the order of the list. A recipe without endings
// takes what is left over, and null means that nobody wants the file.
const Recipe* RecipeFor(const std::string& file, const std::vector<Recipe>& recipes) {
    const Recipe* fallback = nullptr;
    for (const Recipe& recipe : recipes) {
        if (recipe.extensions.empty()) fallback = &recipe;
        if (std::ranges::any_of(recipe.extensions, [&](auto& ending) { return file.ends_with(ending); }))
            return &recipe;
    }
    return fallback;
}

std::vector<Task> Plan(const fs::path& assets, const std::vector<Recipe>& recipes) {
    std::vector<Task> tasks;
    for (const std::string& file : SourcesIn(assets, "")) {
        const Recipe* recipe = RecipeFor(file, recipes);
        // A recipe with no bake function still claims its files, which keeps them from the
        // fallback recipe.
        if (!recipe || !recipe->bake) continue;
        // Files of a recipe that works on them together join the one task it already has. For
        // other recipes the search is skipped, so each file gets a task of its own.
        auto task = recipe->together ? std::ranges::find(tasks, recipe, &Task::recipe) : tasks.end();
        if (task == tasks.end()) task = tasks.insert(task, {.name = file, .recipe = recipe});
        task->sources.push_back(file);
    }
    return tasks;
}

// Many jobs read the same files, so each is hashed once.
std::map<std::string, uint64_t> HashInputs(const Ledger& ledger, const fs::path& assets) {
    std::map<std::string, uint64_t> hashes;
    for (const auto& [name, record] : ledger) {
        for (const auto& [path, hash] : record.inputs) {
            if (!hashes.contains(path)) hashes[path] = HashOfInput(assets, path);
        }
    }
    return hashes;
}

bool IsIntact(const JobRecord& record, const std::map<std::string, uint64_t>& hashes, const fs::path& resources) {
    // Looking up the hash cannot fail, since HashInputs went through the same ledger that the
    // record came from. Outputs are checked for being there, not for their content.
    return std::ranges::all_of(record.inputs, [&](auto& input) { return hashes.at(input.first) == input.second; }) &&
           std::ranges::all_of(record.outputs, [&](auto& output) { return fs::exists(resources / output); });
}

void Run(Task& task, const Folders& folders, uint64_t identity) {
    Job job(folders.assets, folders.resources, task.sources);
    try {
        task.recipe->bake(job);
    } catch (const SourceError& error) {
        task.error = error.what();
    } catch (const std::exception& error) {
        task.error = fmt::format("{}: error: {}", (folders.assets / task.name).string(), error.what());
    }
    task.ran = true;
    // Kept after a failure too, so that what the job lists as written is still claimed. The
    // identity of 0 below makes it run again.
    task.record = job.Record();
    task.record.identity = task.error.empty() ? identity : 0;
}

// Returns every output. Two jobs that write the same file are an error, and both run again the next time.
std::set<std::string> ClaimOutputs(std::vector<Task>& tasks) {
    std::map<std::string, Task*> owners;
    std::set<std::string> outputs;
    for (Task& task : tasks) {
        for (const std::string& output : task.record.outputs) {
            outputs.insert(output);
            // The first task in the plan's order becomes the owner, and a later one that claims
            // the same file gets the error.
            auto [owner, isFirst] = owners.emplace(output, &task);
            if (isFirst) continue;
            task.error = fmt::format("{}: error: {} is also made by {}", task.name, output, owner->second->name);
            task.record.identity = owner->second->record.identity = 0;
        }
    }
    return outputs;
}

void RemoveStale(const Ledger& before, const std::set<std::string>& outputs, const fs::path& resources) {
    for (const auto& [name, record] : before) {
        for (const std::string& output : record.outputs) {
            if (!outputs.contains(output)) fs::remove(resources / output);
        }
    }
}

}  // namespace

Report Bake(const Folders& folders, const std::vector<Recipe>& recipes) {
    // On Linux this path is the running program itself, so a rebuilt baker bakes everything again.
    static const uint64_t program = HashOfInput("/", "proc/self/exe");
    const Ledger before = LoadLedger(folders.ledger);
    const auto hashes = HashInputs(before, folders.assets);
    // Should this run be cut short, outputs must not pass for what the old records say.
    Ledger distrusted = before;
    // The lists of outputs stay, so a run after an interrupted one still knows what it may have to
    // remove.
    for (auto& [name, record] : distrusted) record.identity = 0;
    SaveLedger(distrusted, folders.ledger);

    std::vector<Task> tasks = Plan(folders.assets, recipes);
    // Each call writes only to its own task, and the ledger and the hashes are only read
    // meanwhile.
    InParallel(tasks.size(), [&](size_t index) {
        Task& task = tasks[index];
        // The list of sources is part of the identity, so a file added to or taken from a joint
        // task makes it run even if no recorded input has changed.
        uint64_t identity = Hash(fmt::format("{} {}", program, fmt::join(task.sources, "\n")));
        if (before.contains(task.name)) task.record = before.at(task.name);
        if (task.record.identity != identity || !IsIntact(task.record, hashes, folders.resources)) {
            Run(task, folders, identity);
        }
    });
    RemoveStale(before, ClaimOutputs(tasks), folders.resources);

    Report report;
    Ledger after;
    for (const Task& task : tasks) {
        after[task.name] = task.record;
        ++(task.ran ? report.baked : report.upToDate);
        // Tasks that failed with the same message report it once.
        bool isNew = !task.error.empty() && std::ranges::count(report.errors, task.error) == 0;
        if (isNew) report.errors.push_back(task.error);
    }
    // Holds only the tasks of this plan, so records of sources that are gone drop out.
    SaveLedger(after, folders.ledger);
    return report;
}

int BakeAndReport(const Folders& folders) {
    Report report = Bake(folders);
    for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
    return report.errors.empty() ? 0 : 1;
}

}  // namespace bake
