/*
 * Saves and loads the columns of a world, takes its picture and manages the folders of all worlds.
 * Saving gathers a column's modified chunks and replaces its file whole; loading clears each
 * stored chunk, lays its runs and then its items, and marks it modified so that the next save
 * keeps it. While a village is visited, custom blocks are counted against one limit for all
 * columns. The picture is taken on the calling thread but encoded and written on another.
 */
#include "game/world/saving/world_files.h"

#include <fmt/format.h>

#include <algorithm>
#include <bitset>
#include <limits>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/scene/resources.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"
#include "game/world/block_world.h"
#include "game/world/environment/voxel_systems.h"
#include "game/world/meshing/voxel_style.h"

namespace {

constexpr int kSecondsBetweenShots = 10;
constexpr int kShotHeight = 512;
constexpr int kDefaultInstallVersion = 39;
constexpr int kLastVersionWithPng = 132;

// Versions up to 132 get PNG and later ones JPEG. With no version stored, 39 counts, which means
// PNG.
bool TakesJpeg() { return Settings::GetInt("mem_ver_app_ins", kDefaultInstallVersion) > kLastVersionWithPng; }

std::string FolderOf(const std::string& world) { return VantrelEnvironment::GetPathDataSave() + "/" + world; }

// Flags that pick a tile stay within the atlas's row, as every run of tiles does.
uint8_t SoundFlags(const VoxelDefinition& type, int flags) {
    // The return type keeps only the low eight bits, so 300 becomes 44.
    if (RenderTypeExtensions::isLiquid(type.renderType)) return flags;
    if (!RenderTypeExtensions::supportsTextureRotation(type.renderType) || flags < 0) return 0;
    int furthest = 0;
    for (FaceDirection face : kFaces) furthest = std::max(furthest, type.TileOf(face) % kAtlasTilesPerRow);
    // If a row had 16 tiles and the furthest face used column 13, flags 0 to 2 would stay in the
    // row, and 3 would become 0.
    return flags < kAtlasTilesPerRow - furthest ? flags : 0;
}

std::optional<SaveColumnObject> ReadColumn(const std::string& path) {
    if (!FileExists(path)) return std::nullopt;
    try {
        return SaveColumnObject::Decode(ReadFile(path));
    } catch (const std::runtime_error& error) {
        Log::Warning(fmt::format("Cannot read {}, so its column is generated anew: {}", path, error.what()));
        // Moved away because the next save of this column would otherwise replace it. A read-only
        // world leaves its files alone.
        if (!VantrelEnvironment::isReadOnly) SetAside(path);
        return std::nullopt;
    }
}

}  // namespace

// ---- Columns

std::string WorldFiles::PathOf(Vector2i column) {
    return fmt::format("{}/data{}_{}.dat", VantrelEnvironment::getFolderDataV3(), column.x, column.y);
}

SaveColumnObject WorldFiles::Collect(Vector2i column) const {
    SaveColumnObject file;
    for (int row = 0; row < kSavedRows; ++row) {
        const VoxelChunk* chunk = env_.GetChunkFast({column.x, row, column.y});
        // A chunk that is not in memory or not modified is left out, and saving replaces the whole
        // file, so a stored row must be loaded before its column is saved.
        if (chunk && chunk->modified) file.WriteChunk2DataV3(*chunk);
    }
    return file;
}

void WorldFiles::saveBlockChunk(Vector2i column) const {
    if (VantrelEnvironment::isReadOnly) return;
    const SaveColumnObject file = Collect(column);
    // A column with nothing modified leaves an existing file as it is.
    if (!file.chunks.empty()) ReplaceFile(PathOf(column), file.Encode());
}

