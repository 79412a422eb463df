/*
 * Turns the chunks of a column into runs of equal voxels and into text, and reads that text back.
 * WriteChunk2DataV3 is called once for each chunk and Encode after the last. Runs and lights hold
 * indexes into two lists of names that the whole column shares, so those lists must keep their
 * order. Decode refuses runs that would leave their chunk, which the code that lays them out
 * relies on.
 */
#include "game/world/saving/column_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

#include "base/base64.h"
#include "base/json.h"
#include "base/log.h"
#include "game/world/items/item_definition.h"
#include "game/world/voxel/voxel_chunk.h"

namespace {

// Added on first use.
int IndexIn(std::vector<std::string>& names, const std::string& name) {
    // With two names listed, the second gives 1, and a new one is appended and gives 2. Names are
    // only added at the end, so indexes handed out earlier stay right.
    const auto found = std::ranges::find(names, name);
    if (found != names.end()) return found - names.begin();
    names.push_back(name);
    return names.size() - 1;
}

bool KeepsFlags(RenderType type) {
    return RenderTypeExtensions::isLiquid(type) || RenderTypeExtensions::supportsTextureRotation(type);
}

// Written straight into the text: a column has thousands of runs, and is saved after every edit.
template <class T>
void AppendList(std::string& text, const std::vector<T>& items, auto appendItem) {
    text += '[';
    for (const T& item : items) {
        // The first item is known by its address, which works because the loop refers to the
        // vector's own elements.
        if (&item != items.data()) text += ',';
        appendItem(item);
    }
    text += ']';
}

// Leaves the object open for the caller to add members and close it. WorldFiles finds a chunk by
// its exact centre, so a centre must survive being written with one decimal.
void AppendVector(std::string& text, Vec3 v) {
    fmt::format_to(std::back_inserter(text), R"({{"x":{:.1f},"y":{:.1f},"z":{:.1f})", v.x, v.y, v.z);
}

void AppendNumber(std::string& text, std::string_view before, int number) {
    const fmt::format_int digits(number);
    text.append(before).append(digits.data(), digits.size());
}

void AppendChunk(std::string& text, const ChunkObject& chunk) {
    AppendVector(text, chunk.center);
    text += R"(,"l":)";
    AppendList(text, chunk.lights, [&](const LightObject& light) {
        AppendVector(text, light.normal);
        AppendNumber(text, R"(,"vi":)", light.voxelIndex);
        AppendNumber(text, R"(,"id":)", light.item);
        text += '}';
    });
    text += R"(,"v":)";
    AppendList(text, chunk.runs, [&](const VoxelObject& run) {
        AppendNumber(text, R"({"vd":)", run.definition);
        AppendNumber(text, R"(,"vi":)", run.voxelIndex);
        AppendNumber(text, R"(,"r":)", run.length);
        AppendNumber(text, R"(,"f":)", run.flags);
        text += '}';
    });
    text += '}';
}

int IntOf(const Json& json) { return json.IsNull() ? 0 : json.AsInt(); }

Vec3 VectorOf(const Json& json) { return {json["x"].FloatOr(0), json["y"].FloatOr(0), json["z"].FloatOr(0)}; }

ChunkObject ChunkOf(const Json& json) {
    ChunkObject chunk{.center = VectorOf(json)};
    const auto& lights = json["l"].Items();
    // A cell holds one light at most, so more than a chunk's cells come from no game.
    if (std::ssize(lights) > CHUNK_VOXEL_COUNT) {
        Log::Warning(
            fmt::format("A chunk lists {} lights; only the first {} are read", lights.size(), CHUNK_VOXEL_COUNT));
    }
    for (const Json& light : lights | std::views::take(CHUNK_VOXEL_COUNT)) {
        chunk.lights.push_back({VectorOf(light), IntOf(light["vi"]), IntOf(light["id"])});
    }
    // Bounds the sum of the runs as well: two runs that each cover the whole chunk would both fit
    // alone, but the second finds no cells left.
    int cellsLeft = CHUNK_VOXEL_COUNT;
    for (const Json& written : json["v"].Items()) {
        const VoxelObject run{IntOf(written["vd"]), IntOf(written["vi"]), IntOf(written["r"]), IntOf(written["f"])};
        // Runs without length are kept. ApplyRuns lays no cells for them, but the type they name
        // still carries over to a later run whose index is out of range.
        if (run.length > 0) {
            // Subtracting avoids the overflow that index plus length could cause with large
            // numbers; the index is known not to be negative by then.
            const bool fits = run.voxelIndex >= 0 && run.length <= CHUNK_VOXEL_COUNT - run.voxelIndex;
            if (!fits || run.length > cellsLeft) throw FormatError("A run of voxels does not fit its chunk");
            cellsLeft -= run.length;
        }
        chunk.runs.push_back(run);
    }
    return chunk;
}

}  // namespace

void SaveColumnObject::WriteChunk2DataV3(const VoxelChunk& chunk) {
    ChunkObject& written = chunks.emplace_back(ChunkObject{.center = chunk.position});
    // With equal voxels in cells 0 to 2 and another in 3, the first run ends at 3, and the next
    // round starts there with its end at 4. An empty cell moves both on by one and is not written.
    for (int start = 0, end = 1; start < CHUNK_VOXEL_COUNT; start = end++) {
        const Voxel& first = chunk.voxels[start];
        if (!first.hasContent) continue;
        const VoxelDefinition& type = first.type();
        const int flags = KeepsFlags(type.renderType) ? first.GetFlags() : 0;
        const auto continues = [&](const Voxel& next) {
            // Compared with the flags that will be written, since one value stands for the whole
            // run. A custom block always gets a run to itself.
            return next.typeIndex == first.typeIndex && next.GetFlags() == flags &&
                   type.renderType != RenderType::Custom;
        };
        while (end < CHUNK_VOXEL_COUNT && continues(chunk.voxels[end])) ++end;
        written.runs.push_back({IndexIn(definitionNames, type.name), start, end - start, flags});
    }
    for (const LightSource& source : chunk.lightSources) {
        // Without an item the index is 0, which is also that of the first title, so the index
        // alone does not tell a glowing block from an item.
        const int item = source.itemDefinition ? IndexIn(itemTitles, source.itemDefinition->title) : 0;
        written.lights.push_back({source.hitInfo.normal, source.voxelIndex, item});
    }
}

std::string SaveColumnObject::Encode() const {
    std::string text = R"({"sd":)";
    // Names go through Json so that quotes and backslashes in them are escaped.
    const auto appendName = [&](const std::string& name) { text += Json(name).Dump(); };
    AppendList(text, definitionNames, appendName);
    text += R"(,"si":)";
    AppendList(text, itemTitles, appendName);
    text += R"(,"c":)";
    AppendList(text, chunks, [&](const ChunkObject& chunk) { AppendChunk(text, chunk); });
    return ToBase64(text += '}');
}

SaveColumnObject SaveColumnObject::Decode(std::string_view text) {
    const Json json = Json::Parse(AsText(FromBase64(text)));
    if (!json.IsObject()) throw FormatError("It holds no column");
    SaveColumnObject column;
    // An entry that is not text still takes its place, or every index after it would point to the
    // wrong name.
    for (const Json& name : json["sd"].Items()) column.definitionNames.push_back(name.TextOr());
    for (const Json& title : json["si"].Items()) column.itemTitles.push_back(title.TextOr());
    for (const Json& chunk : json["c"].Items()) column.chunks.push_back(ChunkOf(chunk));
    return column;
}
