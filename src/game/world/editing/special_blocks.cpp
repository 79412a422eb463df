/*
 * Answers taps on blocks that keep a value in their flags. A tap first plays what the block holds
 * and then steps the flags on by one, so the note heard is the one from before the tap. A melody
 * block has nothing to step: it gathers the beats on the four lines round it and plays the
 * longest.
 */
#include "game/world/editing/special_blocks.h"

#include <algorithm>

#include "base/text.h"
#include "game/creatures/player/player.h"
#include "game/screens/sounds.h"
#include "game/world/block_world.h"
#include "game/world/blocks/block_ids.h"
#include "game/world/environment/vantrel_environment.h"

namespace special_blocks {
namespace {

constexpr int kLetters = 26, kNotes = 14, kLowNotes = 10;
constexpr float kVolume = 0.5f;
constexpr float kBeatsPerClip = 3.5f;
constexpr float kRestSeconds = 0.1f;

// Clips, in which an empty name is a rest.
using Tune = std::vector<std::string>;

// No value means that the block is no part of a tune, unlike an empty name, which takes up time as
// a rest.
std::optional<std::string> BeatOf(Voxel voxel) {
    switch (voxel.type().DefId) {
        case block_id::kNote: return Concat("music_note_", voxel.GetFlags());
        case block_id::kLowNote: return Concat("music_sub_note_", voxel.GetFlags());
        case block_id::kRest: return "";
        default: return {};
    }
}

// A line may have gaps, as long as another goes on at that distance.
Tune LongestTuneAround(Vector3i center) {
    static constexpr Vector3i kWays[] = {Vector3i::Left, Vector3i::Right, Vector3i::Forward, Vector3i::Back};
    std::array<Tune, std::size(kWays)> lines;
    bool goesOn = true;
    // Each round clears the flag and a beat on one of the four lines sets it again, so the search
    // ends at the first distance where none has one.
    for (int distance = 1; std::exchange(goesOn, false); ++distance) {
        for (size_t way = 0; way < lines.size(); ++way) {
            if (auto beat = BeatOf(VantrelEnvironment::VoxelAt(center + kWays[way] * distance))) {
                lines[way].push_back(std::move(*beat));
                goesOn = true;
            }
        }
    }
    // Of lines equally long, the first in the order of kWays wins.
    return *std::ranges::max_element(lines, {}, &Tune::size);
}

void PlayTune(const Tune& tune) {
    float delay = 0;
    for (const std::string& clip : tune) {
        if (!clip.empty()) Sounds::PlayOneShot(clip, kVolume, delay);
        // A note of 1.75 seconds lets the next begin after 0.5, while it still sounds.
        delay += clip.empty() ? kRestSeconds : Sounds::GetDuration(clip) / kBeatsPerClip;
    }
}

// How many values a tap steps the block through; 0 when it has none.
int VariantsOf(int id) {
    if (block_id::IsLetter(id)) return kLetters;
    if (id == block_id::kNote) return kNotes;
    if (id == block_id::kLowNote) return kLowNotes;
    return id == block_id::kTeleport ? Player::kTeleportChannels : 0;
}

}  // namespace

bool Play(Vector3i cell) {
    const Voxel voxel = VantrelEnvironment::VoxelAt(cell);
    if (voxel.type().DefId == block_id::kMelody) {
        PlayTune(LongestTuneAround(cell));
        return true;
    }
    const std::string note = BeatOf(voxel).value_or("");
    if (!note.empty()) Sounds::PlayOneShot(note, kVolume);
    return !note.empty();
}

bool IsClickOnly(Vector3i cell) {
    const bool played = Play(cell);
    const int id = VantrelEnvironment::VoxelAt(cell).type().DefId;
    if (VariantsOf(id) == 0) return played;

    VantrelEnvironment& voxels = *VantrelEnvironment::instance;
    const VoxelCell place = voxels.GetVoxelIndex(cell);
    const int before = place.voxel().GetFlags();
    // Wraps at the end: a note at 13 goes on to 0.
    const int after = before + 1 < VariantsOf(id) ? before + 1 : 0;
    place.voxel().SetFlags(static_cast<uint8_t>(after));
    if (id == block_id::kTeleport) {
        Player::Instance->AddTeleportPoint(after, cell);
        Player::Instance->RemoveTeleportPoint(before, cell);
    }
    // Comes after the flags are set, so that mesh and file both get the new value.
    voxels.ChunkRequestRefresh(*place.chunk);
    BlockWorld::SaveColumnOf(cell);
    return true;
}

}  // namespace special_blocks
