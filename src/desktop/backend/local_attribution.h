// Attribution without a server: every install is organic, and events go to the analytics log.
#pragma once

#include "desktop/backend/analytics_log.h"
#include "desktop/core/context.h"
#include "platform/attribution.h"

namespace desktop {

// Holds the context and the analytics log by reference, so both must outlive it. The constructor
// takes no listener: the game's first comes in with Initialize, which is separate from Start.
class LocalAttribution : public platform::Attribution {
public:
    using TextPairs = platform::TextPairs;

    LocalAttribution(Context& context, AnalyticsLog& analytics) : context_(context), analytics_(analytics) {}

    void SetHost(std::string_view host) override;
    void SetDebug(bool debug) override;
    void Initialize(std::string_view developerKey, std::string_view appId,
                    platform::ConversionListener listener) override;
    void Start() override;

    void SendEvent(std::string_view name, const TextPairs& params) override;
    void LogAdRevenue(const platform::AdRevenue& revenue) override;
    // Opens nothing: the game opens the link itself.
    void RecordPromotionClick(std::string_view appId, std::string_view campaign, const TextPairs& params) override;
    void RecordPromotionImpression(std::string_view appId, std::string_view campaign, const TextPairs& params) override;

    TextPairs ReadData(std::string_view data) override;

private:
    void AnswerStart();
    // The first parameters are taken by value, so the body can add to them without changing the
    // caller's object; moreParams is only read.
    void Write(std::string_view name, platform::EventParams params, const TextPairs& moreParams);

    Context& context_;
    AnalyticsLog& analytics_;
    // Kept as a member because the listener passed to Initialize has to be at hand for later
    // answers.
    platform::ConversionListener listener_;
};

}  // namespace desktop
