// A kind of source and how it is baked. Each is a file in recipes/ that registers itself:
//
//     void BakeSound(Job& job) { job.Write(WithExtension(job.Source(), ".wav"), Render(job.ReadLines(job.Source()))); }
//     const RecipeRegistration kSounds({.extensions = {".sound"}, .bake = BakeSound});
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/core/job.h"

namespace bake {

struct Recipe {
    // The endings of the files that it claims. A recipe with none gets every file that no other claims.
    std::vector<std::string> extensions;
    // Left empty for files that only other sources read.
    std::function<void(Job&)> bake;
    // One job for all its files, in place of one for each.
    bool together = false;
};

struct RecipeRegistration {
    explicit RecipeRegistration(Recipe recipe) { All().push_back(std::move(recipe)); }

    static std::vector<Recipe>& All() {
        static std::vector<Recipe> recipes;
        return recipes;
    }
};

}  // namespace bake
