/*
 * Leads through the language and age questions of the first run. Closing one calls its GoOn, which
 * either opens the age question or ends the series with an interstitial and a report to
 * SDKManager.
 */
#include "game/startup/prompts/first_run.h"

#include <algorithm>

#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/startup/session/sdk_manager.h"
#include "game/startup/session/session_settings.h"
#include "game/startup/session/startup_ads.h"

bool QuestionWrapper::IsAsking() { return Scene::FindComponent<QuestionWrapper>() != nullptr; }

void QuestionWrapper::AtStart() { btClose->clicked.Add(this, &QuestionWrapper::Close); }

void QuestionWrapper::Close() {
    // The first call passes and later ones return, since a tap and the age question's timer may
    // both arrive here.
    if (std::exchange(isCallAction_, true)) return;
    GoOn();
    object.Destroy();
}

void QuestionWrapper::EndQuestions(int flag) {
    startup_ads::ShowAgeInterstitial();
    SDKManager::onCloseLangAge(flag);
}

void WrapperChoiseLang::GoOn() {
    using namespace session_settings;
    kQuestions() & kAgeQuestion ? SDKManager::Instance->AskForAge() : EndQuestions(kLanguageQuestion);
}

void WrapperChoiseAge::AtStart() {
    QuestionWrapper::AtStart();
    // At 6 it closes after six seconds; at 5 or the default -1 it waits for the button.
    if (TimeAutoClose > 5) After(static_cast<float>(TimeAutoClose), [this] { Close(); });
}

void WrapperChoiseAge::GoOn() { EndQuestions(session_settings::kAgeQuestion); }

void ChooseAgeCtr::AtStart() {
    LeftBtn->clicked.Add(this, [this] { Change(-1); });
    RightBtn->clicked.Add(this, [this] { Change(1); });
    Agetxt->SetText("---");
}

void ChooseAgeCtr::Change(int years) {
    // Also pulls the starting 18 into the template's range: with 20 to 60, the first press on the
    // right gives 20. The minimum must not exceed the maximum, or std::clamp is undefined.
    currValue = std::clamp(currValue + years, minValue, maxValue);
    Agetxt->SetText(ToText(currValue));
}
