// The side of the GameManager that follows a run: the timed missions, and the offers of the score card.
#include <algorithm>
#include <cmath>

#include "base/clock.h"
#include "base/log.h"
#include "base/random.h"
#include "engine/scene/template.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/screens/reward_popup.h"
#include "game/runner/screens/score_card_script.h"
#include "game/runner/session/game_manager.h"
#include "game/runner_platform/analytics_manager.h"
#include "game/runner_platform/config/game_config.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/utils/value_utils.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/services/fir_helper.h"
#include "game/services/purchases/inapp_helper.h"

namespace runner {

namespace {

// Fills the score card after a run and pays for what the player taps there. NextSpotOffer renews
// an expired mission, takes the offers that are due, then fills up from a weighted draw.
// HandleSpotOffer turns a tapped slot back into its offer and starts the claim or request, whose
// result may come later through a callback. State lives in the shared progress save, so the claims
// change it first and let the coin payment save it, then redraw the slot through RefreshOfferBar.
constexpr auto kPeriodicGiftNotif = "periodicGiftNotif";

// A moment stored ahead of the clock, as after the clock was turned back, is taken as now: the wait that began there
// starts again rather than running long.
DateTime NotAhead(DateTime moment) { return std::min(moment, Clock::Now()); }

// The odds are relative weights, not percentages: a row's chance is its odds over the total of the
// table drawn from, so each row added makes the others rarer.
struct MissionDefinition {
    std::string id;
    int objective;
    int odds;
};

// Rebuilt at each draw, since the landscapes and characters that a player has decide some of the rows.
std::vector<MissionDefinition> MissionTable(const GameProgressData& progress) {
    std::vector<MissionDefinition> table{
        {"over_saws", 20, 10},  {"over_spikes", 40, 10}, {"over_fireball", 20, 10}, {"coins", 30, 10},
        {"coins_char", 50, 40}, {"catchfire", 10, 10},   {"longjump", 50, 10},      {"turnsfire", 60, 10},
        {"die_squashed", 5, 5}, {"die_saw", 5, 5},       {"die_fireball", 5, 5},    {"quicksand", 40, 10},
    };
    // Drawing "section" makes StartNewMission pick one of UnlockedBGs, so the row must stay out
    // while that list is empty.
    if (!progress.UnlockedBGs.empty() && progress.OwnedCharacters.size() >= 2) table.push_back({"section", 5, 40});
    if (progress.HasBG(1)) table.push_back({"ice", 20, 10});
    if (progress.HasBG(2)) table.push_back({"over_lava", 30, 10});
    if (progress.HasBG(3)) {
        table.push_back({"over_cactus", 20, 10});
        table.push_back({"die_cactus", 5, 5});
    }
    return table;
}

// The upper bound of the range is exclusive, so r lies between 0 and total - 1. The twelve fixed
// rows total 135. With r = 45, the first four rows bring it to 5, and "coins_char" with its 40
// takes it below zero and is chosen. The result refers into the table, which must therefore
// outlive it.
const MissionDefinition& DrawMission(const std::vector<MissionDefinition>& table) {
    int total = 0;
    for (const MissionDefinition& each : table) total += each.odds;
    int r = Random::Range(0, total);
    for (const MissionDefinition& each : table) {
        r -= each.odds;
        if (r < 0) return each;
    }
    return table.back();
}

// Without a canvas the message is dropped, and the caller carries on.
void ShowMessage(std::string_view key) {
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->ShowMessagePopup(key);
}

struct Candidate {
    SpotOfferTypes offer;
    float weight;
};

// Takes one by weight and removes it from the list. When rounding leaves something over, the last one is taken.
SpotOfferTypes TakeWeighted(std::vector<Candidate>& candidates) {
    // The list must not be empty, since the fallback is its last element. With weights 2, 1 and 1
    // and a random value of 0.6, r starts at 2.4, falls to 0.4 and then to -0.6, so the second
    // candidate is taken.
    float sum = 0;
    for (const Candidate& each : candidates) sum += each.weight;
    float r = Random::Value() * sum;
    auto taken = candidates.end() - 1;
    for (auto each = candidates.begin(); each != candidates.end(); ++each) {
        r -= each->weight;
        if (r <= 0) {
            taken = each;
            break;
        }
    }
    const SpotOfferTypes offer = taken->offer;
    candidates.erase(taken);
    return offer;
}

}  // namespace

// ---- Missions

void GameManager::StartNewMission() {
    // Overwrites the current mission without paying for it or saving. A caller that needs the old
    // id must copy it first, as ClaimMission does.
    GameProgressData& progress = ZentavoSaveManager::Progress();
    const std::vector<MissionDefinition> table = MissionTable(progress);
    // Draws again until the id differs from the current one, so a mission never follows itself.
    // This ends because the table always has at least twelve rows with different ids.
    const MissionDefinition* chosen = &DrawMission(table);
    while (progress.MissionId == chosen->id) chosen = &DrawMission(table);

    progress.MissionId = chosen->id;
    progress.MissionObjective = chosen->objective;
    progress.MissionCounter = 0;
    // Only two missions have a context, so the old one is cleared first. Otherwise the next
    // mission would keep a landscape or character that is not its own.
    progress.MissionContext.clear();
    if (chosen->id == "section") {
        progress.MissionContext = "setting_" + std::to_string(Random::Pick(progress.UnlockedBGs));
    } else if (chosen->id == "coins_char") {
        progress.MissionContext = Random::Pick(progress.OwnedCharacters);
    }
    progress.MissionStart = Clock::Now();
}

void GameManager::UpdateMission(std::string_view id, int value, bool absolute, std::string_view context) {
    GameProgressData& progress = ZentavoSaveManager::Progress();
    if (progress.MissionId != id) return;
    if (!context.empty() && context != progress.MissionContext) return;
    // With a counter of 12, a value of 3 gives 15, or 3 when absolute. The counter is not capped
    // at the objective, so completion is tested with >= elsewhere.
    progress.MissionCounter = absolute ? value : progress.MissionCounter + value;
}

bool GameManager::IsMissionClaimable() {
    const GameProgressData& progress = ZentavoSaveManager::Progress();
    // Reaching the objective exactly is enough. The time limit plays no part here: an expired
    // mission stays claimable until NextSpotOffer replaces it.
    return progress.HasMission() && progress.MissionCounter >= progress.MissionObjective;
}

std::string GameManager::MissionCaption() {
    const GameProgressData& progress = ZentavoSaveManager::Progress();
    // The mission id completes the text key, as in "spotoffer_mission_coins". The objective is the
    // first argument and the context the second, which is empty for most missions.
    return LocalizationManager::Instance().Format("spotoffer_mission_" + progress.MissionId.value_or(""),
                                                  {std::to_string(progress.MissionObjective), progress.MissionContext});
}

TimeSpan GameManager::MissionTimeLeft() {
    GameProgressData& progress = ZentavoSaveManager::Progress();
    progress.MissionStart = NotAhead(progress.MissionStart);
    // Zero or negative once the time is up.
    return progress.MissionStart.AddHours(Config().MissionDurationHours) - Clock::Now();
}

bool GameManager::ReportMissionProgress() {
    const GameProgressData& progress = ZentavoSaveManager::Progress();
    const int64_t counter = progress.MissionCounter;
    // Reads the previous count and stores the new one in a single step, so each call compares with
    // the call before it. Any difference counts as movement, including the drop to 0 when a new
    // mission has begun.
    const int64_t previous = std::exchange(lastMissionProgress_, counter);
    const bool moved = previous != counter;
    // A finished mission that waits unclaimed is not reported again after a run that leaves its
    // counter alone.
    if (counter >= progress.MissionObjective && moved) {
        const std::string id = progress.MissionId.value_or("");
        AnalyticsManager::TrackDesign("CompletedMission", {}, {{"MissionId", id}});
        FIRhelper::logEvent("kestrow_completed_mission_" + id);
    }
    return moved;
}

// ---- Choosing the offers

std::vector<SpotOfferTypes> GameManager::NextSpotOffer(bool exitFromPause) {
    GameProgressData& progress = ZentavoSaveManager::Progress();
    const GameConfig& config = Config();
    std::vector<SpotOfferTypes> chosen;
    const auto holds = [&](SpotOfferTypes offer) { return std::ranges::find(chosen, offer) != chosen.end(); };
    const auto add = [&](SpotOfferTypes offer) {
        // Noted even when the offer is already in the list, which can happen because the weighted
        // draw may bring up one that was taken as due.
        progress.SetLastOfferDisplay(offer);
        if (!holds(offer)) chosen.push_back(offer);
    };
    // Counted in finished runs, not in time: with PlayIndex at 12 and a last display at 9, the
    // result is 3.
    const auto sinceShown = [&](SpotOfferTypes offer) {
        return progress.PlayIndex - progress.GetLastOfferDisplayPlayIdx(offer);
    };

    // Renewal comes before the progress report, so that the report and the choice below look at
    // the mission the player will see.
    progress.MissionStart = NotAhead(progress.MissionStart);
    if (!progress.HasMission() || Clock::Now() > progress.MissionStart.AddHours(config.MissionDurationHours)) {
        StartNewMission();
    }
    ZentavoPlatform::PlayComplete();
    // Leaving from the pause does not move the index, so the waits that are measured in runs do
    // not get shorter by it.
    if (!exitFromPause) ++progress.PlayIndex;

    // Until the first gift has been taken, it is all there is.
    if (!progress.DidAutoReward) return {SpotOfferTypes::PeriodicGift};

    // Must be called once per score card, because it replaces the count that the next run is
    // compared with.
    const bool missionMoved = ReportMissionProgress();
    const bool missionDone = progress.MissionCounter >= progress.MissionObjective;
    if (missionMoved || countOfGamesInSession_ < 2 ||
        sinceShown(SpotOfferTypes::Challenge) >= config.ChallengeRemindFreq) {
        Log::Info("Priority offer: Challenge");
        add(SpotOfferTypes::Challenge);
    }

    const bool giftReady = IsPeriodicGiftReady();
    if (giftReady && chosen.size() <= 2 &&
        (countOfGamesInSession_ < 2 || sinceShown(SpotOfferTypes::PeriodicGift) >= config.PeriodicGiftRemindFreq)) {
        Log::Info("Priority offer: Periodic Gift");
        add(SpotOfferTypes::PeriodicGift);
    }

    std::vector<Candidate> candidates;
    // The video and the periodic gift are alternatives, so the video is not considered once the
    // gift is in. A video that is due but was shown too recently only gets a chance in the draw.
    if (!holds(SpotOfferTypes::PeriodicGift)) {
        const bool video = ZentavoPlatform::IsRewardedVideoAvailible();
        const bool due = progress.PlayIndex - progress.LastVideoGiftPlayIndex >= config.VideoGiftFreqGames;
        if (video && due && sinceShown(SpotOfferTypes::VideoGift) >= config.VideoGiftRemindFreq && chosen.size() <= 2) {
            Log::Info("Priority offer: Video Gift");
            add(SpotOfferTypes::VideoGift);
        } else if (video && due) {
            candidates.push_back({SpotOfferTypes::VideoGift, config.VideoGiftOdds});
        }
    }
    // These two go in even when already chosen. Drawing such a one adds nothing to the list, and
    // the loop below simply draws again.
    candidates.push_back(
        {SpotOfferTypes::PeriodicGift, giftReady ? config.PeriodicGiftOddsWhenReady : config.PeriodicGiftOdds});
    candidates.push_back(
        {SpotOfferTypes::Challenge, missionDone ? config.ChallengeOddsWhenReady : config.ChallengeOdds});
    if (ZentavoPlatform::IsInAppStoreAvailable() && !progress.DisabledAds) {
        candidates.push_back({SpotOfferTypes::RemoveAds, config.RemoveAdsOdds});
    }
    // Kept apart from the candidates: it is set for every score card that gets this far, and is
    // null when no character can be bought.
    InstaBuyCharacterSpot = GetRandomPurchasableCharacter(true);
    if (ZentavoPlatform::RatingRequired()) candidates.push_back({SpotOfferTypes::Rate, config.RateOdds});

    // Gives 1, 2 or 3. The target only limits the draw: if two due offers are in and the target is
    // 1, both stay and nothing is drawn.
    const size_t target = Random::Range(1, 4);
    while (chosen.size() < target && !candidates.empty()) {
        const SpotOfferTypes offer = TakeWeighted(candidates);
        Log::Info("Bucket List offer: " + OfferName(offer));
        add(offer);
    }

    // The draw can still bring the two gifts together, and then one goes at random. The list may
    // end up shorter than the target, but never empty.
    if (holds(SpotOfferTypes::VideoGift) && holds(SpotOfferTypes::PeriodicGift)) {
        std::erase(chosen, Random::Value() > 0.5f ? SpotOfferTypes::PeriodicGift : SpotOfferTypes::VideoGift);
    }
    return chosen;
}

int GameManager::GetIndexOfSpotOffer(SpotOfferTypes offer) const {
    const auto found = std::ranges::find(spotOfferToDisplay_, offer);
    return found == spotOfferToDisplay_.end() ? -1 : static_cast<int>(found - spotOfferToDisplay_.begin());
}

TimeSpan GameManager::NextPeriodicGift() {
    GameProgressData& progress = ZentavoSaveManager::Progress();
    // No gift has been taken yet, and a zero wait counts as ready.
    if (progress.LastPeriodicGiftIndex < 0) return {};
    progress.LastPeriodicGift = NotAhead(progress.LastPeriodicGift);
    // The wait depends on how many gifts were taken. With a delay of 30 minutes, a gift taken 20
    // minutes ago leaves 10, and one taken 40 minutes ago gives -10, which is ready.
    const int delay = Config().GetPeriodicGiftDelaysMin(progress.LastPeriodicGiftIndex);
    return progress.LastPeriodicGift.AddMinutes(delay) - Clock::Now();
}

// ---- Taking an offer

void GameManager::HandleSpotOffer(int slot) {
    // Also turns away the -1 that GetIndexOfSpotOffer gives for an offer that is not shown.
    if (slot < 0 || slot >= static_cast<int>(spotOfferToDisplay_.size())) return;
    const SpotOfferTypes offer = spotOfferToDisplay_[slot];
    AnalyticsManager::TrackDesign("SpotOffer", {}, {{"OfferId", OfferName(offer)}});
    switch (offer) {
        case SpotOfferTypes::RemoveAds: {
            const bool asked =
                InappHelper::Instance &&
                InappHelper::Instance->BuyPackage(
                    "removeads", "buy_remove_ads", Bind(this, [this](const PurchaseCallback& result) {
                        OnRemoveAdsPurchaseComplete(result.Succeeded(), OfferManager::GetOfferById("RemoveAds"));
                    }));
            // A request that could not start is redrawn here; one that did start is redrawn by its
            // callback.
            if (!asked) RefreshOfferBar(offer);
            break;
        }
        case SpotOfferTypes::PeriodicGift: ClaimPeriodicGift(); break;
        case SpotOfferTypes::VideoGift:
            if (!ZentavoPlatform::Instance->DisplayRewardedVideo(
                    Bind(this, &GameManager::RewardedVideoDisplayFinishCallback))) {
                RefreshOfferBar(offer);
            }
            break;
        case SpotOfferTypes::Gacha: OfferGacha(); break;
        case SpotOfferTypes::Rate:
            ZentavoPlatform::DisplayRatingPopup(Bind(this, &GameManager::OnRatingClosed), false);
            break;
        case SpotOfferTypes::Challenge: ClaimMission(); break;
        case SpotOfferTypes::BuyCharacter: break;
    }
}

void GameManager::ClaimPeriodicGift() {
    GameProgressData& progress = ZentavoSaveManager::Progress();
    // The index and the time must both be set before NextPeriodicGift is called below, since it
    // works out the wait for the following gift from them.
    ++progress.LastPeriodicGiftIndex;
    progress.LastPeriodicGift = Clock::Now();
    progress.DidAutoReward = true;
    const DateTime due = ZentavoUtils::FitIntoDecenthours(Clock::Now() + NextPeriodicGift());
    // The old reminder goes first, so that only the one for the new time remains.
    ZentavoPlatform::RemoveNotif(kPeriodicGiftNotif);
    ZentavoPlatform::AddNotification(kPeriodicGiftNotif, due, "local_notif_gift1_body", "game_name");
    GiveCoinReward(Config().PeriodicRewardValue());
    RefreshOfferBar(SpotOfferTypes::PeriodicGift);
}

void GameManager::ClaimMission() {
    // Copied because StartNewMission replaces the id that the two reports need.
    const std::string claimed = ZentavoSaveManager::Progress().MissionId.value_or("");
    // Done before the payment, so that the save made with the coins already holds the new mission
    // and the old one cannot be paid twice.
    StartNewMission();
    GiveCoinReward(Config().MissionReward);
    AnalyticsManager::TrackDesign("ClaimedMission", {}, {{"MissionId", claimed}});
    FIRhelper::logEvent("kestrow_claim_mission_" + claimed);
    RefreshOfferBar(SpotOfferTypes::Challenge);
}

void GameManager::OfferGacha() {
    // Having exactly the price is enough. Nothing is spent here.
    if (GetCurrentSave().CurrencyAmount < Config().GachaPrice) {
        OpenCoinShop();
    } else {
        AnalyticsManager::TrackDesign("CharacterGacha", {}, {{"Placement", "SpotOffer"}});
        menuController->GoToCatGatcha();
    }
    RefreshOfferBar(SpotOfferTypes::Gacha);
}

void GameManager::RefreshOfferBar(SpotOfferTypes offer) {
    // Looked up afresh because a callback may arrive after the offers have changed. If the offer
    // is gone, nothing is redrawn.
    const int slot = GetIndexOfSpotOffer(offer);
    if (slot >= 0 && ScoreCard) ScoreCard->InitSpotOffer(slot, false);
}

void GameManager::GiveCoinReward(int amount) {
    // The popup is optional; the coins are paid without it.
    if (RewardPopup_) RewardPopup_->Init(amount);
    AddCurrency(amount, true);
}

// ---- What the offers' requests bring

void GameManager::RewardedVideoDisplayFinishCallback(bool adDisplayed, bool rewardValidated) {
    GameProgressData& progress = ZentavoSaveManager::Progress();
    // There are three outcomes: a validated reward pays, a video shown without one brings the
    // message, and a video that never showed only redraws the slot.
    if (rewardValidated) {
        ConsumedVideoGift = true;
        // Marked as taken in the save that pays it.
        progress.LastVideoGiftPlayIndex = progress.PlayIndex;
        GiveCoinReward(Config().WatchVideoRewardValue);
    } else if (adDisplayed) {
        ShowMessage("cancelcontinue_message");
    }
    RefreshOfferBar(SpotOfferTypes::VideoGift);
}

void GameManager::OnRatingClosed(bool adDisplayed, bool rewardValidated) {
    if (adDisplayed && rewardValidated) GiveCoinReward(Config().RateRewardValue);
    RefreshOfferBar(SpotOfferTypes::Rate);
}

void GameManager::RecordRemoveAdsPurchase(const Offer* offer) {
    ShowMessage("no_ads_purchased_msg");
    // From here on NextSpotOffer leaves the RemoveAds offer out of its draw.
    ZentavoSaveManager::Progress().DisabledAds = true;
    // A configuration without the offer still records the purchase; it is then worth nothing.
    GetCurrentSave().PlayerValue += offer ? offer->DollarValue : 0;
    ZentavoSaveManager::SaveToDisk();
}

void GameManager::OnRemoveAdsPurchaseComplete(bool purchased, const Offer* offer) {
    if (purchased) RecordRemoveAdsPurchase(offer);
    RefreshOfferBar(SpotOfferTypes::RemoveAds);
}

void GameManager::OnInstaBuyCatComplete(bool purchased, const Offer& offer) {
    if (!purchased) return;
    GameProgressData& progress = ZentavoSaveManager::Progress();
    // Taken before the new character is added: a player with 3 reports 3 here, while
    // ReportOwnedCharacters below already counts 4.
    const auto before = static_cast<float>(progress.OwnedCharacters.size());
    AnalyticsManager::TrackDesign("CharacterUnlocked", before, {{"CountOfCharacters", static_cast<int64_t>(before)}});
    progress.OwnedCharacters.push_back(offer.Id.Value());
    progress.SelectedCharacter = offer.Id.Value();
    GetCurrentSave().PlayerValue += offer.DollarValue;
    ReportOwnedCharacters();
    ZentavoSaveManager::SaveToDisk();
}

void GameManager::ReportOwnedCharacters() {
    const auto owned = static_cast<int>(ZentavoSaveManager::Progress().OwnedCharacters.size());
    // One less than the number owned is reported, so 4 characters give 3.
    ZentavoPlatform::ReportAchievementSignal("UnlockedAdventurers", owned - 1, true, false);
    ZentavoPlatform::ReportAchievementSignal("UnlockedAllAdventurers", AreAllCharsInOffersUnlocked() ? 1 : 0, true,
                                             true);
}

// ---- Characters on offer

const Offer* GameManager::GetRandomPurchasableCharacter(bool unObtained) {
    std::vector<const Offer*> candidates;
    if (const auto& offers = Config().Offers) {
        for (const Offer& offer : *offers) {
            if (offer.Content.Value() != "Character" || offer.Id.Value() == kDefaultCharacter || !offer.IsAnInApp()) {
                continue;
            }
            // With unObtained false, owned characters stay in the choice.
            if (unObtained && IsCharacterOwned(offer.Id.Value())) continue;
            candidates.push_back(&offer);
        }
    }
    while (!candidates.empty()) {
        const size_t pick = Random::Range(0, static_cast<int>(candidates.size()));
        // A character without a template is dropped and another is drawn, so the result always has
        // one. The pointer leads into the configuration's own list and is not a copy.
        if (Template::Find(candidates[pick]->Id.Value())) return candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return nullptr;
}

bool GameManager::AreAllCharsInOffersUnlocked() {
    const auto& offers = Config().Offers;
    // With no offers there is nothing left to unlock. Offers that are not characters never hold
    // the answer back.
    if (!offers) return true;
    return std::ranges::all_of(*offers, [](const Offer& offer) {
        return offer.Content.Value() != "Character" || IsCharacterOwned(offer.Id.Value());
    });
}

}  // namespace runner
