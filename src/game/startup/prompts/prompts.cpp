/*
 * Drives the prompts for a lost connection, a rating and an update. Texts handed in replace the
 * standard ones only when they are long enough. The rating prompt collects a star count and acts
 * on it when confirmed, while the update prompt remembers its status and targets until its button
 * is pressed.
 */
#include "game/startup/prompts/prompts.h"

#include "base/text.h"
#include "engine/scene/object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "game/services/fir_helper.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/session/session_settings.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int kShortestWarning = 6;
constexpr int kShortestUpdateText = 4;
constexpr int kGoodRating = 4;

enum UpdateStatus { Optional = 1, Forced = 2 };

std::string TextOr(std::string_view text, int shortest, std::string_view fallback) {
    // Counts characters, not bytes. With a shortest of 6, a text of 5 gives the fallback and one
    // of 6 is used.
    return std::string(CharacterCount(text) >= shortest ? text : fallback);
}

}  // namespace

void PopupNoConnectionCtr::show(std::string_view ti, std::string_view msg) {
    title->SetText(TextOr(ti, kShortestWarning, "Warning!"));
    msgtxt->SetText(
        TextOr(msg, kShortestWarning, "Can't load new levels from server. Please check the connection and try again"));
}

void PopupRateCtl::AtCreation() {
    for (int star = 0; star < kStars; ++star) {
        // The index is captured by value and counts from 0, while onclickStar takes a number of
        // stars: the third button passes 3.
        starButtons[star]->clicked.Add(this, [this, star] { onclickStar(star + 1); });
    }
    Rate->clicked.Add(this, &PopupRateCtl::onClickRate);
    Close->clicked.Add(this, &PopupRateCtl::onClose);
}

void PopupRateCtl::onclickStar(int count) {
    countStar_ = count;
    // A count of 3 lights indices 0 to 2, and 0 clears the row, as happens on each enabling.
    for (int star = 0; star < kStars; ++star) stars[star]->SetActive(star < count);
}

void PopupRateCtl::onClickRate() {
    if (countStar_ > 0) FIRhelper::logEvent(Concat("game_rate_", countStar_));
    // Three stars are logged only; four or five also open the rating.
    if (countStar_ >= kGoodRating) GameHelper::rate();
    // Set here and not in onClose, so closing without rating does not count as an answer.
    session_settings::kRatingIsAnswered.Set(true);
    onClose();
}

void PopupRateCtl::onClose() { object.SetActive(false); }

void UpdateGameController::showUpdate(int verup, int status, std::string_view gameid, std::string_view link,
                                      std::string_view title, std::string_view des) {
    // An equal version passes and shows the prompt.
    if (verup < SdkUtil::kAppVersion) return;
    // Only Forced takes the close button away; an unknown status leaves it.
    btClose->SetActive(status != Forced);
    // onclickClose switches the parent off too, and under an inactive parent this object would
    // stay invisible.
    object.Parent()->SetActive(true);
    object.SetActive(true);
    // The fallback is whatever the label holds now, which is the template's text on the first
    // call.
    txtTitle->SetText(TextOr(title, kShortestUpdateText, txtTitle->GetText()));
    txtDes->SetText(TextOr(des, kShortestUpdateText, txtDes->GetText()));
    statusUpdate_ = status;
    gameidUpdate_ = gameid;
    linkUpdate_ = link;
}

void UpdateGameController::onClickUpdate() {
    // An optional update closes as the user leaves; a forced one is still there on return.
    if (statusUpdate_ == Optional) onclickClose();
    // A link too short to be real, an empty one included, leads to the store page by id.
    if (CharacterCount(linkUpdate_) >= kShortestUpdateText) {
        GameHelper::gotoLink(linkUpdate_);
    } else {
        GameHelper::gotoStore(gameidUpdate_);
    }
}

void UpdateGameController::onclickClose() {
    object.SetActive(false);
    object.Parent()->SetActive(false);
}
