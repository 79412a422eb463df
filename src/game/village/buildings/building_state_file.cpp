#include "game/village/buildings/building_state_file.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace {

constexpr size_t kGrowth = 50 * BuildingStateFile::nLength;
constexpr size_t kLongestName = 49;

constexpr size_t kNameAt = 1;
constexpr size_t kRotationAt = 50;
constexpr size_t kFreeAt = 52;
constexpr size_t kRestBlocksAt = 53;
constexpr size_t kFromAt = 55;
constexpr size_t kToAt = 61;

void StoreCell(Bytes& record, size_t offset, Vector3i cell) {
    for (int value : {cell.x, cell.y, cell.z}) {
        StoreNumber<int16_t>(record, offset, value);
        offset += sizeof(int16_t);
    }
}

Vector3i LoadCell(ByteView record, size_t offset) {
    ByteReader reader(record.subspan(offset));
    return {reader.Read<int16_t>(), reader.Read<int16_t>(), reader.Read<int16_t>()};
}

}  // namespace

BuildingStateFile::BuildingStateFile(std::filesystem::path path) : path_(std::move(path)) {
    // A file that is there but empty was cut short, and is told of as such below.
    if (FileExists(path_)) {
        image_ = ReadFileBytes(path_);
    } else {
        image_.resize(kGrowth);
        ReplaceFile(path_, image_);
    }
    stream_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
    records_ = ReadAll().size();
    KeepWholeRecords();
}

void BuildingStateFile::KeepWholeRecords() {
    // Every file that this class writes holds at least the first fifty slots, and whole slots only.
    const size_t length = image_.size();
    bool isDamaged = length < kGrowth || length % nLength != 0;
    std::vector<BuildingPtr> kept;
    for (size_t offset = 0; offset < length && image_[offset] != 0; offset += nLength) {
        BuildingPtr building = offset + nLength <= length ? ByteArrayToBuilding(image_, offset) : nullptr;
        if (building) {
            kept.push_back(std::move(building));
        } else {
            isDamaged = true;
        }
    }
    if (!isDamaged) return;

    Log::Warning(Concat(path_.string(), " is cut short or damaged (", length, " bytes); the ", kept.size(),
                        " buildings that read whole are kept"));
    // Written back at once, so that every record stands in the slot of its place in the list.
    WriteAll(kept);
}

std::vector<BuildingPtr> BuildingStateFile::ReadAll() const {
    std::vector<BuildingPtr> buildings;
    for (size_t offset = 0; offset + nLength <= image_.size(); offset += nLength) {
        BuildingPtr building = ByteArrayToBuilding(image_, offset);
        if (!building) break;
        buildings.push_back(std::move(building));
    }
    return buildings;
}

bool BuildingStateFile::WriteAll(const std::vector<BuildingPtr>& buildings) {
    image_.assign(buildings.size() * nLength + kGrowth, 0);
    records_ = 0;
    for (const BuildingPtr& building : buildings) Store(records_, *building);
    return Flush(0, image_.size());
}

void BuildingStateFile::Write(size_t slot, const BuildingInstance& building) {
    Store(slot, building);
    Flush(slot * nLength, nLength);
}

void BuildingStateFile::PatchRestBlocks(size_t slot, int value) {
    if (slot >= records_) return;
    const size_t offset = slot * nLength + kRestBlocksAt;
    StoreNumber<int16_t>(image_, offset, value);
    Flush(offset, sizeof(int16_t));
}

void BuildingStateFile::Erase(size_t slot) {
    if (slot >= records_) return;
    const size_t start = slot * nLength;
    const auto end = std::shift_left(image_.begin() + start, image_.begin() + records_ * nLength, nLength);
    std::fill(end, image_.end(), 0);
    --records_;
    // The slot that the last record has left is cleared on disk, and so is the one after it.
    Flush(start, std::min((records_ + 2) * nLength, image_.size()) - start);
}

Bytes BuildingStateFile::BuildingToByteArray(const BuildingInstance& building) {
    Bytes record(nLength);
    const size_t nameLength = std::min(building.Name.size(), kLongestName);
    record[0] = static_cast<uint8_t>(nameLength);
    std::copy_n(building.Name.begin(), nameLength, record.begin() + kNameAt);
    StoreNumber<int16_t>(record, kRotationAt, building.Rotation);
    record[kFreeAt] = building.Free;
    StoreNumber<int16_t>(record, kRestBlocksAt, building.RestBlocks);
    StoreCell(record, kFromAt, building.From);
    StoreCell(record, kToAt, building.To);
    return record;
}

BuildingPtr BuildingStateFile::ByteArrayToBuilding(ByteView bytes, size_t offset) {
    const ByteView record = bytes.subspan(offset);
    const size_t nameLength = LoadNumber<uint8_t>(record, 0);
    if (nameLength == 0 || nameLength > kLongestName) return nullptr;

    return std::make_shared<BuildingInstance>(BuildingInstance{
        .Name = Trim(record.Chars().substr(kNameAt, nameLength)),
        .From = LoadCell(record, kFromAt),
        .To = LoadCell(record, kToAt),
        .RestBlocks = LoadNumber<int16_t>(record, kRestBlocksAt),
        .Rotation = LoadNumber<int16_t>(record, kRotationAt),
        .Free = LoadNumber<uint8_t>(record, kFreeAt) == 1,
    });
}

void BuildingStateFile::Store(size_t slot, const BuildingInstance& building) {
    while (image_.size() < (slot + 1) * nLength) image_.resize(image_.size() + kGrowth);
    std::ranges::copy(BuildingToByteArray(building), image_.begin() + slot * nLength);
    records_ = std::max(records_, slot + 1);
}

bool BuildingStateFile::Flush(size_t offset, size_t length) {
    stream_.clear();
    stream_.seekp(offset);
    stream_.write(ByteView(image_).Chars().data() + offset, length);
    if (stream_.flush()) return true;
    Log::Error("Cannot write " + path_.string());
    return false;
}
