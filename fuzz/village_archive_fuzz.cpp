// A village from another player: the archive, and in it the world's columns and the list of its animals.

#include <string_view>

#include "base/archive.h"
#include "base/record.h"
#include "fuzz/fuzz_target.h"
#include "game/creatures/actors/actor.h"
#include "game/world/saving/column_file.h"

namespace {

// As a visit unpacks it.
constexpr size_t kMebibyte = 1 << 20;
constexpr UnzipLimits kLimits{.mostEntries = 20000, .mostEntryBytes = 16 * kMebibyte, .mostBytes = 64 * kMebibyte};

void ReadEntry(const ZipEntry& entry) {
    const std::string_view content(reinterpret_cast<const char*>(entry.content.data()), entry.content.size());
    if (entry.name.starts_with("data") && entry.name.ends_with(".dat")) {
        Rejecting([&] { SaveColumnObject::Decode(content); });
    } else if (entry.name == "ActorInfos.txt") {
        using Records = std::vector<Actor::ActorInfo>;
        if (!TryFromJson<Records>(content)) Rejecting([&] { FromXml<Records>(content); });
    }
}

}  // namespace

void ReadInput(std::string_view input) {
    Rejecting([&] { UnzipSafely(input, kLimits, ReadEntry); });
    // The files themselves, as they lie in the visiting folder once unpacked.
    ReadEntry({.name = "data1_1.dat", .content = ToBytes(input)});
    ReadEntry({.name = "ActorInfos.txt", .content = ToBytes(input)});
}
