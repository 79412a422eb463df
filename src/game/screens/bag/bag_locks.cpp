/*
 * Keeps the ad locks in a map that is read from the settings once and written back whole after
 * each change. Load builds the map, AdsNeeded looks an entry up, and Change edits it and saves the
 * result.
 */
#include "game/screens/bag/bag_locks.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/resources.h"
#include "engine/storage/settings.h"

namespace {

constexpr const char* kListKey = "key_mem_sblock";
constexpr const char* kSeededKey = "key_mem_sblock_flag";
constexpr int kMostAds = 255;

}  // namespace

BagLocks BagLocks::Load() {
    // The flag tells a list that was emptied by opening its last entry from one that was never
    // written. Without it, the next load would bring the default locks back.
    if (Settings::GetText(kSeededKey) != "1" && Settings::GetText(kListKey).empty()) {
        Settings::SetText(kListKey, Resources::Text("Default_status_block").value_or(""));
        Settings::SetText(kSeededKey, "1");
    }

    BagLocks loaded;
    for (const std::string& piece : SplitNonEmpty(Settings::GetText(kListKey), ';')) {
        const std::vector<std::string> parts = Split(piece, ',');
        // A piece without exactly one comma is skipped, while a count out of range stops the whole
        // load.
        if (parts.size() != 2) continue;
        const int count = ParseInt(parts[1]);
        if (count < 0 || count > kMostAds) throw FormatError("not a count of ads: " + piece);
        loaded.locks_[parts[0]] = count;
    }
    return loaded;
}

int BagLocks::AdsNeeded(const std::string& entry) const { return locks_.contains(entry) ? locks_.at(entry) : 0; }

void BagLocks::Change(const std::string& entry, int count) {
    if (!locks_.contains(entry)) return;
    Log::Info(Concat(count > 0 ? "changeStatusBlock=" : "changeStatusBlock0=", entry, ", s=", count));
    if (count > 0) {
        locks_[entry] = count;
    } else {
        // An open entry is one that is missing from the map, so it also drops out of the saved
        // text.
        locks_.erase(entry);
    }

    std::vector<std::string> pieces;
    for (const auto& [locked, ads] : locks_) pieces.push_back(Concat(locked, ",", ads));
    Settings::SetText(kListKey, Join(pieces, ";"));
}
