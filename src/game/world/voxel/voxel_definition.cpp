/*
 * Reads packaged voxel definitions from JSON, finds the atlas tile that each face shows, and
 * copies one definition into another. FillTextureSideIndices works out the four side tiles for
 * each quarter turn, and TileOf only looks them up. So the table has to be filled again after the
 * render type or a side tile changes, before TileOf is asked.
 */
#include "game/world/voxel/voxel_definition.h"

#include "base/json.h"
#include "engine/scene/resources.h"

Ref<VoxelDefinition> VoxelDefinition::ReadPackaged(const std::string& path) {
    const std::optional<std::string> text = Resources::Text(path);
    if (!text) return {};
    const Json json = Json::Parse(*text);
    Ref<VoxelDefinition> definition = MakeAsset<VoxelDefinition>();
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the
    // name; "blocks/stone" gives "stone".
    definition->name = path.substr(path.rfind('/') + 1);
    definition->DefId = json["DefId"].IntOr(0);
    definition->state = BlockState::Normal;
    definition->renderType = static_cast<RenderType>(json.At("renderType").AsInt());
    definition->tile = json.At("tile").AsText();
    definition->lightIntensity = json["lightIntensity"].IntOr(0);
    definition->height = json["height"].IntOr(0);
    definition->spreads = json["spreads"].BoolOr(false);
    definition->spreadDelay = json["spreadDelay"].FloatOr(0);
    definition->spreadDelayRandom = json["spreadDelayRandom"].FloatOr(0);
    return definition;
}

int VoxelDefinition::TileOf(FaceDirection face) const {
    // The rotation wraps around: 5 quarter turns read the entry for 1.
    const TextureRotationIndices& sides = textureSideIndices[rotation % textureSideIndices.size()];
    // Indexed by the value of the face, so the order here must match FaceDirection.
    const int tiles[] = {textureIndexTop, textureIndexBottom, sides.left, sides.right, sides.forward, sides.back};
    return tiles[static_cast<int>(face)];
}

void VoxelDefinition::FillTextureSideIndices() {
    const int back = textureIndexSide;
    std::array ring{textureIndexForward, textureIndexRight, back, textureIndexLeft};
    if (RenderTypeExtensions::numberOfTextures(renderType) != kFaceCount) ring.fill(back);
    for (TextureRotationIndices& sides : textureSideIndices) {
        sides = {ring[0], ring[1], ring[2], ring[3]};
        // Moves the last tile to the front: forward, right, back, left becomes left, forward,
        // right, back. One turn thus shows the forward tile on the right.
        std::rotate(ring.begin(), ring.end() - 1, ring.end());
    }
}

// The side table is not copied, so TileOf keeps giving the old side tiles until
// FillTextureSideIndices runs on this definition.
void VoxelDefinition::SetData(const VoxelDefinition& source) {
    name = source.name;
    renderType = source.renderType;
    alpha = source.alpha;
    lightIntensity = source.lightIntensity;
    generateColliders = source.generateColliders;
    triggerCollapse = source.triggerCollapse;
    ignoresRayCast = source.ignoresRayCast;
    textureIndexSide = source.textureIndexSide;
    textureIndexTop = source.textureIndexTop;
    textureIndexBottom = source.textureIndexBottom;
    textureIndexLeft = source.textureIndexLeft;
    textureIndexForward = source.textureIndexForward;
    textureIndexRight = source.textureIndexRight;
    replacedBy = source.replacedBy;
    sceneTemplate = source.sceneTemplate;
    DefId = source.DefId;
    state = source.state;
    scalerX = source.scalerX;
    scalerY = source.scalerY;
    scalerZ = source.scalerZ;
}
