/*
 * Reads the atlas description and the block table into static lists that the rest of the game
 * looks up by id. Init loads the tiles first, since each row finds its tiles by name; a row then
 * becomes a recipe, the recipe three definitions for the states of a block, and Store files them
 * and registers them with the environment. Some rows also fill the ids after their own with turned
 * or upper-half variants. The face functions turn a tile's index into texture coordinates, and the
 * lists are emptied at shutdown.
 */
#include "game/world/blocks/block_def.h"

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "engine/scene/frame.h"
#include "engine/scene/packaged_table.h"
#include "engine/scene/resources.h"
#include "game/screens/common_utils.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/blocks/native_mesh.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// The columns in the order of the table's text; a new one goes before kColumns, which is the least
// length LoadBlocks accepts.
enum Column {
    kId,
    kName,
    kReplacedBy,
    kRenderType,
    kMain,
    kTop,
    kBottom,
    kForward,
    kBack,
    kLeft,
    kRight,
    kWalkSound,
    kPutSound,
    kColumns
};

// In the order of BlockTemplate::uv.
constexpr std::pair<Column, int VoxelDefinition::*> kFaces[] = {
    {kForward, &VoxelDefinition::textureIndexForward}, {kBack, &VoxelDefinition::textureIndexSide},
    {kTop, &VoxelDefinition::textureIndexTop},         {kBottom, &VoxelDefinition::textureIndexBottom},
    {kLeft, &VoxelDefinition::textureIndexLeft},       {kRight, &VoxelDefinition::textureIndexRight},
};

using Row = std::vector<std::string>;

// ---- The atlas's description

constexpr size_t kLinesPerRegion = 7;

// Reads "  xy: 2, 34" as (2, 34). A wrong label, a missing number or a different separator gives
// nothing instead of an error.
std::optional<Int2> PairAfter(std::string_view label, std::string_view line) {
    if (!line.starts_with(label)) return {};
    const auto numbers = Split(line.substr(label.size()), ", ");
    if (numbers.size() != 2) return {};
    const auto first = TryParseInt(numbers[0]), second = TryParseInt(numbers[1]);
    return first && second ? std::optional(Int2(*first, *second)) : std::nullopt;
}

// The region whose name is the first of the lines, and its key.
std::optional<std::pair<int, BlockDef::ImageRegion>> ReadRegion(std::span<const std::string> lines) {
    constexpr std::string_view kIndex = "  index: ";
    // Turned regions are not accepted, as the coordinates below assume an upright tile.
    if (lines[1] != "  rotate: false" || !lines[6].starts_with(kIndex)) return {};
    const auto corner = PairAfter("  xy: ", lines[2]), size = PairAfter("  size: ", lines[3]);
    // The original size and the offset are not used, but a region must give them.
    const bool isWhole = PairAfter("  orig: ", lines[4]) && PairAfter("  offset: ", lines[5]);
    const auto index = TryParseInt(lines[6].substr(kIndex.size()));
    if (!corner || !size || !isWhole || !index) return {};
    // The file counts from 1 and the keys from 0, with the sign ignored: 4 and -4 both give key 3.
    return {{std::abs(*index) - 1, {lines[0] + ".png", corner->x, corner->y, size->x, size->y}}};
}

// ---- The table's rows

const SpriteInfo& SpriteOf(const Row& row, Column face) {
    // An empty face cell falls back to the main tile, so a block that looks alike on all sides
    // needs just one name.
    const std::string& name = row[face].empty() ? row[kMain] : row[face];
    const auto found = BlockDef::Sprites.find(name);
    if (found == BlockDef::Sprites.end()) throw FormatError(fmt::format("Block {}: no tile '{}'", row[kId], name));
    return found->second;
}

BlockDef::Recipe RecipeOf(const Row& row) {
    BlockDef::Recipe recipe{
        .name = row[kName], .id = ParseInt(row[kId]), .type = static_cast<RenderType>(ParseInt(row[kRenderType]))};
    // Lamps leave before the halving, and so keep their full size and the render type of the
    // table.
    if (block_id::IsLamp(recipe.id)) return recipe;
    if (recipe.type == RenderType::BlockStep) {
        recipe.scale.y /= 2;
    } else if (block_id::IsHalfWidth(recipe.id)) {
        recipe.scale.x /= 2;
        // Replaces the table's render type, and thereby also makes LoadBlocks store the turned
        // copies.
        recipe.type = RenderType::Opaque6tex;
    }
    return recipe;
}

