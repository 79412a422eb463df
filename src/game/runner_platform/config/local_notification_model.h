// A reminder that the device is to show at a time of day, some days from now.
#pragma once

#include <string>

class FieldMapper;

namespace runner {

struct LocalNotificationModel {
    std::string Id;
    // Keys of the language table, until the notification has been scheduled; then the texts themselves.
    std::string Title;
    std::string BodyMessage;
    int NumberOfDaysBeforeNotif = 0;
    std::string timeOfNotification;  // "9:5" for 09:05

    // Negative once the moment has passed. Throws for a malformed time of day.
    int GetSecondsBeforeNotif() const;

    void MapFields(FieldMapper& field);
};

}  // namespace runner
