/*
 * Loads the list into image_ once and from then on works on that buffer: a change to one record
 * edits the buffer, and Flush copies the touched bytes to the same offset on disk. Loading first
 * counts the records and then checks each one, noting the slots of bad ones in leftOut_. Callers
 * number the buildings without those, so Write, PatchRestBlocks and Erase begin with
 * WriteKeptRecords, which rewrites the file until both numberings agree.
 */
#include "game/village/buildings/building_state_file.h"

#include <algorithm>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"

namespace {

// 50 * 67 = 3350 bytes: the size of a new file, the least that image_ holds, and the step by which
// it grows.
constexpr size_t kGrowth = 50 * BuildingStateFile::nLength;
// The name has bytes 1 to 49 of the record; one more would run into Rotation at 50.
constexpr size_t kLongestName = 49;
// A file of random bytes may hold hundreds of slots that read as records; the log tells of the first few.
constexpr size_t kMostLinesLeftOut = 10;

constexpr size_t kNameAt = 1;
constexpr size_t kRotationAt = 50;
constexpr size_t kFreeAt = 52;
constexpr size_t kRestBlocksAt = 53;
constexpr size_t kFromAt = 55;
constexpr size_t kToAt = 61;

// Each coordinate takes two bytes, so From fills bytes 55 to 60 and To starts at 61. Only values
// from -32768 to 32767 can be read back unchanged.
void StoreCell(Bytes& record, size_t offset, Vector3i cell) {
    for (int value : {cell.x, cell.y, cell.z}) {
        StoreNumber<int16_t>(record, offset, value);
        offset += sizeof(int16_t);
    }
}

Vector3i LoadCell(ByteView record, size_t offset) {
    ByteReader reader(record.subspan(offset));
    // The braces matter: they guarantee that the reads run from left to right, so x, y and z come
    // in the order in which StoreCell wrote them.
    return {reader.Read<int16_t>(), reader.Read<int16_t>(), reader.Read<int16_t>()};
}

}  // namespace

BuildingStateFile::BuildingStateFile(std::filesystem::path path, const RecordCheck& check) : path_(std::move(path)) {
    bool isLastRecordCut = false;
    if (FileExists(path_)) {
        isLastRecordCut = ReadList();
    } else {
        // The new bytes are zero, so slot 0 already reads as the end of the list.
        image_.resize(kGrowth);
        ReplaceFile(path_, image_);
    }
    // This mode neither creates nor empties a file, so the file has to exist by now.
    stream_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
    LeaveOut(check, isLastRecordCut);
}

bool BuildingStateFile::ReadList() {
    // Every file that this class writes holds at least the first fifty slots, and whole slots only.
    std::error_code error;
    const uintmax_t length = std::filesystem::file_size(path_, error);
    length_ = error ? 0 : length;
    // A file of 3400 bytes, for example, is 50 slots and 50 bytes over, and so counts as cut short
    // even if its list ends well before that.
    isCutShort_ = !error && (length < kGrowth || length % nLength != 0);

    std::ifstream file(path_, std::ios::binary);
    Bytes slot(nLength);
    bool isCut = false;
    while (!isCut) {
        file.read(reinterpret_cast<char*>(slot.data()), nLength);
        const size_t read = static_cast<size_t>(file.gcount());
        if (read == 0 || slot[0] == 0) break;
        isCut = read < nLength;
        // After a short read the buffer still holds the tail of the record before, which must not
        // pass for part of this one.
        std::fill(slot.begin() + read, slot.end(), 0);
        image_.insert(image_.end(), slot.begin(), slot.end());
        ++records_;
    }
    image_.resize(std::max(image_.size(), kGrowth));
    return isCut;
}

void BuildingStateFile::LeaveOut(const RecordCheck& check, bool isLastRecordCut) {
    const auto faultAt = [&](size_t slot) -> std::optional<std::string> {
        // Tested first, since a cut record was padded with zeros and might otherwise decode and
        // pass the check with wrong values.
        if (isLastRecordCut && slot + 1 == records_) return "it is cut short";
        const BuildingPtr building = ByteArrayToBuilding(image_, slot * nLength);
        // ReadList stops at a length of 0, so a null here can only mean that the length is above
        // 49.
        if (!building) return Concat("its name is longer than ", kLongestName, " bytes");
        return check ? check(*building) : std::nullopt;
    };
    for (size_t slot = 0; slot < records_; ++slot) {
        const std::optional<std::string> fault = faultAt(slot);
        if (!fault) continue;
        // Slots are added in rising order, which the binary search in ReadAll relies on.
        leftOut_.push_back(slot);
        if (leftOut_.size() <= kMostLinesLeftOut) {
            Log::Warning(Concat(path_.string(), ": the building in slot ", slot, " is left out, as ", *fault));
        }
    }
    // With 25 records left out, ten have had a line of their own and this one reports the other
    // 15.
    if (leftOut_.size() > kMostLinesLeftOut) {
        Log::Warning(Concat(path_.string(), ": ", leftOut_.size() - kMostLinesLeftOut, " more buildings are left out"));
    }
    if (isCutShort_) {
        Log::Warning(Concat(path_.string(), " is cut short: its ", length_,
                            " bytes are not the fifty or more whole slots that the game writes"));
    }
}

