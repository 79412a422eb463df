/*
 * Keeps scheduled notifications in one list and shows those that are due as toasts, at most one a
 * frame and none while a toast is up. One-off entries leave the list when shown, and daily ones
 * move on to their next day. Due times are in UTC.
 */
#include "desktop/device/notifications.h"

#include <algorithm>

#include "base/clock.h"
#include "base/json.h"
#include "desktop/views/toast.h"

namespace desktop {
namespace {

// Due at 08:00 and now 10:00 the same day: no full day has passed, so one is added, giving 08:00
// tomorrow. A due time equal to now also moves on.
DateTime NextDayAfter(DateTime now, DateTime due) { return due > now ? due : due.AddDays((now - due).Days() + 1); }

}  // namespace

Notifications::Notifications(Context& context) : context_(context) {
    context_.eachFrame.Add(this, &Notifications::ShowNextDue);
}

int Notifications::Schedule(std::string title, std::string message, int delaySeconds) {
    pending_.push_back({nextId_, Clock::UtcNow().AddSeconds(delaySeconds), std::move(title), std::move(message)});
    return nextId_++;
}

void Notifications::SetDaily(std::string_view list) {
    // A new list replaces the daily entries and leaves the one-off ones; a list that does not
    // parse just clears them.
    std::erase_if(pending_, [](const Notification& each) { return each.daily; });
    const Json entries = Json::TryParse(list).value_or(nullptr);
    for (const Json& entry : entries.Items()) {
        const DateTime today = Clock::Today().AddHours(entry["hour"].IntOr(0)).AddMinutes(entry["minus"].IntOr(0));
        pending_.push_back({.id = entry["id"].IntOr(0),
                            .due = NextDayAfter(Clock::UtcNow(), today.ToUtc()),
                            .title = entry["titleNoti"].TextOr(),
                            .message = entry["msgNoti"].TextOr(),
                            .daily = true});
    }
}

void Notifications::Cancel(std::string_view ids) {
    // Both separators work, so "3;4,5" cancels three ids.
    for (const std::string& id : SplitNonEmpty(ReplaceAll(ids, ";", ","), ',')) {
        std::erase_if(pending_, [&](const Notification& each) { return each.id == TryParseInt(id); });
    }
}

void Notifications::ShowNextDue() {
    if (pending_.empty() || Toast::IsShowing()) return;
    const DateTime now = Clock::UtcNow();
    // Takes the first due entry in list order, not the earliest; the others wait for a later
    // frame.
    const auto due = std::find_if(pending_.begin(), pending_.end(), [&](const auto& each) { return each.due <= now; });
    if (due == pending_.end()) return;

    context_.calls.Add("device", "notification", {due->title, due->message});
    Toast::Show(due->title, due->message);
    if (due->daily) {
        due->due = NextDayAfter(now, due->due);
    } else {
        pending_.erase(due);
    }
}

}  // namespace desktop
