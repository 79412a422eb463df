/*
 * Serves native ads, whose texts and pictures the game lays out in a view of its own. A Loader
 * answers each Load later with a new Ad or an error. Registering a view puts a ViewWatcher on it,
 * which tells the Ad when it is seen or tapped. The Ad then raises paid on itself, but impression
 * and clicked on its Loader. The watcher shares ownership of the Ad, and the Ad that of the
 * Loader, so both last as long as the watcher holds them.
 */
#include "desktop/ads/local_native_ads.h"

#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "desktop/ads/ad_event.h"
#include "desktop/ads/test_product.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/element.h"
#include "engine/ui/pointer.h"

namespace desktop {
namespace {

// Real micros, unlike the plugins' unit: 0.002 dollars is 2000 here and 2000000 there.
constexpr double kMicrosPerUsd = 1e6;
// A finger that moved further than this many pixels was dragging.
constexpr float kTapSlack = 20;

class Loader : public platform::NativeAdLoader, public std::enable_shared_from_this<Loader> {
public:
    Context& context;

    Loader(Context& context, std::string_view adUnitId) : context(context), adUnitId_(adUnitId) {}

    void Load() override;
    void Record(std::string_view name) { context.calls.Add(context.switches.native.id, name, {adUnitId_}); }

private:
    const std::string adUnitId_;
};

class Ad : public platform::NativeAd, public std::enable_shared_from_this<Ad> {
public:
    Ad(std::shared_ptr<Loader> loader, const TestProduct& product) : loader_(std::move(loader)) {
        choicesLogo = Resources::Load<Texture>("desktop/ads/choices");
        icon = Resources::Load<Texture>(product.Picture("_icon"));
        images = {Resources::Load<Texture>(product.Picture("_scene"))};
        headline = product.name;
        body = fmt::format("Test ad, {}. {}", loader_->context.switches.native.title, product.description);
        callToAction = product.callToAction;
        advertiser = product.maker;
        store = "Test store";
        price = product.price;
        starRating = product.rating;
    }

    bool RegisterView(Object& view) override;

    // Only sets a mark, which Report reads when its task runs, so events already posted are
    // dropped too.
    void Destroy() override {
        loader_->Record("Destroy");
        destroyed_ = true;
    }

    void NoteSeen() {
        // The watcher calls this every frame. Marking the ad now, and not in the posted task,
        // keeps the frames in between from posting it again.
        if (std::exchange(counted_, true)) return;
        Report([this] {
            loader_->Record("impression");
            loader_->impression.Raise();
            loader_->Record("paid");
            const double usd = loader_->context.switches.native.usdPerImpression;
            paid.Raise({std::llround(usd * kMicrosPerUsd), "USD", kExactPrecision});
        });
    }

    void NoteClicked() {
        Report([this] {
            loader_->Record("clicked");
            loader_->clicked.Raise();
        });
    }

private:
    // The callers' lambdas hold a bare this, which stays valid because the task holds self.
    void Report(Action raise) {
        loader_->context.Later([self = shared_from_this(), raise = std::move(raise)] {
            if (!self->destroyed_) raise();
        });
    }

    const std::shared_ptr<Loader> loader_;
    bool counted_ = false;
    bool destroyed_ = false;
};

// Sits on a registered view, and so runs only while that shows. A click is a tap that a person made on the view
// itself: it lay on top where the finger landed and where it lifted. A popup's close button over the view, which takes
// the popup away on the lift, does not click what it uncovers.
class ViewWatcher : public Component {
public:
    std::shared_ptr<Ad> ad;

private:
    std::vector<int> landedOnView_;  // fingers, by id

    void EachFrame() override {
        ad->NoteSeen();
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == Touch::Phase::Began) {
                // An id may still be listed if its finger lifted while the view was hidden and
                // this did not run. Left in, it would count for the new touch.
                std::erase(landedOnView_, touch.id);
                if (IsTopmostAt(touch.startPosition)) landedOnView_.push_back(touch.id);
            }
            if (touch.IsDown()) continue;
            // A finger that is no longer down leaves the list whether or not it made a tap.
            const bool landedOnView = std::erase(landedOnView_, touch.id) > 0;
            // Moving by 12 and 16 pixels is a distance of 20 and still a tap; 15 and 20 make 25, a
            // drag.
            const bool isTap =
                touch.phase == Touch::Phase::Ended && glm::distance(touch.startPosition, touch.position) <= kTapSlack;
            if (isTap && landedOnView && IsTopmostAt(touch.position)) ad->NoteClicked();
        }
    }

    // The topmost object may be a child of the view, so being within it is enough, but the point
    // must also lie in the view's collider.
    bool IsTopmostAt(Vec2 screenPoint) const {
        const Ref<Object> top = ui::TopHit(screenPoint);
        return top && top->IsWithin(object) && ColliderCovers(screenPoint);
    }

    bool ColliderCovers(Vec2 screenPoint) const {
        const Ref<BoxCollider> box = object.Get<BoxCollider>();
        const ui::Element* element = ui::Element::Find(object);
        if (!box || !box->IsEnabled() || !element) return false;
        const std::optional<Vec2> point = element->ScreenToLocal(screenPoint);
        // Compares the distance from the centre with half the size on each axis, edges included: a
        // box 200 wide and centred on 0 covers -100 to 100.
        return point && glm::all(glm::lessThanEqual(glm::abs(*point - Vec2(box->Center())), Vec2(box->Size()) / 2.0f));
    }
};

bool Ad::RegisterView(Object& view) {
    loader_->Record("RegisterView");
    // Taps count only inside a collider, so a view without one is refused before a watcher is
    // added.
    if (!view.Get<BoxCollider>()) return false;
    // Registering another ad on the same view replaces the ad in the existing watcher, so one tap
    // is not counted for both.
    view.GetOrAdd<ViewWatcher>().ad = shared_from_this();
    return true;
}

void Loader::Load() {
    Record("Load");
    // Holding self keeps the loader alive until it has answered, even if the game has dropped it.
    context.Later([this, self = shared_from_this()] {
        const bool filled = context.switches.Fills(context.switches.native);
        Record(filled ? "loaded" : "failedToLoad");
        if (!filled) return failedToLoad.Raise(kNoFillError);
        loaded.Raise(std::make_shared<Ad>(self, TestProduct::InTurn(context.adsServed++)));
    });
}

}  // namespace

std::shared_ptr<platform::NativeAdLoader> LocalNativeAds::NewLoader(std::string_view adUnitId) {
    return std::make_shared<Loader>(context_, adUnitId);
}

}  // namespace desktop
