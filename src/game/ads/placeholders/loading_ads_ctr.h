// A panel that waits a few seconds for an interstitial to become ready.
#pragma once

#include "engine/scene/component.h"

// Gets 1 when the interstitial is ready, and 0 when the wait ended first.
using onSHowPgr = std::function<void(int)>;

class LoadingAdsCtr : public Component {
public:
    void showPgr(std::string placement, onSHowPgr cb);

private:
    void AtEnable() override { Start(GiveUpLater()); }
    void EachFrame() override;

    Routine GiveUpLater();
    void Finish(int outcome);
    void SetShown(bool shown);

    std::string placement_;
    onSHowPgr cb_;
};
