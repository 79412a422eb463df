/*
 * Holds actions back until a later frame and runs them from Step. Send goes through the same
 * queue, while SendNow logs and delivers at once.
 */
#include "desktop/core/context.h"

#include "base/fault.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

namespace desktop {

void Context::Later(Action action, float delay) {
    pending_.push_back({Time::FrameNumber(), Time::UnscaledNow() + delay, std::move(action)});
}

void Context::Send(std::string_view objectName, std::string_view method, std::string text) {
    Later([this, objectName = std::string(objectName), method = std::string(method), text = std::move(text)] {
        SendNow(objectName, method, text);
    });
}

void Context::SendNow(std::string_view objectName, std::string_view method, const std::string& text) {
    calls.Add(objectName, method, {text});
    Scene::Send(objectName, method, text);
}

void Context::Step() {
    std::vector<Action> due;
    for (Pending& each : std::exchange(pending_, {})) {
        // Even without a delay, an action asked for in frame 10 waits for a Step in frame 11 or
        // later.
        if (each.askedInFrame < Time::FrameNumber() && each.dueTime <= Time::UnscaledNow()) {
            due.push_back(std::move(each.action));
        } else {
            pending_.push_back(std::move(each));
        }
    }
    // Actions run once the sorting is over, so one that calls Later adds to pending_ without
    // disturbing a loop. They run in the order asked, not by due time.
    for (const Action& action : due) Guard("an answer from the phone's services", action);
    eachFrame.Raise();
}

}  // namespace desktop
