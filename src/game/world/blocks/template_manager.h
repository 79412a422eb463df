// Adds the kinds that are drawn with a model (plants, fences, doors, furniture, eggs) to the block table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "game/world/blocks/block_template.h"

class TemplateManager : public Component {
public:
    struct Plant {
        int16_t Id = 0;
        std::string Name;
        std::string Texture;
        std::string PreviewTexture;
        bool AutoRotate = false;
        std::vector<int16_t> ModelId;  // found by InitPlantTemplates
        PlaneType State = PlaneType::Carpet;
    };

    static inline Ref<TemplateManager> Instance;

    std::vector<Plant> Plants;

    // What the packaged tables list.
    static std::vector<Plant> LoadPackaged();

    // Does nothing once the block table is initialized. Throws at a plant without a model.
    void InitPlantTemplates();
    static BlockTemplate GenerateBlockTemplate(const Plant& plant);
    void AddCustomPlant(std::string_view /*nam*/) {}

    // What to call an animal, or an egg by its id. Any other name stays as it is.
    static std::string GetName(std::string_view templateName);

private:
    void AtCreation() override { Instance = this; }
};
