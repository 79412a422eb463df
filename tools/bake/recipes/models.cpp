// Each model of FOLDER/ANY.models becomes FOLDER/NAME.model.

#include "bake/core/recipe.h"
#include "bake/models/model_library.h"

namespace bake {
namespace {

void BakeModels(Job& job) {
    TileSet tiles(job);
    ModelLibrary library(job, tiles);
    for (const std::string& path : library.PathsIn(job.Source()))
        job.Write(path + ".model", library.Build(path).Encode());
}

const RecipeRegistration kModels({.extensions = {".models"}, .bake = BakeModels});

}  // namespace
}  // namespace bake
