// A blueprint as a model, centred on its object.
#pragma once

#include <array>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/scene/component.h"

struct BuildingInfo;
class Material;
class MeshRenderer;
struct RawMeshData;

class BuildingDisplayer : public Component {
public:
    // Set by the template.
    float sizeDelta = 0;        // the model is scaled so that its longest side has this length
    bool useOutlineFx = false;  // it grows from the ground up, behind a glowing edge

    BuildingDisplayer();

    // The materials of block meshes, as copies that can be tinted and cut off at a height.
    static std::vector<Ref<Material>> MakeMaterials();

    void SetBuilding(const BuildingInfo& building);
    void SetColor(Color color);

private:
    void StopPreviewFx(float height);
    void PlayPreviewFx(float height);
    void ReceiveMesh(RawMeshData mesh, size_t index, Vec3 middle);

    std::array<Ref<MeshRenderer>, 4> allFilters_;  // one for each quarter of the footprint
    std::vector<Ref<Material>> allMaterial_;
};
