/*
 * Hands sign-in, scores and the leaderboard to a Java helper class by method name, and answers the
 * callbacks for a failed sign-in and for the avatar. The Java calls do not look at `stateAuthent`;
 * just the delayed sign-in answer depends on it.
 */
#include "game/startup/device/social_helper.h"

#include "base/log.h"
#include "engine/ui/image.h"
#include "game/services/downloads/image_loader.h"
#include "game/startup/device/game_helper_android.h"
#include "platform/java.h"

namespace {

template <class... Args>
void CallGamesService(std::string_view method, const Args&... args) {
    // The object is created first, and the method is then called on the class that the object
    // names, not on the object.
    const platform::JavaObject service = platform::JavaObject::New("com.helper.game.GGHelper");
    platform::JavaClass(service.ClassName()).Call(method, args...);
}

}  // namespace

void SocialHelper::AtCreation() {
    // The first component keeps the place; a later one does not replace it.
    if (!Instance) Instance = this;
}

Routine SocialHelper::authentSocialDelay(SignInCallback callback, float seconds) {
    Log::Info("diror: social authentSocialDelay 1");
    co_await Seconds(seconds);
    Log::Info("diror: social authentSocialDelay 2");
    // Read after the wait, so a change during it counts. States 0, 1 and 2 leave the callback
    // uncalled; a state of 3 would give it status 0 and three empty strings.
    if (stateAuthent == 0) {
        Log::Info("diror: social authentSocialDelay 3");
    } else if (stateAuthent != 1 && stateAuthent != 2) {
        Call(callback, 0, "", "", "");
    }
}

bool SocialHelper::checkGamePlayInstalled() {
    Log::Info("diror: checkGamePlayInstalled");
    return GameHelperAndroid::checkPackageAppIsPresent("com.google.android.play.games");
}

void SocialHelper::showAvatar(Ref<ui::Image> image, std::function<void(bool)> callback) {
    // Five characters or fewer count as no address: the callback gets false at once and nothing is
    // loaded.
    if (getImgUrl().size() <= 5) return Call(callback, false);
    const auto show = [image, callback](Ref<Texture> picture) {
        if (picture) image->SetSprite(ImageLoader::CreateSprite(picture));
        Call(callback, static_cast<bool>(picture));
    };
    ImageLoader::loadImageTexture(getImgUrl(), 100, 100, Bind(image, show));
}

void SocialHelper::javaAuthen() { CallGamesService("login"); }

void SocialHelper::javaSubmitscore(int score, std::string_view lid) { CallGamesService("submitScore", score, lid); }

void SocialHelper::javaShowLeaderboard() { CallGamesService("showLeaderBoard"); }
