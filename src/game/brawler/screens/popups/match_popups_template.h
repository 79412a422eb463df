// The match popups on the brawler's canvas. Each starts inactive; the match flow opens the lose and win popups, and the
// win popup opens the secret gift.
#pragma once

#include "base/ref.h"

class Object;

namespace brawlix {

class PopupProgressGift;

struct MatchPopups {
    Ref<Object> popupLose, popupWin;
    Ref<PopupProgressGift> popupGift;
};

MatchPopups AddMatchPopups(Object& canvas);

}  // namespace brawlix
