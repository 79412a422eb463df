#include "engine/animation/playback.h"

#include <algorithm>

namespace {

constexpr double kRounding = 1e-6;  // of a pass

}  // namespace

Playback::Playback(Ref<AnimationClip> clip, WrapMode wrap, float startProgress, bool backwards)
    : clip_(std::move(clip)),
      wrap_(wrap),
      backwards_(backwards),
      length_(clip_ ? clip_->Length() : 1),
      time_(length_ * (backwards ? 1 - startProgress : startProgress)) {}

void Playback::SetWrap(WrapMode wrap) {
    if (wrap == wrap_) return;
    time_ = ClipTime();
    wrap_ = wrap;
}

float Playback::Progress() const { return float(backwards_ ? 1 - time_ / length_ : time_ / length_); }

float Playback::ClipTime() const {
    if (wrap_ != WrapMode::Loop) return float(Clamp(time_, 0, length_));
    return float(time_ - std::floor(time_ / length_) * length_);
}

void Playback::Advance(float seconds, float speed, std::vector<ClipEvent>& events) {
    faded_ += seconds;
    const double from = time_;
    time_ += seconds * speed;
    // A pass that ends but for a rounding would count as over, with its last event unsent.
    const double nearestEnd = std::round(time_ / length_) * length_;
    if (std::abs(time_ - nearestEnd) < kRounding * length_) time_ = nearestEnd;
    if (time_ == from) return;
    if (clip_ && !clip_->Data().events.empty()) CollectEvents(from, time_, events);
    fresh_ = false;
}

void Playback::CollectEvents(double from, double to, std::vector<ClipEvent>& events) const {
    // Seen from the side of the movement, so that one rule serves both directions.
    const int direction = to > from ? 1 : -1;
    auto ahead = [&](double time) { return direction > 0 ? time : length_ - time; };
    const double start = ahead(from);
    const double end = ahead(to);
    // A starting point that was meant to lie on an event may miss it by a rounding.
    const double earliest = fresh_ ? start - kRounding * length_ : start;

    const std::vector<ClipEvent>& all = clip_->Data().events;
    const bool loops = wrap_ == WrapMode::Loop;
    const int lastPass = loops ? FloorToInt(end / length_) : 0;
    for (int pass = loops ? FloorToInt(start / length_) : 0; pass <= lastPass; ++pass) {
        for (size_t i = 0; i < all.size(); ++i) {
            const ClipEvent& event = all[direction > 0 ? i : all.size() - 1 - i];
            const double moment = double(pass) * length_ + ahead(event.time);
            if (moment > earliest && moment <= end) events.push_back(event);
        }
    }
}

void DropHidden(PlaybackPile& pile) {
    const auto solid =
        std::find_if(pile.rbegin(), pile.rend(), [](const Playback& each) { return each.Weight() >= 1; });
    if (solid != pile.rend()) pile.erase(pile.begin(), std::prev(solid.base()));
}
