// The schedule of local notifications, as packaged in JSON.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

class FieldMapper;

struct NotiData {
    int id = 0;
    int hour = 0;
    int minus = 0;  // the minute
    std::string repeat;
    std::string titleNoti;
    std::string msgNoti;

    void MapFields(FieldMapper& field);
};

struct NotifyObject {
    int ver = 0;
    std::vector<NotiData> data;

    void MapFields(FieldMapper& field);

    // The entries as a JSON array, or the empty text when there are none.
    std::string data2String() const;
    // The first entry for each time of day, under "hh:mm".
    OrderedMap<std::string, NotiData> getGroupNoti() const;
};
