// The banner slot: finds a network to fill it, tries again while none has, and lends it to the collapsible kinds.
#pragma once

#include <cstdint>
#include <string>

#include "game/ads/ads_helper.h"
#include "game/ads/manager/step_walks.h"

struct BannerLayout;

class AdsHelper::Banners {
public:
    explicit Banners(AdsHelper& ads) : ads_(ads) {}

    void Show(BannerRequest request);
    void Load(const BannerRequest& request);
    void Hide(bool isOnlyBn);
    bool ShowCollapsible(BannerRequest request);
    void LoadCollapsible(Name placement, int dfFlagShow, int lvShow);
    // The networks are ready.
    void ReplayWaiting();

    void NoteLoad(bool succeeded);
    void StepBackAfterCollapsible();

private:
    enum class LoadStatus { Neutral, Loaded, Failed };

    void HideBackdrop();
    bool MayCollapse(const BannerRequest& request);
    bool ShowNativeCollapsible(const BannerRequest& request);
    void Remember(const BannerRequest& request);
    BannerLayout Layout(int maxH) const;

    void BeginWalk();
    AdsBase* NextNetwork(Rotation* turn);
    void showBNCircle(Name placement, int maxH);
    void loadBnCircle(Name placement);

    Routine Reload();
    void ReviewLoadStatus();

    bool IsCollapsibleDue(AdCfPlacement& rule, int level);
    void AskForCollapsible(const BannerRequest& request, AdCfPlacement& rule);
    void FallBack(BannerRequest request);

    AdsHelper& ads_;
    StepCursor cursor_;  // shared by shows and loads
    bool isWaitShowBanner = false;
    int bnNmFlagCl = 0;
    bool isPreBannerWhenCloseNtCl = false;

    bool isCallReloadBanner = false;
    LoadStatus statusLoadBanner = LoadStatus::Neutral;
    bool isLoadBannerok = false;  // in this run
    int64_t tbnLoadOk = 0, tbnLoadFail = 0;

    bool bnIsCl = false;  // the collapsible banner is the one wanted
    bool isWaitShowCollapseBanner = false;
    AD_BANNER_POS bnCollapsePos = AD_BANNER_POS::TOP;
    int bnClWidth = 0;
    int deltaloverCountCl = 100;  // requests since the last one shown; high, so that the first passes
};
