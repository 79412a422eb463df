// The visitor's panel in the HUD, and the device's memory of the villages liked in the last two days.
#pragma once

#include <deque>
#include <string>

#include "engine/ui/kit/built.h"
#include "game/sharing/village_records.h"

class LikeAndShare : public Component {
public:
    // The village being visited.
    static inline PlayerVisit curUser;

    // Builds the panel into a row.
    static void AddTo(ui::Parent row);
    static std::string_view IconFor(bool liked) { return liked ? "heart" : "like"; }

    // True also for an id that is merely part of the stored text.
    static bool IsLike(const std::string& uid);
    static void SaveLike(const std::string& uid);
    // As the game shuts down.
    static void Forget();

    void OnClickLike();
    void OnClickShare() {}

private:
    void AtEnable() override;
    void ShowLiked(bool liked);

    static std::string WithoutOldLikes(const std::string& stored, int64_t now);
    static void Remember(const std::string& uid);

    static inline bool ischeckOverTime = true;  // the store has not been pruned in this run
    static inline std::deque<std::string> listLiked;

    Ref<ui::ButtonWidget> likeButton;
};