bool WorldFiles::loadBlockChunk(Vector2i column) const {
    const std::optional<SaveColumnObject> file = ReadColumn(PathOf(column));
    if (!file) return false;
    const int allowed = PropsAllowedIn(column);
    Props props{.left = allowed};
    for (int row = 0; row < kSavedRows; ++row) {
        const Vec3 center = VantrelEnvironment::GetChunkPosition(Vector3i(column.x, row, column.y) * CHUNK_SIZE);
        // Matched by centre, so the order in the file does not matter. Of two chunks with one
        // centre only the first counts, and a centre outside this column is never looked up.
        const auto stored = std::ranges::find(file->chunks, center, &ChunkObject::center);
        if (stored == file->chunks.end()) continue;

        VoxelChunk& chunk = *env_.GetChunk(center, true);
        // The runs leave out empty cells, so without clearing, generated blocks would fill the
        // holes the player dug.
        chunk.ClearVoxels(env_.noLightValue());
        chunk.modified = true;
        chunk.allowTrees = false;
        chunk.renderState = ChunkRenderState::Pending;
        ApplyRuns(*file, *stored, chunk, props);
        // Has to follow the runs, whose glowing blocks decide which cells can still take an item.
        ApplyItems(*file, *stored, chunk);
        env_.ChunkRequestRefresh(chunk);
    }
    GrantProps(column, allowed, props);
    return true;
}

int WorldFiles::PropsAllowedIn(Vector2i column) const {
    // Outside a visit the limit is too high to matter.
    if (!BlockWorld::IsVisiting()) return std::numeric_limits<int>::max();
    const auto granted = propsGranted_.find(column);
    return granted == propsGranted_.end() ? propsLeft_ : granted->second;
}

void WorldFiles::GrantProps(Vector2i column, int allowed, const Props& props) const {
    // If 100 were allowed and 30 are left, 70 is recorded. Reading the column again then allows
    // exactly 70 and cuts at the same block.
    const int used = allowed - props.left;
    // A column already recorded stops here, so reading it again does not use up the limit twice.
    if (!BlockWorld::IsVisiting() || !propsGranted_.try_emplace(column, used).second) return;
    // A column that is cut uses up all that was left, so the limit falls to 0 and later columns do
    // not repeat the warning.
    if (props.isCut && propsLeft_ > 0) {
        Log::Warning(
            fmt::format("The visited village holds more than {} props; the rest are left out", kMostVisitedProps));
    }
    propsLeft_ -= used;
}

void WorldFiles::ApplyRuns(const SaveColumnObject& file, const ChunkObject& stored, VoxelChunk& chunk,
                           Props& props) const {
    Ref<VoxelDefinition> type = env_.defaultVoxel();
    for (const VoxelObject& run : stored.runs) {
        // An index out of range keeps the type of the run before, or the default voxel for the
        // first run.
        if (run.definition >= 0 && run.definition < std::ssize(file.definitionNames)) {
            type = env_.GetVoxelDefinition(file.definitionNames[run.definition]);
        }
        if (!type || run.length < 1) continue;
        int length = run.length;
        if (type->renderType == RenderType::Custom) {
            // With 5 left, a run of 8 places 5 and is marked as cut; its last 3 cells stay
            // cleared.
            length = std::min(length, props.left);
            props.left -= length;
            props.isCut = props.isCut || length < run.length;
        }
        Voxel voxel{.light = env_.noLightValue()};
        voxel.Set(*type);
        voxel.SetFlags(SoundFlags(*type, run.flags));
        // Nothing is checked here: Decode has made sure that the run lies inside the chunk, and
        // the limit can only shorten it.
        std::fill_n(chunk.voxels.begin() + run.voxelIndex, length, voxel);
        if (type->lightIntensity == 0) continue;
        for (int step = 0; step < length; ++step) chunk.AddLightSource(run.voxelIndex + step, type->lightIntensity);
    }
}

// Only the records: their objects follow once the supports are in memory. A cell that glows or holds an item already
// takes no other.
void WorldFiles::ApplyItems(const SaveColumnObject& file, const ChunkObject& stored, VoxelChunk& chunk) const {
    std::bitset<CHUNK_VOXEL_COUNT> taken;
    for (const LightSource& source : chunk.lightSources) taken.set(source.voxelIndex);
    for (const LightObject& light : stored.lights) {
        // The item is looked up only when all of this holds. Otherwise it is null, which also
        // keeps a cell number out of range from reaching the bitset, whose test would throw.
        const bool isSound = light.item >= 0 && light.item < std::ssize(file.itemTitles) && light.voxelIndex >= 0 &&
                             light.voxelIndex < CHUNK_VOXEL_COUNT && AttachedItems::FaceWithNormal(light.normal);
        const ItemDefinition* item = isSound ? env_.GetItemDefinition(file.itemTitles[light.item]) : nullptr;
        if (!item || taken.test(light.voxelIndex)) continue;
        // When the file lists a cell twice, the first valid item keeps it.
        taken.set(light.voxelIndex);
        chunk.AddLightSource({.voxelIndex = light.voxelIndex,
                              .hitInfo = {.normal = light.normal},
                              .itemDefinition = item,
                              .lightIntensity = item->lightIntensity});
    }
}

