// Local notifications. One that falls due while the game runs appears as a toast; none outlives the process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/date_time.h"
#include "desktop/core/context.h"

namespace desktop {

class Notifications : public Referable {
public:
    explicit Notifications(Context& context);

    // Returns the notification's id.
    int Schedule(std::string title, std::string message, int delaySeconds);
    // Replaces the daily ones by a JSON array of {id, hour, minus, titleNoti, msgNoti}, in local time.
    void SetDaily(std::string_view list);
    // The ids are parted by commas or semicolons.
    void Cancel(std::string_view ids);

private:
    struct Notification {
        int id;
        DateTime due;  // UTC
        std::string title;
        std::string message;
        bool daily = false;
    };

    void ShowNextDue();

    Context& context_;
    std::vector<Notification> pending_;
    int nextId_ = 1000;  // clear of the ids in a daily list
};

}  // namespace desktop
