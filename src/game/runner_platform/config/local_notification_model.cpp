/*
 * Works out how many seconds remain until a reminder is due, and maps its fields to their names in
 * the data.
 */
#include "game/runner_platform/config/local_notification_model.h"

#include "base/clock.h"
#include "base/record.h"

namespace runner {

int LocalNotificationModel::GetSecondsBeforeNotif() const {
    const std::vector<std::string> parts = Split(timeOfNotification, ':');
    const DateTime now = Clock::Now();
    // The days are added first and the time of day is then cut off, so the hours count from
    // midnight. At 20:00, one day and "9:5" give 09:05 tomorrow, 47100 seconds away; zero days
    // give -39300.
    const DateTime day = now.AddDays(NumberOfDaysBeforeNotif).Date();
    const DateTime due = day.AddHours(ParseInt(parts.at(0))).AddMinutes(ParseInt(parts.at(1)));
    return FloorToInt((due - now).TotalSeconds());
}

void LocalNotificationModel::MapFields(FieldMapper& field) {
    field("id", Id);
    field("title", Title);
    field("bodyMessage", BodyMessage);
    field("numberOfDays", NumberOfDaysBeforeNotif);
    field("time", timeOfNotification);
}

}  // namespace runner
