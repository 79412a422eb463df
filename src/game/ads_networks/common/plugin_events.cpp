/*
 * Keeps the subscribers for each pair of format and event, and carries notices from the posting
 * thread through the ads queue to their handlers. Post tests only whether the key is there. Raise
 * looks it up again when the queue runs, since the last subscriber may have left in between.
 */
#include "game/ads_networks/common/plugin_events.h"

#include "game/ads/ads_process_cb.h"

void PluginEvents::Add(const Owner& owner, PluginFormat format, PluginEvent event, Handler handler) {
    std::lock_guard lock(lock_);
    events_[{format, event}].Add(owner, std::move(handler));
}

void PluginEvents::Remove(const Owner& owner) {
    std::lock_guard lock(lock_);
    for (auto& [key, event] : events_) event.Remove(owner);
    // Post takes a key's presence as proof of a subscriber, so an emptied event must go.
    std::erase_if(events_, [](const auto& entry) { return !entry.second.HasSubscribers(); });
}

void PluginEvents::Post(PluginFormat format, PluginEvent event, AdNotice notice) {
    const Key key(format, event);
    std::lock_guard lock(lock_);
    if (!events_.contains(key)) return;
    // Not through Instance(), which would throw on the plugin's thread while the game shuts down.
    AdsProcessCB::Queue().Enqueue([this, key, notice = std::move(notice)] { Raise(key, notice); });
}

void PluginEvents::Raise(Key key, const AdNotice& notice) const {
    if (const auto found = events_.find(key); found != events_.end()) found->second.Raise(notice);
}
