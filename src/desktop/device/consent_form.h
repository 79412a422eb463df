// Asks the player for consent to personalised ads, or answers in the player's place when a test says so.
#pragma once

#include "desktop/core/context.h"
#include "desktop/views/sheet.h"

namespace desktop {

class ConsentForm : public Referable {
public:
    explicit ConsentForm(Context& context);

    void Open();

private:
    void FollowSwitch();
    void Answer(bool accepted);

    Context& context_;
    Ref<Sheet> sheet_;
};

}  // namespace desktop
