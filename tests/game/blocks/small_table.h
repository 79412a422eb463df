// A block table of a few kinds on a small atlas, without a world.
#pragma once

#include <fmt/format.h>

#include "engine/render/texture.h"
#include "game/world/blocks/block_def.h"
#include "support/engine_test.h"

class SmallTable : public EngineTest {
protected:
    enum Kind { kStone = 1, kFern = 2, kPane = 3 };

    static std::string Region(std::string_view name, Int2 corner, int index, std::string_view rotate = "false") {
        return fmt::format(
            "{}\n  rotate: {}\n  xy: {}, {}\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: {}\n", name,
            rotate, corner.x, corner.y, index);
    }

    // The tiles a, b and c, each a quarter of the atlas wide.
    static void Load(std::string_view rows = {}) {
        BlockDef table;
        table.BlockAtlasConfig = {Texture::Create(Bitmap(Int2(64))),
                                  Region("a", {0, 0}, 1) + Region("b", {16, 0}, 2) + Region("c", {32, 16}, 3)};
        table.Init(
            fmt::format("header\n1,Stone,0,0,a.png,b.png,,,,,,step,thud\n2,Fern,0,3,c.png,,,,,,,,\n"
                        "3,Pane,0,7,a.png,,,,,,,,\n{}",
                        rows));
    }
};
