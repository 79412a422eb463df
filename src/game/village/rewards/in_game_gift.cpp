/*
 * Runs the playtime count and opens the gift popup when a gift falls due. AtStart loads the steps
 * and settles the stored state, AtEnable starts the Count routine, and that calls CountSecond
 * about once a second. The seconds and the index of the next gift live in stored settings, not in
 * the component.
 */
#include "game/village/rewards/in_game_gift.h"

#include "base/clock.h"
#include "base/text.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/startup/modes/application_manager.h"
#include "game/village/rewards/ui_in_game_gift.h"
#include "game/world/block_world.h"

namespace {

constexpr std::string_view kDayOfMonthKey = "OnlineCacheDate";
constexpr StoredInt kShowsButton{"EnableOnlineGift", 1, StoredIn::Pref};
constexpr int kSettlingFrames = 3;

void RestartCycle() {
    InGameGift::onlineGiftPreGet.Set(0);
    InGameGift::onlineGiftSecond.Set(0);
}

// A count below nothing cannot have been played; such a stored value starts the wait for the same gift again.
void StartAgainFromNothing() {
    if (InGameGift::onlineGiftSecond() < 0) InGameGift::onlineGiftSecond.Set(0);
}

}  // namespace

// Throws when the index is past the end of the list, so config needs an entry for each of the
// kSteps gifts.
int InGameGift::StepSeconds(std::string_view steps, int index) { return ParseInt(Split(steps, ',').at(index)); }

void InGameGift::OnNextGift() {
    onlineGiftPreGet.Set(onlineGiftPreGet() + 1);
    if (onlineGiftPreGet() >= kSteps) RestartCycle();
}

void InGameGift::AtStart() {
    config = Settings::GetText("online_gift_step", "300,600,900,1200,1500");
    const int today = Clock::Now().Day();
    // With nothing stored the default is today's own number, so a first start restarts nothing.
    if (Settings::GetInt(kDayOfMonthKey, today) != today) RestartCycle();
    Settings::SetInt(kDayOfMonthKey, today);
    StartAgainFromNothing();
    ShowTime();
}

void InGameGift::AtEnable() {
    Start(Count());
    HideButtonIfSwitchedOff();
}

Routine InGameGift::Count() {
    co_await Until([] { return BlockWorld::initialized; });
    for (int frame = 0; frame < kSettlingFrames; ++frame) co_await EndOfFrame();
    while (true) {
        co_await Seconds(1);
        if (!PopupManager::HasPopup<UITutorial>()) CountSecond();
    }
}

void InGameGift::CountSecond() {
    StartAgainFromNothing();
    ShowTime();
    // The count runs on from gift to gift. With the default steps the first is due at 301, as the
    // comparison is strict, and the second at 601. While one is due the count stands still.
    if (IsOnlineGiftOk()) {
        // A popup that is already open is reused, and set anew for the gift that is due.
        if (!UIInGameGift::Instance) PopupManager::ShowPopup<UIInGameGift>({}, {}, /*overlay=*/true);
        UIInGameGift::Instance->Initialized(/*enableClose=*/false, onlineGiftPreGet(), config);
    } else {
        onlineGiftSecond.Set(onlineGiftSecond() + 1);
    }
    HideButtonIfSwitchedOff();
}

void InGameGift::OnClick() {
    PopupManager::ShowPopup<UIInGameGift>().Initialized(/*enableClose=*/true, onlineGiftPreGet(), config);
    ApplicationManager::Instance->ShowFullIfDelay("online_gift");
}

void InGameGift::ShowTime() {
    // Minutes are not turned into hours: 3725 seconds read 62:05.
    timeText->SetText(Format("{0:00}:{1:00}", onlineGiftSecond() / 60, onlineGiftSecond() % 60));
}

void InGameGift::HideButtonIfSwitchedOff() {
    if (kShowsButton() == 0) previewButton->object.SetActive(false);
}
