// The list of the player's worlds, and the popup that names a new one. A new world costs a rewarded ad, which is
// remembered until the world has been made.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/date_time.h"
#include "game/startup/pages/popup_manager.h"

class Texture;

namespace UIExtensions {
class UITexture;
}

// One world's card.
class UISaveGameItem : public Component {
public:
    // Set by the template.
    Ref<Texture> defaultTexture;
    Ref<ui::ButtonWidget> selectButton, deleteButton;
    Ref<UIExtensions::UITexture> screenshotTexture;
    Ref<ui::Text> dateLabel, label;

    // The screenshot may be empty.
    void Init(std::string worldName, DateTime written, Ref<Texture> screenshotCache);

private:
    void AtCreation() override;
    void AtDisable() override { ShowPicture(defaultTexture); }
    void ShowPicture(Ref<Texture> picture);
    void OnClickSelect();
    void OnClickDelete();

    std::string worldName_;
};

class UIListSaveGame : public SingletonPopup<UIListSaveGame> {
public:
    // Set by the template.
    Template saveGameItem;
    Ref<ui::ScrollView> savedGamesScrollView;
    Ref<ui::ButtonWidget> newGameButton;
    std::array<Ref<Object>, 2> listState;  // on that button: while it needs an ad, and once that is watched

    void Refresh() override;

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void ShowWorlds(const std::vector<std::string>& worlds);
    void OnClickNewWorld();

    std::vector<Ref<UISaveGameItem>> listSaveItem_;
};

class UICreateNewWorld : public SingletonPopup<UICreateNewWorld> {
public:
    // Set by the template.
    Ref<ui::TextFieldWidget> worldName;
    Ref<ui::ButtonWidget> cancelBtn, createWorld;

private:
    void SetupUI() override;
    void OnShowFinish() override;
    void OnClickCreate();
};
