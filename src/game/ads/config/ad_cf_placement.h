// The show rule of one placement name, with its counters for this run.
#pragma once

#include <cstdint>

struct AdCfPlacement {
    int flagShow = 2;  // may show when above 0
    int lvStart = -1;
    int maxShow = 100;       // at one level
    int delTime = 5;         // least seconds between shows
    int numOver = 1;         // stored, but read by no rule
    int apply_interval = 0;  // 1: the configured level intervals apply as well
    int typeAd = 0;

    int64_t timeShow = 0;  // seconds since the epoch
    int lv4countShow = -1;
    int countshow = 0;
};
