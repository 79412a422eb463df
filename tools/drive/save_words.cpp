// Words for what the block world has written to its folder: the blocks that a column file holds, the picture by
// which the world is listed, and column files spoilt on purpose, as a stranger's village might bring them.

#include <fmt/format.h>

#include <string>

#include "base/base64.h"
#include "base/files.h"
#include "base/random.h"
#include "base/text.h"
#include "drive/session.h"
#include "drive/vocabulary.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scene.h"
#include "game/world/environment/vantrel_environment.h"
#include "game/world/props/coin.h"
#include "game/world/saving/column_file.h"
#include "game/world/saving/world_files.h"
#include "game/world/voxel/voxel_chunk.h"

namespace drive {
namespace {

constexpr int kRowHeight = CHUNK_SIZE;

Vector3i ReadCellWords(Words& words) {
    const std::vector<std::string> numbers = Split(words.Word(), ',');
    // The count is tested first, since the indexing after it needs three parts. `1,2` and `1,2,x`
    // are both rejected.
    if (numbers.size() != 3 || !TryParseInt(numbers[0]) || !TryParseInt(numbers[1]) || !TryParseInt(numbers[2])) {
        words.Reject("X,Y,Z");
    }
    return {ParseInt(numbers[0]), ParseInt(numbers[1]), ParseInt(numbers[2])};
}

// The column's Z lands in the `y` of the Vector2i, as in ColumnOf.
Vector2i ReadColumnWords(Words& words) {
    const std::vector<std::string> numbers = Split(words.Word(), ',');
    if (numbers.size() != 2 || !TryParseInt(numbers[0]) || !TryParseInt(numbers[1])) words.Reject("X,Z of a column");
    return {ParseInt(numbers[0]), ParseInt(numbers[1])};
}

// Rounds down, where plain division rounds towards zero and would put cells -1 and 1 in one
// column. By 16, -1 gives -((1 + 15) / 16) = -1, -16 gives -1 as well, and -17 gives -2. `by` must
// be above zero.
int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

Vector2i ColumnOf(Vector3i cell) { return {FloorDiv(cell.x, CHUNK_SIZE), FloorDiv(cell.z, CHUNK_SIZE)}; }

VantrelEnvironment& World() {
    if (!VantrelEnvironment::instance) Fail("the player is not in the block world");
    return *VantrelEnvironment::instance;
}

// What the column file of the cell says it holds: a block id, 0 for air, or a reason why it says nothing.
struct Stored {
    // Empty when nothing could be learnt, which differs from 0: an empty id equals no wanted
    // number, so even a check for air fails on it.
    std::optional<int> id;
    std::string seen;
};

Stored StoredAt(Vector3i cell) {
    const Vector2i column = ColumnOf(cell);
    const std::string path = WorldFiles::PathOf(column);
    const std::optional<std::string> text = TryReadFile(path);
    if (!text) return {std::nullopt, fmt::format("there is no file data{}_{}.dat", column.x, column.y)};
    SaveColumnObject file;
    try {
        // An exception from Decode becomes the reason that the check shows, instead of passing out
        // of it.
        file = SaveColumnObject::Decode(*text);
    } catch (const std::exception& error) {
        return {std::nullopt, fmt::format("data{}_{}.dat does not read: {}", column.x, column.y, error.what())};
    }
    // Chunks are looked up by their centre, so this must come to the value that the file stores.
    // With a chunk size of 16, cell -1,20,5 lies in column -1,0, and its chunk is centred on
    // -8,24,8.
    const Vec3 center(column.x * CHUNK_SIZE + CHUNK_HALF_SIZE,
                      FloorDiv(cell.y, kRowHeight) * kRowHeight + CHUNK_HALF_SIZE,
                      column.y * CHUNK_SIZE + CHUNK_HALF_SIZE);
    const auto chunk = std::ranges::find(file.chunks, center, &ChunkObject::center);
    if (chunk == file.chunks.end()) {
        return {std::nullopt, fmt::format("data{}_{}.dat holds no chunk at {},{},{}", column.x, column.y, center.x,
                                          center.y, center.z)};
    }
    // Half a chunk back from the centre is the lowest corner: -16,16,0 for that cell, which leaves
    // 15,4,5 within the chunk.
    const Vector3i local = cell - Vector3i::Floor(center - Vec3(CHUNK_HALF_SIZE));
    // X runs fastest, then z, then y, so the same cell gets (4 * 16 + 5) * 16 + 15 = 1119.
    const int index = (local.y * CHUNK_SIZE + local.z) * CHUNK_SIZE + local.x;
    for (const VoxelObject& run : chunk->runs) {
        // A run covers its start but not its end: from 0 with length 2048 it holds index 1119 but
        // not 2048. The first run that covers the index decides.
        if (index < run.voxelIndex || index >= run.voxelIndex + run.length) continue;
        // The number comes from the file, which may be spoilt, so it is checked before it picks a
        // name from the list.
        if (run.definition < 0 || run.definition >= std::ssize(file.definitionNames)) {
            return {std::nullopt, fmt::format("vi {} names no block", index)};
        }
        const std::string& name = file.definitionNames[run.definition];
        const Ref<VoxelDefinition> type = World().GetVoxelDefinition(name);
        // The file stores names; the id comes from the world now running. A name unknown there
        // counts as 0, like air, though `seen` still tells it.
        return {type ? type->DefId : 0, fmt::format("vi {} holds {}", index, name)};
    }
    // The chunk is there but no run covers the cell, which means air. A missing chunk gave no id
    // above.
    return {0, fmt::format("vi {} holds nothing", index)};
}

// ---- Conditions

Check SavedBlockIs(Session&, Words& words) {
    const Vector3i cell = ReadCellWords(words);
    return [cell, wanted = words.Integer()] {
        const Stored stored = StoredAt(cell);
        return Finding{stored.id == wanted, stored.seen};
    };
}

Check PictureHeightIs(Session&, Words& words) {
    if (!words.Accept("height")) words.Reject("height");
    return [wanted = words.Integer()] {
        const std::string path = VantrelEnvironment::getFolderDataV3() + VantrelEnvironment::screenShootName();
        const std::optional<std::string> bytes = TryReadFile(path);
        if (!bytes) return Finding{false, "the world has no picture"};
        const std::optional<Bitmap> picture = Bitmap::Decode(*bytes);
        if (!picture) return Finding{false, "the picture does not read"};
        return Finding{picture->Height() == wanted, fmt::format("it is {} high", picture->Height())};
    };
}

Check ColumnSetAside(Session&, Words& words) {
    return [column = ReadColumnWords(words)] {
        const std::string path = WorldFiles::PathOf(column);
        // Both halves are needed: the file gone from its own path, and a `.damaged` one beside it.
        // A `.damaged` file alone proves nothing while the column's file still exists.
        const bool aside = !FileExists(path) && FileExists(path + ".damaged");
        return Finding{aside, FileExists(path) ? "the file is still in use" : "nothing was set aside"};
    };
}

Check CoinsLying(Session&, Words& words) {
    if (!words.Accept("coins")) words.Reject("coins");
    const int least = words.Integer(), most = words.Integer();
    return [least, most] {
        const int coins = static_cast<int>(Scene::FindComponents<Coin>().size());
        // Both bounds are included, so equal MIN and MAX ask for an exact number.
        return Finding{coins >= least && coins <= most, fmt::format("{} lie about", coins)};
    };
}

// ---- Commands

// Spoils the file of a column: `cut` keeps the first half of a good one, `garble` fills it with noise, `overrun` stores
// a run that reaches past its chunk, and `range` values that no block, light or item can have.
void Damage(Session&, Words& words) {
    const Vector2i column = ReadColumnWords(words);
    const std::string path = WorldFiles::PathOf(column);
    const int x = column.x * CHUNK_SIZE + CHUNK_HALF_SIZE, z = column.y * CHUNK_SIZE + CHUNK_HALF_SIZE;
    std::string spoilt;
    if (words.Accept("cut")) {
        // A column of stone up to its middle, as the game would store it, of which the second half is lost.
        const std::string whole = ToBase64(fmt::format(
            R"({{"sd":["StoneNormal"],"c":[{{"x":{},"y":24,"z":{},"v":[{{"vd":0,"vi":0,"r":2048}}]}}]}})", x, z));
        spoilt = whole.substr(0, whole.size() / 2);
    } else if (words.Accept("garble")) {
        spoilt.resize(5000);
        for (char& c : spoilt) c = static_cast<char>(Random::Range(0, 256));
    } else if (words.Accept("overrun")) {
        // In a chunk of 16 cells a side the indices end at 4095, while this run covers 4000 to
        // 4199.
        spoilt = ToBase64(fmt::format(
            R"({{"sd":["StoneNormal"],"c":[{{"x":{},"y":24,"z":{},"v":[{{"vd":0,"vi":4000,"r":200}}]}}]}})", x, z));
    } else if (words.Accept("range")) {
        // `sd` lists a single name, so a `vd` of 9 points past it. Should Decode let that through,
        // StoredAt reports that the run names no block.
        spoilt = ToBase64(fmt::format(
            R"({{"sd":["StoneNormal"],"si":["Item_370"],"c":[{{"x":{},"y":24,"z":{},"v":[{{"vd":9,"vi":0,"r":5}},)"
            R"({{"vd":0,"vi":3000,"r":3,"f":250}}],"l":[{{"x":0,"y":7,"z":0,"vi":3001,"id":0}},)"
            R"({{"x":1,"y":0,"z":0,"vi":9999,"id":0}},{{"x":1,"y":0,"z":0,"vi":3100,"id":42}}]}}]}})",
            x, z));
    } else {
        // Reject does not return, so a wrong word leaves the column's file as it was.
        words.Reject("cut, garble, overrun or range");
    }
    if (!ReplaceFile(path, spoilt)) Fail("the column's file cannot be written");
}

const Vocabulary<Command> kCommands = {{"damage X,Z cut|garble|overrun|range", Damage}};
const Vocabulary<Condition> kConditions = {
    {"saved X,Y,Z ID", SavedBlockIs},
    {"picture height N", PictureHeightIs},
    {"aside X,Z", ColumnSetAside},
    {"loose coins MIN MAX", CoinsLying},
};

}  // namespace
}  // namespace drive
