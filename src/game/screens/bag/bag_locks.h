// The entries of the bag that stay locked until some rewarded ads have been watched. They are stored as
// "entry,count;entry,count", and seeded once from the resource "Default_status_block".
#pragma once

#include <string>

#include "base/ordered_map.h"

class BagLocks {
public:
    // Throws FormatError for a count that is not in 0..255.
    static BagLocks Load();

    // 0 for an entry that is open.
    int AdsNeeded(const std::string& entry) const;
    // Does nothing for an entry that is open. A count of 0 opens it for good.
    void Change(const std::string& entry, int count);

private:
    OrderedMap<std::string, int> locks_;
};
