// The advertiser's page that a tap on a board opens: on a phone the browser would take over. It keeps the game's
// input, sound and time while it is up, and closes with its button.
#pragma once

#include <functional>
#include <string_view>

#include "desktop/ads/test_product.h"
#include "desktop/views/overlay.h"

namespace desktop {

class AdvertiserPage : public Modal {
public:
    std::function<void()> closed;

    // With `leavesApp`, the game hears that it went to the background, and that it came back on closing.
    static AdvertiserPage& Open(const TestProduct& product, std::string_view network, bool leavesApp);
    static bool IsOpen();

    void Close();

private:
    bool leavesApp_ = false;
};

}  // namespace desktop
