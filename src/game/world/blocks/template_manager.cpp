/*
 * Pairs each plant with the models that can draw it and stores the result as a kind of block.
 * NativeMesh::Init has to run first, because the models are searched in AllModels. The first model
 * that fits decides how the kind is rendered, while the whole list goes into its template.
 */
#include "game/world/blocks/template_manager.h"

#include "base/text.h"
#include "game/world/blocks/block_def.h"
#include "game/world/blocks/native_mesh.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kDisplayNames[] = {
    {"hema", "Hippo"},       {"niu", "Cattle"},      {"baozi", "Leopard"}, {"changjinglu", "Giraffe"},
    {"xiniu", "Rhinoceros"}, {"lu", "Deer"},         {"yazi", "DUCK"},     {"shizi", "Lion"},
    {"ma", "Horse"},         {"ji", "Chicken"},      {"tuzi", "Hare"},     {"yang", "Sheep"},
    {"lang", "Wolf"},        {"xiong", "Bear"},      {"zhu", "Pig"},       {"mao", "Cat"},
    {"385", "Hell Dragon"},  {"386", "Fire Dragon"}, {"387", "Griffin"},   {"388", "Gorilla"},
    {"389", "Monkey"},
};

// The model's type picks the rule. One of type Other fits only a plant of the same name; for the
// rest the name is ignored, so a plant whose state is Fence collects every Fence model.
bool Belongs(const NativeMesh::MeshInfo& model, const TemplateManager::Plant& plant) {
    return model.type == PlaneType::Other ? model.Name == plant.Name : model.type == plant.State;
}

// A model without a scene template is meshed from its triangles; one with a template is rendered
// as Custom, and its id joins the name, as in "Door" with id 12 giving "Door12". Only a model
// named "Door" is not ignored by ray casts.
BlockDef::Recipe RecipeOf(const TemplateManager::Plant& plant, const NativeMesh::MeshInfo& model) {
    if (!model.sceneTemplate) {
        return {plant.Name, plant.Id, plant.State == PlaneType::Fence ? RenderType::Fence : RenderType::CustomMesh};
    }
    return {Concat(plant.Name, plant.Id), plant.Id, RenderType::Custom, /*ignoresRayCast=*/model.Name != "Door"};
}

}  // namespace

void TemplateManager::InitPlantTemplates() {
    if (BlockDef::initialized) return;
    for (Plant& plant : Plants) {
        for (const NativeMesh::MeshInfo& model : NativeMesh::AllModels) {
            // Matches are appended in the order of AllModels, so front() is the one with the
            // lowest id.
            if (Belongs(model, plant)) plant.ModelId.push_back(model.Id);
        }
        BlockDef::Store(plant.Id, GenerateBlockTemplate(plant), plant.AutoRotate);
    }
}

BlockTemplate TemplateManager::GenerateBlockTemplate(const Plant& plant) {
    if (plant.ModelId.empty()) throw FormatError("No model fits the plant " + plant.Name);
    const NativeMesh::MeshInfo& model = NativeMesh::AllModels.at(plant.ModelId.front());

    BlockTemplate block = BlockDef::CreateTemplate(RecipeOf(plant, model));
    // For a mesh model this template is empty, which BlockBuilder::CreateBlock tests for.
    for (const Ref<VoxelDefinition>& definition : block.Definitions()) definition->sceneTemplate = model.sceneTemplate;
    block.type = plant.State;
    block.autoRotate = plant.AutoRotate;
    block.models = plant.ModelId;
    block.texture = plant.Texture;
    block.previewTexture = plant.PreviewTexture;
    return block;
}

std::string TemplateManager::GetName(std::string_view templateName) {
    for (const auto& [name, display] : kDisplayNames) {
        if (name == templateName) return std::string(display);
    }
    return std::string(templateName);
}