std::vector<BuildingPtr> BuildingStateFile::ReadAll() const {
    std::vector<BuildingPtr> buildings;
    for (size_t slot = 0; slot < records_; ++slot) {
        if (std::ranges::binary_search(leftOut_, slot)) continue;
        BuildingPtr building = ByteArrayToBuilding(image_, slot * nLength);
        if (!building) break;
        buildings.push_back(std::move(building));
    }
    return buildings;
}

bool BuildingStateFile::WriteAll(const std::vector<BuildingPtr>& buildings) {
    // Fifty empty slots follow the last record, so the list has its end mark and room to grow:
    // three buildings give 53 slots, or 3551 bytes.
    Bytes image(buildings.size() * nLength + kGrowth, 0);
    for (size_t slot = 0; slot < buildings.size(); ++slot) {
        std::ranges::copy(BuildingToByteArray(*buildings[slot]), image.begin() + slot * nLength);
    }
    // The file is replaced whole, which leaves nothing behind of a longer one that it held before.
    stream_.close();
    const bool isWritten = ReplaceFile(path_, image);
    // Opened again even if the replacement failed, so that a later change still has a stream to
    // write to.
    stream_.open(path_, std::ios::in | std::ios::out | std::ios::binary);
    // On failure the members keep their old values, so leftOut_ and isCutShort_ make the next
    // change try the rewrite again.
    if (!isWritten) return false;
    image_ = std::move(image);
    records_ = buildings.size();
    leftOut_.clear();
    isCutShort_ = false;
    return true;
}

// Makes a place in ReadAll equal to a slot in the file. If slot 1 of four was left out, the second
// building kept lies in slot 2 before this call and in slot 1 after it.
bool BuildingStateFile::WriteKeptRecords() {
    if (leftOut_.empty() && !isCutShort_) return true;
    return WriteAll(ReadAll());
}

void BuildingStateFile::Write(size_t slot, const BuildingInstance& building) {
    if (!WriteKeptRecords()) return;
    Store(slot, building);
    Flush(slot * nLength, nLength);
}

void BuildingStateFile::PatchRestBlocks(size_t slot, int value) {
    // The bound is tested second on purpose, as the rewrite may lower records_.
    if (!WriteKeptRecords() || slot >= records_) return;
    // For slot 2 this is 2 * 67 + 53 = 187, and just the two bytes there are written.
    const size_t offset = slot * nLength + kRestBlocksAt;
    StoreNumber<int16_t>(image_, offset, value);
    Flush(offset, sizeof(int16_t));
}

void BuildingStateFile::Erase(size_t slot) {
    if (!WriteKeptRecords() || slot >= records_) return;
    const size_t start = slot * nLength;
    // Closes the gap and returns where the moved records end. When the last record is erased
    // nothing moves, and the fill below clears its slot.
    const auto end = std::shift_left(image_.begin() + start, image_.begin() + records_ * nLength, nLength);
    std::fill(end, image_.end(), 0);
    --records_;
    // The slot that the last record has left is cleared on disk, and so is the one after it.
    Flush(start, std::min((records_ + 2) * nLength, image_.size()) - start);
}

Bytes BuildingStateFile::BuildingToByteArray(const BuildingInstance& building) {
    Bytes record(nLength);
    // A longer name is stored with its first 49 bytes only, so it reads back shortened.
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

// The bytes must reach a whole slot beyond the offset, as the fields are read up to the end of To.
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

// Changes memory only; Flush has to follow. Slot 50 needs 3417 bytes, so an image of 3350 grows to
// 6700 first.
void BuildingStateFile::Store(size_t slot, const BuildingInstance& building) {
    while (image_.size() < (slot + 1) * nLength) image_.resize(image_.size() + kGrowth);
    std::ranges::copy(BuildingToByteArray(building), image_.begin() + slot * nLength);
    records_ = std::max(records_, slot + 1);
}

bool BuildingStateFile::Flush(size_t offset, size_t length) {
    // A failed write leaves its error flags on the stream, and without this each later write would
    // fail as well.
    stream_.clear();
    stream_.seekp(offset);
    stream_.write(ByteView(image_).Chars().data() + offset, length);
    // The flushed stream tests false if the seek, the write or the flush went wrong, so one test
    // covers all three.
    if (stream_.flush()) return true;
    Log::Error("Cannot write " + path_.string());
    return false;
}