BlockTemplate SolidOf(const Row& row, const BlockDef::Recipe& recipe) {
    BlockTemplate block = BlockDef::CreateTemplate(recipe);
    for (const Ref<VoxelDefinition>& definition : block.Definitions()) {
        for (const auto& [face, tile] : kFaces) (*definition).*tile = SpriteOf(row, face).ID;
        definition->lightIntensity = block_id::IsLamp(recipe.id) ? FULL_LIGHT : 0;
        definition->triggerCollapse = recipe.type == RenderType::CutoutCross;
    }
    // After the loop, so that it overrides what the recipe set: a block still to be built is
    // see-through.
    block.buildDefinition->renderType = RenderType::Transp6tex;
    block.buildDefinition->triggerCollapse = true;

    // Get gives what is stored at this moment, so the row of the whole block must come before the
    // row of its slab; otherwise the links are taken from an empty template.
    const BlockTemplate& whole = BlockDef::Get(ParseInt(row[kReplacedBy]));
    block.definition->replacedBy = whole.definition;
    block.visibleDefinition->replacedBy = whole.visibleDefinition;
    return block;
}

void UseLiquid(BlockTemplate& block, int id) {
    const Ref<VantrelEnvironment> environment = VantrelEnvironment::instance;
    // Without an environment the template keeps no voxels, but still gets its looks and sounds.
    if (!environment) return;
    // All three states share the environment's own voxel, so a change to one shows in the others.
    block.definition = block.buildDefinition = block.visibleDefinition =
        id == block_id::kWater ? environment->waterVoxel() : environment->lavaVoxel();
}

void SetLooksAndSounds(BlockTemplate& block, const Row& row) {
    // Sizes and corners are shares of the atlas, not pixels, because LoadSprites has already
    // divided them.
    block.width = SpriteOf(row, kMain).rect.size.x;
    block.height = SpriteOf(row, kMain).rect.size.y;
    for (auto uv = block.uv.begin(); const auto& face : kFaces) {
        *uv++ = SpriteOf(row, face.first).rect.min.x;
        *uv++ = SpriteOf(row, face.first).rect.min.y;
    }
    block.WalkSound = row[kWalkSound];
    block.PutSound = row[kPutSound];
}

// ---- Texture coordinates

std::array<Vec2, 4> CornersOf(const Rect& rect) {
    const Vec2 low = rect.min, high = rect.Max();
    return {low, Vec2(low.x, high.y), Vec2(high.x, low.y), high};
}

// Width and height change places here, which square tiles do not notice.
std::array<Vec2, 4> TileCorners(int textureId, bool originOnly) {
    const Rect& tile = BlockDef::SpriteInfos.at(textureId).rect;
    // A size of zero puts all four corners on the tile's origin, so the whole face takes its
    // colour from that one spot.
    return CornersOf({tile.min, originOnly ? Vec2() : Vec2(tile.size.y, tile.size.x)});
}

std::array<Vec2, 4> PaddedCorners(int textureId, const Rect& padding) {
    const Rect& tile = BlockDef::SpriteInfos.at(textureId).rect;
    return CornersOf({tile.min + padding.min, tile.size * padding.size});
}

void Append(std::vector<Vec4>& uvs, const std::array<Vec2, 4>& corners, Vec4 lights, float alpha) {
    // Each vertex packs its corner into x and y, the alpha into z and its own light into w.
    for (int i = 0; i < 4; ++i) uvs.emplace_back(corners[i], alpha, lights[i]);
}

