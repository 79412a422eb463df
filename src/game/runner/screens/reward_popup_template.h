// The reward popup, over any page: the coin flipping in, its amount, and the choice to double it by a video.
#pragma once

class Object;

namespace runner {

class RewardPopup;

RewardPopup& AddRewardPopup(Object& canvas);

}  // namespace runner
