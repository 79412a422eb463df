/*
 * Shows villages by category and fetches them a page at a time. One request runs at a time:
 * isRequest holds back a second, and a tab tapped meanwhile waits until the answer has been filed.
 * Answers are added to the list of the current category and the rows are drawn from it, so a
 * category that already has villages is shown without a request. Scrolling near the end asks for
 * the next page.
 */
#include "game/sharing/browser/ui_explore_village.h"

#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/screens/screen_actions.h"
#include "game/services/fir_helper.h"
#include "game/sharing/browser/ui_villages_info.h"
#include "game/sharing/village_api.h"
#include "game/startup/device/game_helper.h"

namespace {

constexpr float kOpeningSeconds = 0.5f;
constexpr float kNextPageAt = 0.8f, kSpinnerAt = 0.95f;  // of the way through the list

}  // namespace

void UIExploreVillage::SetupUI() {
    BasePopup::SetupUI();
    scrollRect->scrolled.Add(this, &UIExploreVillage::OnScrollChange);
    trending->clicked.Add(this, &UIExploreVillage::OnClickTrending);
    like->clicked.Add(this, &UIExploreVillage::OnClickLikeVillages);
    top->clicked.Add(this, &UIExploreVillage::OnClickTopVillages);
    reConnect->clicked.Add(this, &UIExploreVillage::GetData);
}

void UIExploreVillage::OnShowFinish() {
    BasePopup::OnShowFinish();
    FIRhelper::logEvent("click_visit_village");
    isEndRequest = true;
    requestIcon->SetActive(false);
    // Villages from an earlier opening are used again, so only an empty list goes on to show the
    // loading panel and send a request.
    SetLoadingState(GetCurrentListVillage().empty());
    if (!GetCurrentListVillage().empty()) return;
    HideRenderer();
    noInternet->SetActive(false);
    noVillages->SetActive(false);
    After(kOpeningSeconds, [this] { GetData(); });
}

void UIExploreVillage::Hide() {
    AdsHelper::Instance->isShowBNAdsMob = false;
    ShowTopBanner("bn_default");
    // Hiding also ends a visit that is still downloading. The flag has to be cleared with it,
    // since tabs and cards ignore taps while it is set.
    if (joinGame.IsRunning()) joinGame.Cancel();
    joinGame = {};
    isJoinVillages = false;
    BasePopup::Hide();
}

void UIExploreVillage::Choose(VisitState category, std::string_view event) {
    if (isJoinVillages) return;
    FIRhelper::logEvent(event);
    // Switching now would file the running answer under the wrong category. The tap is kept
    // instead, and a later tap replaces it.
    if (isRequest) {
        waitingTab_ = category;
        return;
    }
    visitState = category;
    GetData();
}

void UIExploreVillage::GetData() {
    if (isRequest) return;
    trending->SetSelected(visitState == VisitState::Trending);
    like->SetSelected(visitState == VisitState::LikedVillages);
    top->SetSelected(visitState == VisitState::TopVillages);
    if (!GetCurrentListVillage().empty()) return OnFirstPage(true);

    HideRenderer();
    noInternet->SetActive(false);
    noVillages->SetActive(false);
    SetLoadingState(true);
    AskForPage(1, &UIExploreVillage::OnFirstPage);
}

void UIExploreVillage::RequestData() {
    const int count = static_cast<int>(GetCurrentListVillage().size());
    // A list that is not a whole number of pages ended on a short page, so nothing more is asked
    // for. If a page held 20 villages, 40 would lead to page 3 and 47 to no request.
    if (isRequest || count % VisitDataWithCate::kPageSize != 0) return;
    AskForPage(count / VisitDataWithCate::kPageSize + 1, &UIExploreVillage::OnNextPage);
}

// The category cannot change while the request runs, so the answer belongs to the current list.
void UIExploreVillage::AskForPage(int page, void (UIExploreVillage::*then)(bool)) {
    isRequest = true;
    auto file = [this, then](const std::optional<ListVisiting>& answer) {
        isRequest = false;
        const bool answered = answer && answer->data;
        if (answered) {
            for (const PlayerVisit& village : *answer->data)
                GetCurrentListVillage().push_back(std::make_shared<PlayerVisit>(village));
        }
        (this->*then)(answered);
        // The old category's answer is handled first. The waiting tab is emptied before GetData,
        // which may start a request of its own.
        if (!waitingTab_) return;
        visitState = *std::exchange(waitingTab_, std::nullopt);
        GetData();
    };
    VisitDataWithCate::Instance().getData(static_cast<int>(visitState), page, GameHelper::Instance->deviceid,
                                          Bind(this, file));
}

void UIExploreVillage::OnFirstPage(bool answered) {
    SetLoadingState(false);
    noInternet->SetActive(!answered);
    noVillages->SetActive(answered && GetCurrentListVillage().empty());
    if (answered) Refresh(true);
}

void UIExploreVillage::OnNextPage(bool answered) {
    requestIcon->SetActive(false);
    if (answered) Refresh(false);
}

// Without `resetPosition`, rows are added for the villages that the list does not show yet.
void UIExploreVillage::Refresh(bool resetPosition) {
    const int count = static_cast<int>(GetCurrentListVillage().size());
    if (!resetPosition) return scrollRect->SetCount(count);
    scrollRect->object.SetActive(true);
    scrollRect->Fill(count, villagesInfo, [this](Object& cell, int index) { OnProvideData(cell, index); });
}

void UIExploreVillage::OnProvideData(Object& trans, int index) {
    trans.Get<UIVillagesInfo>()->Initialize(GetCurrentListVillage().at(index));
}

void UIExploreVillage::OnScrollChange(float value) {
    if (value < kNextPageAt) {
        isEndRequest = true;
    } else {
        // The first downward move past 0.8 uses up isEndRequest, and a value below 0.8 sets it
        // again. So 0.79, 0.82, 0.9 asks once, at 0.82; a move back up does not use it up.
        if (value > lastScrollDelta && std::exchange(isEndRequest, false)) RequestData();
        requestIcon->SetActive(value >= kSpinnerAt && isRequest);
    }
    lastScrollDelta = value;
}
