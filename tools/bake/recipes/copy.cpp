// Tables, records, shaders and whatever else no recipe claims are packaged as they are, under the same path.

#include "bake/core/recipe.h"

namespace bake {
namespace {

void Copy(Job& job) { job.Write(job.Source(), job.Read(job.Source())); }

const RecipeRegistration kCopies({.bake = Copy});
// Notes, and the plans and drawings that other sources read.
const RecipeRegistration kUnpackaged({.extensions = {".md", ".plan", ".svg"}});

}  // namespace
}  // namespace bake
