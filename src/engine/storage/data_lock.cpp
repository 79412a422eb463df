#include "engine/storage/data_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

// The folder itself is locked, so there is no lock file to go stale. A folder that cannot be locked at all is no reason
// to keep the player out.
DataLock::DataLock(const std::filesystem::path& folder)
    : descriptor_(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      heldByAnother_(descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {}

DataLock::~DataLock() {
    if (descriptor_ >= 0) close(descriptor_);
}
