// The app-open ad that the phone's side runs by itself, and its prompt to the game when the player comes back.
#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "desktop/ads/ad_event.h"
#include "desktop/core/context.h"

namespace desktop {

class AppOpenAd {
public:
    struct Rules {
        int fromLaunch = 0;  // below 1 means never
        int gapSeconds = 0;
        std::string adId;
    };

    Rules rules;
    bool allowed = true;
    bool adsRemoved = false;

    AppOpenAd(Context& context, int launch) : context_(context), launch_(launch) {}

    bool IsReady() const;
    void Show(bool isFirst);
    // Asks the game to show an ad of its choice, if one is due.
    void PromptAfterResume();

private:
    bool IsDue() const;
    bool GapHasPassed(std::optional<DateTime> since) const;
    void Report(AdEvent event, bool isFirst);
    void Send(std::string_view method, std::string text);

    Context& context_;
    const int launch_;
    // Apart, because the game may answer a prompt by asking for this very ad.
    std::optional<DateTime> lastPrompt_, lastShow_;
};

}  // namespace desktop
