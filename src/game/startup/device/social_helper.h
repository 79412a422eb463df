// The games service: sign-in, leaderboards, achievements and the player's avatar. This build has no such service, so
// most operations do nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class SocialHelper : public Component {
public:
    using SignInCallback = std::function<void(int status, std::string, std::string, std::string)>;

    static inline Ref<SocialHelper> Instance;

    // 0: not tried. 1: under way. 2: signed in. Anything else: failed.
    int stateAuthent = 0;

    void authentSocial(const SignInCallback&) {}
    // After the wait, tells the callback of a sign-in that has failed.
    Routine authentSocialDelay(SignInCallback callback, float seconds);
    static bool checkGamePlayInstalled();

    std::string getImgUrl() const { return ""; }
    void showAvatar(Ref<ui::Image> image, std::function<void(bool)> callback);

    std::string getLeaderBoardId(int /*type*/) const { return ""; }
    void submitScore(int /*type*/, int /*score*/) {}
    void showLeaderBoard() {}
    void showArchivement() {}
    void submitArchivement(std::string_view /*id*/, double /*progress*/) {}
    void incrementAchievement(std::string_view /*id*/, int /*step*/) {}
    // What the public ones would hand on to the service once signed in.
    void _submitScore(std::string_view /*lid*/, int /*score*/) {}
    void _submitArchivement(std::string_view /*id*/, double /*progress*/) {}
    void _incrementAchievement(std::string_view /*id*/, int /*step*/) {}
    void _showArchivement() {}
    void _showLeaderBoard() {}

    // Straight to the Android side, whose errors they pass on.
    static void javaAuthen();
    static void javaSubmitscore(int score, std::string_view lid);
    static void javaShowLeaderboard();

private:
    void AtCreation() override;
};