// The kinds are assets, which the engine frees as it shuts down; the table goes with them, so that an engine started
// again in the same process reads it afresh.
void ForgetTheTable() {
    BlockDef::initialized = false;
    // Filled with empty templates rather than cleared, because Get indexes the list for any id
    // below NumOfBlocks.
    BlockDef::Templates.assign(BlockDef::NumOfBlocks, {});
    BlockDef::Sprites = {};
    BlockDef::SpriteInfos.clear();
    NativeMesh::AllModels.clear();
}

const FrameTask kForgetTheTable(FramePhase::ShutDown, ForgetTheTable);

}  // namespace

BlockDef::Atlas::Atlas(std::string_view data) {
    const std::vector<std::string> lines = SplitLines(data);
    // Tries a window of seven lines at every line, so headings and other lines between regions are
    // passed over. A region in an unexpected form is passed over too, and shows up in LoadSprites
    // as a gap, unless it was the last.
    for (size_t first = 0; first + kLinesPerRegion <= lines.size(); ++first) {
        const auto region = ReadRegion(std::span(lines).subspan(first, kLinesPerRegion));
        if (region && !Images.insert(*region).second) throw FormatError("Two tiles have the index of " + lines[first]);
    }
}

BlockDef::AtlasInfo BlockDef::PackagedAtlas() {
    return {Resources::Load<Texture>("blocks/atlas"), PackagedFile("blocks/atlas.txt")};
}

void BlockDef::Init(std::string_view blocks) {
    // The table is already in memory, but an environment made since then does not know its
    // definitions yet.
    if (initialized) {
        for (const BlockTemplate& block : Templates) InitVoxelDefinition(block);
        return;
    }
    // Must come before the rows, which are stored by index into this list.
    Templates.assign(NumOfBlocks, {});
    LoadSprites();
    if (!blocks.empty())
        CommonUtils::ReadCsv(
            blocks, [](const CommonUtils::Fields& /*header*/, const CommonUtils::Fields& row) { LoadBlocks(row); });
}

void BlockDef::LoadSprites() {
    BlockAtlas = Atlas(BlockAtlasConfig.Atlas);
    Sprites = {};
    SpriteInfos.clear();
    const Vec2 atlasSize = BlockAtlasConfig.Texture->Size();
    for (const auto& [key, region] : BlockAtlas.Images) {
        // A tile's key must equal its position in SpriteInfos, as the face functions use it as an
        // index there. With keys 0, 1 and 3, the third region finds a size of 2 and throws.
        if (key != std::ssize(SpriteInfos)) throw FormatError("The atlas skips an index before " + region.Name);
        // A region at x 64, 32 wide, in an atlas of 256 starts at 0.25 and has a width of 0.125.
        const Rect rect{Vec2(region.X, region.Y) / atlasSize, Vec2(region.SizeX, region.SizeY) / atlasSize};
        Sprites[region.Name] = SpriteInfos.emplace_back(SpriteInfo{rect, key});
    }
}

void BlockDef::LoadBlocks(const Row& strings) {
    // Checked before anything reads the row, as the cells are then taken by index without a check.
    if (strings.size() < kColumns) throw FormatError("A row of the block table is too short: " + Join(strings, ","));
    const Recipe recipe = RecipeOf(strings);
    // Liquids take their voxels from the environment instead of making new ones, and do not go
    // through Store.
    if (block_id::IsLiquid(recipe.id)) {
        UseLiquid(Templates[recipe.id], recipe.id);
        return SetLooksAndSounds(Templates[recipe.id], strings);
    }

    BlockTemplate block = SolidOf(strings, recipe);
    SetLooksAndSounds(block, strings);
    // Judged by the recipe, not the table, so half-width blocks count as well. The table must
    // leave the three ids after such a block free.
    const bool turns = recipe.type == RenderType::Opaque6tex || recipe.type == RenderType::OpaqueNoAO;
    Store(recipe.id, block, turns);
    // The upper half of a slab goes into the next id, where BlockWorld::AddBlock looks for it: a
    // slab with id 40 takes 41 as well. A replacement of 0 means that there is no such variant.
    if (!turns && ParseInt(strings[kReplacedBy]) != 0) Store(recipe.id + 1, BlockTemplate(block, 1, 0, 1), false);
}

