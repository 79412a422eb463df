// One banner of a network. It is on the screen while it is both loaded and asked for, in whichever order those came,
// and it keeps its ad when it is hidden.
#pragma once

#include <optional>

#include "desktop/ads/ad_event.h"
#include "desktop/core/context.h"
#include "desktop/views/banner_view.h"

namespace desktop {

class Banner : public Referable {
public:
    // A panel is a banner with a close button. Only a panel reports Showed and Dismissed, which for the others would
    // mean that they had expanded.
    enum class Kind { Plain, Panel };

    Banner(Context& context, AdNetwork& network, Kind kind = Kind::Plain)
        : context_(context), network_(network), kind_(kind) {}

    // The listener gets the answer, and then the events of that ad. A failed load leaves the earlier ad in place.
    void Load(AdListener listener);
    // Whether there is an ad to show now.
    bool Show(const BannerPlace& place);
    void Hide();
    // Hides it and drops its ad.
    void Clear();

    bool IsAskedFor() const { return place_.has_value(); }

private:
    struct Ad {
        const TestProduct* product;
        AdListener listener;
        bool counted = false;
    };

    void FinishLoad(const AdListener& listener);
    void Draw();
    void Erase();
    void Report(AdEvent event);

    Context& context_;
    AdNetwork& network_;
    const Kind kind_;
    std::optional<Ad> ad_;
    std::optional<BannerPlace> place_;
    Ref<BannerView> view_;
};

}  // namespace desktop
