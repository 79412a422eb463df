/*
 * Keeps one list of the drivers that are switched on and walks it once in each animation phase. A
 * driver joins when it is enabled, but leaves only at the end of a walk that finds it stopped or
 * gone. What is played is up to the subclass, through Advance, LayPose and Reset.
 */
#include "engine/animation/clip_driver.h"

#include "base/fault.h"
#include "engine/scene/frame.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"

namespace {

std::vector<Ref<ClipDriver>> drivers;

const FrameTask kAnimateAll(FramePhase::Animation, ClipDriver::AnimateAll);

}  // namespace

ClipDriver::ClipDriver() : puppet_(object) {}

void ClipDriver::UseClips(std::string folder) { folders_.insert(folders_.begin(), std::move(folder)); }

void ClipDriver::AddClip(const Ref<AnimationClip>& clip, std::string name) {
    clips_[name.empty() ? clip->name : std::move(name)] = clip;
}

Ref<AnimationClip> ClipDriver::FindClip(std::string_view name) const {
    if (const auto known = clips_.find(name); known != clips_.end()) return known->second;
    for (const std::string& folder : folders_) {
        if (auto clip = Resources::Find<AnimationClip>(fmt::format("{}/{}", folder, name))) {
            // Only hits are stored, so a name that was not found is searched for again at the next
            // call.
            return clips_[std::string(name)] = clip;
        }
    }
    return nullptr;
}

void ClipDriver::Rebind() {
    AtDisable();
    puppet_.ForgetPaths();
}

void ClipDriver::AtEnable() {
    // A driver switched off and on again between two walks is still listed; a second entry would
    // animate it twice a frame.
    if (!std::exchange(listed_, true)) drivers.push_back(this);
}

void ClipDriver::AtDisable() {
    Reset();
    puppet_.ReturnToRest();
}

void ClipDriver::ShowPose() {
    puppet_.BeginPose();
    LayPose(puppet_);
    puppet_.WritePose(keepsValues);
}

void ClipDriver::Animate() {
    std::vector<ClipEvent> events;
    Advance((unscaledTime ? Time::UnscaledDelta() : Time::Delta()) * speed, events);
    ShowPose();
    // A handler may destroy this driver, so that is checked before each send.
    for (const ClipEvent& event : events) {
        if (IsAlive()) object.Send(event.method, event.argument);
    }
}

// By index: one that an event switches on joins the end, and is posed before this frame is drawn.
void ClipDriver::AnimateAll() {
    for (size_t i = 0; i < drivers.size(); ++i) {
        ClipDriver* driver = drivers[i].Get();
        if (driver && driver->IsRunning() && !driver->IsIdle()) Guard("an animation", [&] { driver->Animate(); });
    }
    // The assignment in the test also clears listed_ on a driver being dropped, so that AtEnable
    // can add it again.
    std::erase_if(drivers,
                  [](const Ref<ClipDriver>& driver) { return !driver || !(driver->listed_ = driver->IsRunning()); });
}