Ref<VoxelDefinition> BlockDef::CreateDefinition(const Recipe& recipe, BlockState state) {
    const bool isSite = state == BlockState::Building;
    const char* stateName = isSite ? "Building" : state == BlockState::Normal ? "Normal" : "FinishedBuilding";

    const Ref<VoxelDefinition> definition = MakeAsset<VoxelDefinition>();
    // The state is added at the end, so the table's name can still be found inside, as
    // BlockWorld::GetPosInTree needs.
    definition->name = recipe.name + stateName;
    definition->DefId = static_cast<int16_t>(recipe.id);
    definition->renderType = recipe.type;
    definition->state = state;
    definition->alpha = isSite ? 0.5f : 1;
    definition->ignoresRayCast = recipe.ignoresRayCast;
    // Neither a block still to be built nor a cross-shaped plant stands in anyone's way.
    definition->generateColliders = !isSite && recipe.type != RenderType::CutoutCross;
    definition->scalerX = recipe.scale.x;
    definition->scalerY = recipe.scale.y;
    definition->scalerZ = recipe.scale.z;
    return definition;
}

BlockTemplate BlockDef::CreateTemplate(const Recipe& recipe) {
    BlockTemplate block;
    block.definition = CreateDefinition(recipe, BlockState::FinishedBuilding);
    block.buildDefinition = CreateDefinition(recipe, BlockState::Building);
    block.visibleDefinition = CreateDefinition(recipe, BlockState::Normal);
    return block;
}

void BlockDef::InitVoxelDefinition(const BlockTemplate& blockTemplate) {
    const Ref<VantrelEnvironment> environment = VantrelEnvironment::instance;
    // The table can be read without an environment; Init registers the definitions when it is
    // called again with one.
    if (!environment) return;
    for (const Ref<VoxelDefinition>& definition : blockTemplate.Definitions()) {
        environment->InitVoxelDefinition(definition);
    }
}

void BlockDef::Store(int id, const BlockTemplate& blockTemplate, bool withTurnedCopies) {
    // The copies pass this check too, so a block that turns needs an id at least 4 below
    // NumOfBlocks.
    if (id < 0 || id >= NumOfBlocks) throw FormatError(fmt::format("The block table has no room for id {}", id));
    Templates[id] = blockTemplate;
    InitVoxelDefinition(blockTemplate);
    if (!withTurnedCopies) return;
    // Id 20 fills 21, 22 and 23 with one, two and three turns. Passing false keeps the copies from
    // making copies of their own.
    for (int turns = 1; turns <= 3; ++turns) Store(id + turns, BlockTemplate(blockTemplate, turns, turns, 0), false);
}

// An unknown id gives a shared empty template instead of an error, so callers must check its
// definitions before use. The reference points into Templates and does not outlast a new reading
// of the table.
const BlockTemplate& BlockDef::Get(int blockID) {
    static const BlockTemplate kNone;
    return blockID >= 0 && blockID < NumOfBlocks ? Templates[blockID] : kNone;
}

void BlockDef::GetFaceUvs(int textureId, std::vector<Vec2>& uvs, bool isGetFirstUv) {
    for (const Vec2& corner : TileCorners(textureId, isGetFirstUv)) uvs.push_back(corner);
}

void BlockDef::GetFaceUvs(int textureId, std::vector<Vec4>& uvs, float l0, float l1, float l2, float l3, float alpha,
                          bool isGetFirstUv) {
    Append(uvs, TileCorners(textureId, isGetFirstUv), {l0, l1, l2, l3}, alpha);
}

void BlockDef::GetFaceUvs(int textureId, std::vector<Vec4>& uvs, float l0, float l1, float l2, float l3, float alpha,
                          const Rect& padding) {
    Append(uvs, PaddedCorners(textureId, padding), {l0, l1, l2, l3}, alpha);
}

void BlockDef::GetFlipFaceUvs(int textureId, std::vector<Vec4>& uvs, float alpha, const Rect& padding) {
    const auto corners = PaddedCorners(textureId, padding);
    // The light is 0 at all four corners, as this variant takes no light values.
    Append(uvs, {corners[2], corners[3], corners[1], corners[0]}, Vec4(0), alpha);
}
