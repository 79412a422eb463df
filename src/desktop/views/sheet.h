// A question from the phone's side, in a dialog over the dimmed game. It is answered exactly once.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "desktop/views/overlay.h"

namespace desktop {

class Sheet : public Modal {
public:
    struct Offer {
        std::string title;
        std::string terms;
        std::string price;
    };

    std::function<void(bool accepted)> answered;

    struct Listing {
        std::string title;  // the package's name where the store knows no other
        std::string blurb;
    };

    static Sheet& ForPurchase(const Offer& offer);
    static Sheet& ForConsent();
    static Sheet& ForStorePage(const Listing& listing);

    void Close(bool accepted) {
        object.DestroyNow();
        CallOnce(answered, accepted);
    }

    // The phone's back key gives this answer; without one, only a button can.
    std::optional<bool> backAnswer;

private:
    // After the game's frame, so that the key that closes the sheet reaches nothing beneath it.
    void AfterFrame() override;
};

}  // namespace desktop
