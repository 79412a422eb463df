/*
 * Hands each call to all the animation players found on and beneath the object at creation; a
 * player added later is not driven.
 */
#include "game/creatures/roaming/animation_controller.h"

#include "engine/scene/object.h"

void AnimationController::AtCreation() { animations_ = object.GetAllInChildren<AnimationPlayer>(); }

void AnimationController::SetWrapMode(WrapMode mode) {
    for (const auto& player : animations_) player->SetWrapMode(mode);
}

void AnimationController::CrossFade(std::string_view name, float seconds) {
    for (const auto& player : animations_) player->CrossFade(name, seconds);
}

// A fade of no length, so the clip takes over without blending.
void AnimationController::Play(std::string_view name) { CrossFade(name, 0); }

void AnimationController::Stop(std::string_view name) {
    for (const auto& player : animations_) player->Stop(name);
}

bool AnimationController::IsPlaying(std::string_view name) const {
    // Without players the answer is false.
    return std::ranges::any_of(animations_, [&](const auto& player) { return player->IsPlaying(name); });
}

bool AnimationController::IsPlaying(std::span<const std::string> clips) const {
    // One clip playing on one player is enough; an empty list gives false.
    return std::ranges::any_of(clips, [&](std::string_view clip) { return IsPlaying(clip); });
}