// ---- The world's picture

void WorldFiles::TakeScreenShot() {
    const int64_t now = Clock::UnixSeconds();
    // After a picture at second 100, 109 is too early and 110 is not.
    if (lastShotSecond_ && now - *lastShotSecond_ < kSecondsBetweenShots) return;
    if (VantrelEnvironment::worldName.empty() || BlockWorld::IsVisiting() || !env_.cameraMain) return;
    // Noted only once the other conditions have passed, so a call that takes no picture does not
    // delay the next.
    lastShotSecond_ = now;

    Bitmap picture = env_.cameraMain->TakePicture({int(kShotHeight * Display::Aspect()), kShotHeight});
    const std::string path = VantrelEnvironment::getFolderDataV3() + VantrelEnvironment::screenShootName();
    // Encoding takes several frames' time.
    writingShot_ = std::async(std::launch::async, [picture = std::move(picture), path, asJpeg = TakesJpeg()]() mutable {
        picture.MakeOpaque();
        ReplaceFile(path, asJpeg ? picture.EncodeJpeg() : picture.EncodeOpaquePng());
    });
    // A scripted frame waits, so the file is written when the call returns; get also passes on an
    // exception from the task.
    if (Frame::IsScripted()) writingShot_.get();
}

// ---- The worlds' folders

std::string VantrelEnvironment::GetPathDataSave() {
    const std::filesystem::path root = Paths::Data() / "Vantrel";
    if (!FolderExists(root)) CreateFolder(root);
    return root;
}

std::string VantrelEnvironment::getFolderDataV3() {
    // A visit has a folder of its own, so its columns never mix with those of the player's worlds.
    return FolderOf(BlockWorld::IsVisiting() ? "/visiting" : worldName);
}

// Makes the same choice as the encoding in TakeScreenShot, so that the ending fits the content.
std::string VantrelEnvironment::screenShootName() { return TakesJpeg() ? "/Screen.jpg" : "/Screen.png"; }

std::vector<std::string> VantrelEnvironment::GetListSaveGame() {
    std::vector<std::string> worlds;
    for (const std::filesystem::path& folder : ListFolders(GetPathDataSave())) {
        if (folder.filename() != "datazip" && folder.filename() != "visiting") worlds.push_back(folder.filename());
    }
    // Newest first; worlds with equal times keep the order in which they were listed.
    std::ranges::stable_sort(worlds, std::greater(), GetSaveDateTime);
    return worlds;
}

void VantrelEnvironment::DeleteWorld(const std::string& world) {
    // Without a name it would be every world.
    if (!world.empty()) DeleteFolder(FolderOf(world));
}

DateTime VantrelEnvironment::GetSaveDateTime(const std::string& world) { return LastWriteTime(FolderOf(world)); }

// The leading colons call the free function; without them the name would find this member again.
void VantrelEnvironment::SetLastWriteTime(const std::string& world, DateTime date) {
    ::SetLastWriteTime(FolderOf(world), date);
}

void VantrelEnvironment::GenerateDefaultMap() {
    const std::filesystem::path folder = getFolderDataV3();
    CreateFolder(folder);
    for (const std::filesystem::path& packaged : ListFiles(Resources::Folder() / "Village/default")) {
        // The ending becomes the one PathOf looks for: data0_0.txt, say, would become data0_0.dat.
        // A file already there under that name is replaced.
        ReplaceFile(folder / packaged.filename().replace_extension(".dat"), ReadFile(packaged));
    }
}
