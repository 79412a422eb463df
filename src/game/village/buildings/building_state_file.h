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
#include <vector>

#include "base/bytes.h"
#include "game/village/buildings/building_instance.h"

class BuildingStateFile {
public:
    static constexpr size_t nLength = 67;

    // Creates it if need be. When it is cut short or damaged, the log says so and it is written back with the records
    // that read whole.
    explicit BuildingStateFile(std::filesystem::path path);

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
    // A file cut short, or with a slot that holds no sound record, keeps the records that read whole.
    void KeepWholeRecords();
    void Store(size_t slot, const BuildingInstance& building);
    bool Flush(size_t offset, size_t length);

    std::filesystem::path path_;
    std::fstream stream_;
    Bytes image_;  // may reach beyond the end of the file
    size_t records_ = 0;
};
