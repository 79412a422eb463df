// Whether this build runs under the address or thread sanitizer, which slow the game down many times over. Tests that
// sweep thousands of simulated runs skip there: the runs' code is exercised by smaller tests of the same build.
#pragma once

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BRICKMOOR_UNDER_SANITIZERS 1
#endif
#endif

inline constexpr bool kUnderSanitizers =
#ifdef BRICKMOOR_UNDER_SANITIZERS
    true;
#else
    false;
#endif
