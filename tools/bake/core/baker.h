// Brings a folder of resources up to date with a folder of sources. A job runs again only when the content of what it
// read has changed, or the baking program has. Outputs that no job makes any more are removed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/core/recipe.h"

namespace bake {

struct Folders {
    std::filesystem::path assets;
    std::filesystem::path resources;
    std::filesystem::path ledger;  // a file; programs that bake into the same folder each have their own
};

struct Report {
    int baked = 0;
    int upToDate = 0;
    std::vector<std::string> errors;
};

Report Bake(const Folders& folders, const std::vector<Recipe>& recipes = RecipeRegistration::All());

// Bakes with the registered recipes, prints the errors, and returns the program's exit code.
int BakeAndReport(const Folders& folders);

}  // namespace bake
