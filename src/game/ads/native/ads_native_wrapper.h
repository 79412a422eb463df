// A slot for a native ad that looks after itself. It asks for an ad when it appears, promotes one of the maker's games
// until there is one, and refreshes its content. Of the slots on screen, only the topmost layer takes clicks.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "game/ads/ad_state.h"

class AdsNativeObject;
class Texture;
struct AdECPMs;
struct PromoGameOb;
namespace platform {
class NativeAd;
}

enum class E_PlacementNative {
    nt_default,
    nt_choise_langage,
    nt_splash,
    nt_main,
    nt_shop,
    nt_loading,
    nt_win,
    nt_lose,
    nt_setting,
    nt_profile,
    nt_other1,
    nt_other2,
    nt_other3,
};

enum class MyAdNativeOrient { Vertical, Horizontal };

class AdsNativeWrapper : public Component {
public:
    // ---- Set by the template. Times are in seconds.

    E_PlacementNative placement = E_PlacementNative::nt_default;
    int defaultShow = 1;  // the flag of the placement's rule, when there is none yet
    MyAdNativeOrient AdOrientation = MyAdNativeOrient::Horizontal;
    int layerObject = -1;  // slots with one positive id share a layer
    int timeRefresh = 45;
    int timeRefreshWhenEnable = 60;  // an older ad is replaced when the slot reappears
    int timeDelayShow = 0;
    bool stillShowWhenRmAd = true;
    Ref<AdsNativeObject> adNativeObject;

    void getAd();
    void showAds();
    // Each slot on screen shows or hides itself again, as after ads were bought away.
    static void showAdsOnScreen();
    // Loads straight from the network, without the ad manager's pool and rules.
    void loadAd();

private:
    void AtCreation() override;
    void AtStart() override;
    void AtEnable() override;
    void EachFrame() override;
    void AtDisable() override;
    void AtDestruction() override;

    std::string PlacementName() const;
    bool IsBanned() const;
    bool IsBoughtAway() const;
    bool IsOlderThan(int seconds) const;
    void Begin();
    void OnAdAnswer(AD_State state);

    void getPromo();
    void loadAndShowPromo();
    void OnPromoPicture(const Ref<Texture>& picture);
    void pushPromoGame(const Ref<Texture>& icon, const Ref<Texture>& picture);

    void tryLoadNative(size_t idx);
    void OnDirectAd(const std::string& adUnitId, const std::shared_ptr<platform::NativeAd>& ad);

    bool isStart = false;
    bool isLoaed = false;       // a network's ad is shown
    bool isShowZiVozu = false;  // a promoted game is shown
    int64_t tLoadAd = 0;        // ms
    float tCount4CheckRefresh = 0;
    std::shared_ptr<PromoGameOb> ziVozuPromo;

    bool isLoading = false;
    std::shared_ptr<AdECPMs> adEcmpLoad;
};
