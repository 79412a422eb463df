// The phone's back key, struck over two frames as a player does it.
#pragma once

#include <functional>

#include "engine/input/input_feed.h"

inline void StrikeBackKey(const std::function<void()>& step) {
    InputFeed::KeyDown(Key::Escape);
    step();
    InputFeed::KeyUp(Key::Escape);
    step();
}
