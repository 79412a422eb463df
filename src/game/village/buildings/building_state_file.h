// The file in which a world keeps its buildings: slots of 67 bytes, filled from the first without gaps. It is held in
// memory and patched in place, so that a tap which builds one block writes two bytes.
//
//     0  length of the name; 0 ends the list     52  Free
//     1  the name, at most 49 bytes              53  RestBlocks
//    50  Rotation                                55  From, and at 61 To, as x, y and z
//
// Numbers but the length and Free have 16 bits, and are signed and little-endian.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "game/village/buildings/building_instance.h"

class BuildingStateFile {
public:
    static constexpr size_t nLength = 67;

    // Why a record cannot stand in the world, or nothing when it can.
    using RecordCheck = std::function<std::optional<std::string>(const BuildingInstance&)>;

    // Creates it if need be. A record that is damaged, cut short or refused by the check is left out with a line in the
    // log. It stays in the file until the first change, which writes the file anew with the records that were kept.
    explicit BuildingStateFile(std::filesystem::path path, const RecordCheck& check = {});

    // The records kept, in their order; a record's place in this list is the slot that the changes below take.
    std::vector<BuildingPtr> ReadAll() const;
    // False when it could not be written.
    bool WriteAll(const std::vector<BuildingPtr>& buildings);
    void Write(size_t slot, const BuildingInstance& building);

    // These two leave a slot alone that holds no record yet.
    void PatchRestBlocks(size_t slot, int value);
    // The later records move up.
    void Erase(size_t slot);

    static Bytes BuildingToByteArray(const BuildingInstance& building);
    // Null for an empty slot, and for one whose name cannot fit.
    static BuildingPtr ByteArrayToBuilding(ByteView bytes, size_t offset);

private:
    // Up to the slot that ends the list: what lies beyond it is never read, and is not held. True when the last record
    // is cut short.
    bool ReadList();
    void LeaveOut(const RecordCheck& check, bool isLastRecordCut);
    // Before the first change, when something was left out or the file is cut short. False when that write failed,
    // and the change is not made in the file.
    bool WriteKeptRecords();
    void Store(size_t slot, const BuildingInstance& building);
    bool Flush(size_t offset, size_t length);

    std::filesystem::path path_;
    std::fstream stream_;
    Bytes image_;  // may reach beyond the end of the file
    size_t records_ = 0;
    std::vector<size_t> leftOut_;  // slots, in order
    bool isCutShort_ = false;
    uintmax_t length_ = 0;  // of the file, as it was read
};
