#include "desktop/device/consent_form.h"

#include "platform/messages.h"

namespace desktop {
namespace {

// The game tells consent by the length of the answer, and takes "0" on opening to mean that no form shows.
constexpr const char* kOpened = "1";
constexpr const char* kAccepted = "desktop-consent-given";
constexpr const char* kDeclined = "0";

}  // namespace

ConsentForm::ConsentForm(Context& context) : context_(context) {
    context_.eachFrame.Add(this, &ConsentForm::FollowSwitch);
}

void ConsentForm::Open() {
    const ConsentAnswer answer = context_.switches.consent;
    if (sheet_ || answer == ConsentAnswer::Silent) return;
    context_.Send(platform::kAdMessageReceiver, "AndroidCBOnShowCMP", kOpened);
    if (answer != ConsentAnswer::AskThePlayer) return Answer(answer == ConsentAnswer::Accept);
    sheet_ = Sheet::ForConsent();
    sheet_->answered = Bind(this, &ConsentForm::Answer);
}

// A test may settle a form that is open already.
void ConsentForm::FollowSwitch() {
    const ConsentAnswer answer = context_.switches.consent;
    if (!sheet_ || answer == ConsentAnswer::AskThePlayer) return;
    if (answer == ConsentAnswer::Silent) sheet_->answered = nullptr;
    sheet_->Close(answer == ConsentAnswer::Accept);
}

void ConsentForm::Answer(bool accepted) {
    context_.Send(platform::kAdMessageReceiver, "AndroidCBCMP", accepted ? kAccepted : kDeclined);
}

}  // namespace desktop
