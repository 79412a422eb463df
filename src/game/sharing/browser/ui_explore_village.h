// The browser of other players' villages: three categories, each a list that grows by a page as the player scrolls.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/kits/recycling_list.h"
#include "engine/net/http.h"
#include "engine/ui/fwd.h"
#include "game/startup/pages/base_popup.h"

struct ListVisiting;
struct PlayerVisit;

// The numbers are the service's categories.
enum class VisitState { Trending, LikedVillages, TopVillages };

class UIExploreVillage : public SingletonPopup<UIExploreVillage> {
public:
    using Villages = std::vector<std::shared_ptr<const PlayerVisit>>;

    // Set by the template.
    Ref<ui::TabWidget> trending, like, top;
    Ref<ui::ButtonWidget> reConnect;
    Ref<Object> loadingPanel, requestIcon, noInternet;
    Ref<Object> noVillages;  // over an empty list
    Ref<ui::RecyclingList> scrollRect;
    Template villagesInfo;

    // A village is being downloaded for a visit.
    bool isJoinVillages = false;
    HttpCall joinGame;

    void Hide() override;
    void SetLoadingState(bool st) { loadingPanel->SetActive(st); }
    void HideRenderer() { scrollRect->object.SetActive(false); }
    Villages& GetCurrentListVillage() { return lists_[static_cast<int>(visitState)]; }

    void OnClickTrending() { Choose(VisitState::Trending, "click_village_trend"); }
    void OnClickLikeVillages() { Choose(VisitState::LikedVillages, "click_village_like"); }
    void OnClickTopVillages() { Choose(VisitState::TopVillages, "click_village_top"); }

private:
    void SetupUI() override;
    void OnShowFinish() override;

    void Choose(VisitState category, std::string_view event);
    // The first page of the category, and its next one.
    void GetData();
    void RequestData();
    void AskForPage(int page, void (UIExploreVillage::*then)(bool answered));
    void OnFirstPage(bool answered);
    void OnNextPage(bool answered);
    using Page::Refresh;
    void Refresh(bool resetPosition);
    void OnProvideData(Object& trans, int index);
    void OnScrollChange(float value);

    std::array<Villages, 3> lists_;
    VisitState visitState = VisitState::Trending;
    std::optional<VisitState> waitingTab_;  // tapped during a request
    bool isRequest = false;
    bool isEndRequest = true;  // nearing the end asks for a page
    float lastScrollDelta = 0;
};
