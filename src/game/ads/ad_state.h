// How the outcome of an ad request reaches whoever asked for it.
#pragma once

#include <functional>

enum class AD_State {
    AD_NONE,
    AD_LOAD_FAIL,  // also the answer for a format that a network does not serve
    AD_LOAD_OK,
    AD_LOAD_OK_WAIT,
    AD_SHOW_FAIL,
    AD_SHOW,
    AD_SHOW_MISS_CB,  // the network reported no close in time
    AD_REWARD_FAIL,
    AD_REWARD_OK,
    AD_CLOSE,
    AD_LOAD_FROM_EXIST,
    // Of a second ad, which follows the first in the same request.
    AD_SHOW_FAIL2,
    AD_SHOW2,
    AD_CLOSE2,
};

using enum AD_State;

// May be empty. Hand it over through Bind, since an ad can outlast the screen that asked for it.
using AdCallBack = std::function<void(AD_State)>;

// The numbers are those that the plugins take.
enum class AD_BANNER_POS { TOP, BOTTOM, CENTER, TOPDOWN };
