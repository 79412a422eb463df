// Small pieces of the runner's interface: the photo that a player shares, the leaderboard button, the popup that asks
// for an update and a partner's gift.
#pragma once

#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/runner_platform/overlay/behaviour_popup.h"

class Camera;
class Texture;

namespace runner {

class BitmapDigitDisplay;
class GamePlayScript;

inline constexpr auto kShareGameId = "ridgeleap";

// Takes a picture of its own little scene, the selected runner with a boulder, and hands it to the share sheet.
class SharePhotoScript : public Component {
public:
    Color Ambiant{0.8f, 0.8f, 0.85f, 1};
    Ref<::Camera> Camera;
    Ref<Object> CharacterRoot, BoulderRoot;
    Ref<BitmapDigitDisplay> Score;
    Ref<GamePlayScript> Gameplay;  // whose light comes back after the picture

    void ShareScoreCard(int score, const std::vector<std::string>& wordList, const std::string& bottomsentence,
                        const std::string& message, const Ref<Texture>& img);
    void ShareCharacter(const std::string& catId);
    void ShareCharacter(const std::string& caption, const std::string& catID, std::string message);
    static std::string FileToByteArray(const std::string& fileName);

    const std::string& Message() const { return message_; }

private:
    Routine ShareCaptureAsync();

    Ref<Object> char_, boulder_;
    std::string message_;
};

class SocialButtonScript : public Component {
public:
    Ref<Object> GameCenterImg, GooglePlayImg;

    void GoToLeaderBoards();

private:
    void AtCreation() override;
};

// Asks for an update. A forced one cannot be closed, and stays after its button has opened the store.
class UpdatePopup : public BehaviourPopup {
public:
    Ref<ui::ButtonWidget> CloseButton, Actionbutton;
    Ref<ui::Text> UpdateText;

    void Init(std::string updateURL, bool forceUpdate);
    void OnCloseBTNClicked();
    void OnActionBTNClicked();
    void HandleAndroidBackButton() override { OnCloseBTNClicked(); }

private:
    std::string updateURL_;
    bool forceUpdate_ = false;
};

// A partner's gift: a packaged picture, and the way to the runners with "Olivia" chosen.
class VelmorGiftPopup : public Component {
public:
    std::string RawImgNameInRessources;
    Ref<ui::Image> ImgTarget;
    int Width = 0, Height = 0;

    void Close();
    void GoToSelector();

private:
    void AtEnable() override;

    Ref<Texture> texture_;
};

// Fills the overlay's update popup; the overlay shows it when the configuration names an address.
UpdatePopup& BuildUpdatePopup(Object& popup);

}  // namespace runner
