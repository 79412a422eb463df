// Everything that a test can change about the stand-ins. As they start out, everything works.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct AdNetwork {
    static constexpr int kAllLoads = -1;

    std::string_view id;     // in scripts and in the call log
    std::string_view title;  // on its ads

    int failingLoads = 0;  // how many of the next loads find no ad
    bool failsShows = false;
    bool skipsRewards = false;  // as if the player had left the video early
    double usdPerImpression = 0.002;
};

enum class ConsentAnswer { AskThePlayer, Accept, Decline, Silent };

struct Switches {
    AdNetwork admob{"admob", "AdMob"};
    AdNetwork admobLow{"admob-low", "AdMob (low floor)"};
    AdNetwork meta{"meta", "Meta"};
    AdNetwork max{"max", "MAX"};
    AdNetwork myTarget{"mytarget", "myTarget"};
    AdNetwork yandex{"yandex", "Yandex"};
    AdNetwork levelPlay{"levelplay", "LevelPlay"};
    AdNetwork native{"native", "AdMob"};

    bool offline = false;
    bool storeDown = false;
    bool backendDown = false;
    bool levelPlayDown = false;
    bool attributionDown = false;
    bool villageDown = false;

    bool storeDeclinesNext = false;
    std::optional<std::string> catalogue;  // in place of the packaged one
    ConsentAnswer consent = ConsentAnswer::AskThePlayer;
    std::string conversionData = R"({"media_source":"Organic"})";

    std::array<AdNetwork*, 8> Networks() {
        return {&admob, &admobLow, &meta, &max, &myTarget, &yandex, &levelPlay, &native};
    }

    // Counts a load of that network, and tells whether it finds an ad.
    bool Fills(AdNetwork& network) {
        if (offline) return false;
        if (network.failingLoads == 0) return true;
        if (network.failingLoads != AdNetwork::kAllLoads) --network.failingLoads;
        return false;
    }
};

}  // namespace desktop
