/*
 * Runs the visitor's like button and remembers likes in a short list in memory and in a file. A
 * click sends the like, and once it is answered SaveLike stores it, pruning old entries on the
 * first save of a run. IsLike searches both places. The button takes its state from curUser when
 * the panel is enabled, so the village must be set before that.
 */
#include "game/sharing/like_and_share.h"

#include "base/clock.h"
#include "base/files.h"
#include "engine/scene/frame.h"
#include "engine/ui/ui.h"
#include "game/creatures/player/player.h"
#include "game/services/downloads/down_load_util.h"
#include "game/sharing/village_api.h"
#include "game/startup/device/game_helper.h"

namespace {

// 172799 seconds, one short of two days; a like of exactly this age is still kept.
constexpr int64_t kRecentSeconds = 2 * 24 * 3600 - 1;
constexpr size_t kMostRemembered = 10;
constexpr size_t kShortestEntry = 6;  // shorter stored text is no like

// "seconds,owner" for each like, joined by ";".
std::string StoreFile() { return DownLoadUtil::CacheFile("memplike.dat"); }

}  // namespace

// A game started again prunes its store afresh, and remembers only what that store holds.
void LikeAndShare::Forget() {
    ischeckOverTime = true;
    listLiked.clear();
    curUser = {};
}

namespace {

const FrameTask kForgetTheLikes(FramePhase::ShutDown, LikeAndShare::Forget);

}  // namespace

void LikeAndShare::AddTo(ui::Parent row) {
    auto& panel = row.object.Add<LikeAndShare>();
    panel.likeButton = ui::Button(row, "Like", {.text = "Like", .icon = IconFor(false), .look = theme::Danger})
                           .OnClick(&panel, &LikeAndShare::OnClickLike);
}

// The HUD is kept from one visit to the next, so this cannot wait for the start hook.
void LikeAndShare::AtEnable() {
    curUser.status_like = IsLike(curUser.userid);
    ShowLiked(curUser.status_like);
}

void LikeAndShare::ShowLiked(bool liked) {
    likeButton->label->SetText(liked ? "Liked" : "Like");
    likeButton->icon->SetSprite(theme::GetSprite(IconFor(liked)));
    likeButton->SetInteractable(!liked);
}

void LikeAndShare::OnClickLike() {
    // Blocks a second tap until the answer comes. ShowLiked then enables the button again if the
    // like failed.
    likeButton->SetInteractable(false);
    // The owner is captured because curUser may be another village by the time of the answer.
    auto answered = [this, owner = curUser.userid](const std::optional<ApiResultOb>& answer) {
        ShowLiked(answer.has_value());
        if (answer && Player::Instance) SaveLike(owner);
    };
    VisitUpdateLike::Instance().update(curUser.userid, GameHelper::Instance->deviceid, Bind(this, answered));
}

bool LikeAndShare::IsLike(const std::string& uid) {
    return std::ranges::count(listLiked, uid) > 0 || Contains(TryReadFile(StoreFile()).value_or(""), uid);
}

void LikeAndShare::SaveLike(const std::string& uid) {
    const int64_t now = Clock::UnixSeconds();
    std::string text = TryReadFile(StoreFile()).value_or("");
    const bool prunes = std::exchange(ischeckOverTime, false);
    if (prunes) text = WithoutOldLikes(text, now);
    if (!Contains(text, uid)) {
        const std::string entry = Concat(now, ",", uid);
        // A store that is empty or too short is replaced, so the text never starts with a stray
        // separator.
        text = text.size() >= kShortestEntry ? Concat(text, ";", entry) : entry;
        ReplaceFile(StoreFile(), text);
    } else if (prunes) {
        // The village is stored already and gets no second entry, but the pruned text still has to
        // be written.
        ReplaceFile(StoreFile(), text);
    }
    Remember(uid);
}

std::string LikeAndShare::WithoutOldLikes(const std::string& stored, int64_t now) {
    std::vector<std::string> kept;
    for (const std::string& entry : Split(stored, ';')) {
        const std::vector<std::string> parts = Split(entry, ',');
        // An unreadable time counts as 0 and so as too old. With now at 1000000, likes from 827201
        // on are kept.
        if (parts.size() != 2 || TryParseLong(parts[0]).value_or(0) < now - kRecentSeconds) continue;
        kept.push_back(entry);
        Remember(parts[1]);
    }
    return Join(kept, ";");
}

void LikeAndShare::Remember(const std::string& uid) {
    listLiked.push_back(uid);
    // An eleventh id pushes out the oldest, which IsLike can still find in the file.
    if (listLiked.size() > kMostRemembered) listLiked.pop_front();
}
