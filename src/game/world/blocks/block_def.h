// The table of all kinds of block, by id, and the tiles of their atlas. It is read once and lasts until the engine
// shuts down.
// docs/blocks.md describes its sources.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/geometry.h"
#include "base/ordered_map.h"
#include "game/world/blocks/block_template.h"

class Texture;

struct SpriteInfo {
    Rect rect;   // in shares of the atlas
    int ID = 0;  // its place there
};

class BlockDef {
public:
    struct AtlasInfo {
        Ref<::Texture> Texture;
        std::string Atlas;  // the description's text
    };

    struct ImageRegion {
        std::string Name;
        int X = 0, Y = 0, SizeX = 0, SizeY = 0;
    };

    // The description of an atlas.
    struct Atlas {
        std::map<int, ImageRegion> Images;

        Atlas() = default;
        // Throws FormatError when two regions share an index.
        explicit Atlas(std::string_view data);
    };

    // What tells one definition of a kind from those of other kinds.
    struct Recipe {
        std::string name;
        int id = 0;
        RenderType type = RenderType::Opaque;
        bool ignoresRayCast = true;
        Int3 scale{10};  // in tenths
    };

    static constexpr int NumOfBlocks = 1646;
    // Ids below this one are the stock that refills.
    static constexpr int NumFillBlocks = 545;

    // By file name, such as "bricks.png", and by place.
    static inline OrderedMap<std::string, SpriteInfo> Sprites;
    static inline std::vector<SpriteInfo> SpriteInfos;
    static inline std::vector<BlockTemplate> Templates = std::vector<BlockTemplate>(NumOfBlocks);
    // Set by BlockWorld once everything is loaded, and cleared with the table as the engine shuts down.
    static inline bool initialized = false;

    AtlasInfo BlockAtlasConfig;
    Atlas BlockAtlas;

    static AtlasInfo PackagedAtlas();

    // Reads the table's text; once initialized, it only registers the kinds with the new environment. Throws
    // FormatError at a malformed row.
    void Init(std::string_view blocks);
    static void LoadBlocks(const std::vector<std::string>& strings);

    static Ref<VoxelDefinition> CreateDefinition(const Recipe& recipe, BlockState state);
    // With all three definitions.
    static BlockTemplate CreateTemplate(const Recipe& recipe);
    // Registers the three definitions with the environment, if there is one.
    static void InitVoxelDefinition(const BlockTemplate& blockTemplate);
    // Stores a kind and registers it, then does the same for its three turned copies if it has any.
    static void Store(int id, const BlockTemplate& blockTemplate, bool withTurnedCopies);

    // An id outside the table gives an empty template.
    static const BlockTemplate& Get(int blockID);
    static Ref<VoxelDefinition> GetDefinition(int blockID) { return Get(blockID).definition; }

    // These append a face's four texture coordinates: bottom left, top left, bottom right, top right. With
    // `isGetFirstUv` all carry the tile's origin. The longer ones are (u, v, alpha, light).
    static void GetFaceUvs(int textureId, std::vector<Vec2>& uvs, bool isGetFirstUv = true);
    static void GetFaceUvs(int textureId, std::vector<Vec4>& uvs, float l0, float l1, float l2, float l3, float alpha,
                           bool isGetFirstUv = true);
    // `padding` moves the tile by shares of the atlas, and scales it.
    static void GetFaceUvs(int textureId, std::vector<Vec4>& uvs, float l0, float l1, float l2, float l3, float alpha,
                           const Rect& padding);
    // Bottom right, top right, top left, bottom left, all without light.
    static void GetFlipFaceUvs(int textureId, std::vector<Vec4>& uvs, float alpha,
                               const Rect& padding = {{0, 0}, {1, 1}});

private:
    void LoadSprites();
};
