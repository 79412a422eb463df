/*
 * Maps the notification schedule to and from JSON and groups its entries by time of day.
 */
#include "game/ads/config/notify_object.h"

#include "base/record.h"

void NotiData::MapFields(FieldMapper& field) {
    field("id", id);
    field("hour", hour);
    field("minus", minus);
    field("repeat", repeat);
    field("titleNoti", titleNoti);
    field("msgNoti", msgNoti);
}

void NotifyObject::MapFields(FieldMapper& field) {
    field("ver", ver);
    field("data", data);
}

std::string NotifyObject::data2String() const { return data.empty() ? "" : ToJson(data); }

OrderedMap<std::string, NotiData> NotifyObject::getGroupNoti() const {
    OrderedMap<std::string, NotiData> byTime;
    // Hour 8 and minute 5 give "08:05"; try_emplace ignores a second entry with that key.
    for (const NotiData& entry : data) byTime.try_emplace(Format("{0:d2}:{1:d2}", entry.hour, entry.minus), entry);
    return byTime;
}
