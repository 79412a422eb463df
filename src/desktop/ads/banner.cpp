/*
 * Brings an ad and a place together: FinishLoad and Show each store one and call Draw if the other
 * is there. Draw replaces the view, and Hide removes it and forgets the place. Their events go
 * through Report, which posts them for later with a copy of the listener, as ad_ may have changed
 * by then.
 */
#include "desktop/ads/banner.h"

#include "desktop/ads/test_product.h"

namespace desktop {

void Banner::Load(AdListener listener) {
    context_.Later(Bind(this, [this, listener = std::move(listener)] { FinishLoad(listener); }));
}

void Banner::FinishLoad(const AdListener& listener) {
    if (!context_.switches.Fills(network_)) return listener(AdEvent::LoadFailed);
    ad_ = Ad{&TestProduct::InTurn(context_.adsServed++), listener};
    if (place_) Draw();
    // Last, because the game may release the banner when it hears of it.
    listener(AdEvent::Loaded);
}

bool Banner::Show(const BannerPlace& place) {
    // Asking again for the same place does not redraw a banner that is up.
    const bool moved = std::exchange(place_, place) != place;
    if (ad_ && (moved || !view_)) Draw();
    return ad_.has_value();
}

void Banner::Hide() {
    if (view_ && kind_ == Kind::Panel) Report(AdEvent::Dismissed);
    place_.reset();
    Erase();
}

void Banner::Clear() {
    // Comes first, because reporting a panel's dismissal still reads ad_.
    Hide();
    ad_.reset();
}

void Banner::Draw() {
    if (!view_ && kind_ == Kind::Panel) Report(AdEvent::Showed);
    Erase();
    view_ = BannerView::Open(this, *ad_->product, network_.title, *place_);
    view_->clicked = Bind(this, [this] { Report(AdEvent::Clicked); });
    view_->closed = Bind(this, &Banner::Hide);

    // The mark belongs to the ad, so moving or reshowing it counts no second impression, while a
    // newly loaded ad counts again.
    if (std::exchange(ad_->counted, true)) return;
    Report(AdEvent::Impression);
    Report(AdEvent::Paid);
}

void Banner::Erase() {
    if (view_) view_->Close();
}

void Banner::Report(AdEvent event) {
    context_.Later(Bind(this, [listener = ad_->listener, event] { listener(event); }));
}

}  // namespace desktop
