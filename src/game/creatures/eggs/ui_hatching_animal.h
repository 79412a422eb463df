// The popups about an egg: how long it has to go, and the way to the animal once it has hatched.
#pragma once

#include "engine/ui/fwd.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/startup/pages/base_popup.h"

class Egg;

class UIHatchingAnimal : public SingletonPopup<UIHatchingAnimal> {
public:
    // Set by the template.
    Ref<ui::Text> timeTxt;
    Ref<ui::Text> tile;  // the egg's name
    Ref<AtlasImage> eggIcon;
    Ref<ui::ButtonWidget> gotoButton;
    Ref<ui::ButtonWidget> downHour;
    Ref<ui::ModelView> models;

    // With `isGoto`, the egg has just hatched into `target`.
    void SetupData(Egg& item, Ref<Object> target, bool isGoto);
    void WatchAdsDownTime();
    void OnGotoAnimal();

private:
    void SetupUI() override;
    void AtDisable() override;
    void ShowCountdown();

    // The first popup of a new player's first launch takes twice the hours off.
    static inline bool isCheckFirst_ = true;

    Ref<Egg> eegItem_;
    Ref<Object> go_;
    Vec3 cachePoint_;
    int timeDown_ = 0;  // hours, for each ad
};

// Follows the interstitial that the first of those popups may close with.
class UIHatchingEggFull : public SingletonPopup<UIHatchingEggFull> {
public:
    Ref<ui::ButtonWidget> gotoButton;  // set by the template

    void SetupData(const Egg& item, Ref<Object> target);
    void SetupData(Vec3 nest, Ref<Object> target);  // `nest`: where the egg lay
    void OnGotoAnimal();

private:
    void SetupUI() override;

    Ref<Object> go_;
    Vec3 cachePoint_;
};
