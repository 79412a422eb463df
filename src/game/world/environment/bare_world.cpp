/*
 * Builds a root object with the voxel environment, loads the packaged blocks, models and plants,
 * and initializes the environment last.
 */
#include "game/world/environment/bare_world.h"

#include "engine/scene/object.h"
#include "engine/scene/packaged_table.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/blocks/template_manager.h"

VantrelEnvironment& CreateBareWorld() {
    Object& root = Object::CreateRoot("Bare World");
    VantrelEnvironment& env = AddVoxelEnvironment(root);

    BlockDef table;
    table.BlockAtlasConfig = BlockDef::PackagedAtlas();
    table.Init(PackagedFile("blocks/table.csv"));
    auto& models = root.Add<NativeMesh>();
    models.Models = NativeMesh::LoadPackaged();
    models.Init();
    auto& plants = root.Add<TemplateManager>();
    plants.Plants = TemplateManager::LoadPackaged();
    plants.InitPlantTemplates();
    // Set only when blocks, models and plants are all loaded, and before the environment starts.
    BlockDef::initialized = true;

    env.Init();
    return env;
}
