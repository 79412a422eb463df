// Keeps a second copy of the game out of a data folder. The lock ends with the object or the process, however that
// ends.
#pragma once

#include <filesystem>

class DataLock {
public:
    explicit DataLock(const std::filesystem::path& folder);
    DataLock(const DataLock&) = delete;
    DataLock& operator=(const DataLock&) = delete;
    ~DataLock();

    // When true, the caller should say so and exit.
    bool IsHeldByAnother() const { return heldByAnother_; }

private:
    int descriptor_;
    bool heldByAnother_;
};
