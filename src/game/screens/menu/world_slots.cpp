/*
 * Lists the saved worlds as cards and lets the player enter, delete or create one. Each refresh
 * reads the world names afresh and fills a pool of reused cards, whose clicks pass the stored name
 * to own_worlds. Entering takes two steps in a fixed order: the world is chosen first, then play
 * starts with no name given. The stored isFreeNewWorld switch links the ad, the list's button and
 * the naming popup.
 */
#include "game/screens/menu/world_slots.h"

#include "base/files.h"
#include "base/text.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/screens/menu/own_worlds.h"
#include "game/screens/menu/ui_wellcome.h"
#include "game/screens/prefs_utils.h"
#include "game/screens/screen_actions.h"
#include "game/screens/ui_notification.h"
#include "game/screens/widgets/ui_texture.h"
#include "game/world/environment/vantrel_environment.h"

namespace {

// Null when the file can't be read, which makes Init fall back to the default picture.
Ref<Texture> ScreenshotOf(const std::string& world) {
    const std::filesystem::path root = VantrelEnvironment::GetPathDataSave();
    const std::optional<std::string> bytes = TryReadFile(root / (world + VantrelEnvironment::screenShootName()));
    return bytes ? Texture::Decode(*bytes) : nullptr;
}

void PlayCurrentWorld() {
    UIWellcome::Instance->Play(GameType::Mortarvale);
    if (UIListSaveGame::Instance) UIListSaveGame::Instance->Hide();
}

}  // namespace

void UISaveGameItem::AtCreation() {
    selectButton->clicked.Add(this, &UISaveGameItem::OnClickSelect);
    deleteButton->clicked.Add(this, &UISaveGameItem::OnClickDelete);
}

void UISaveGameItem::Init(std::string worldName, DateTime written, Ref<Texture> screenshotCache) {
    worldName_ = std::move(worldName);
    // Only the label changes for the default world; selecting and deleting still use the stored
    // name.
    label->SetText(worldName_ == own_worlds::kDefault ? "Default" : worldName_);
    dateLabel->SetText(ToText(written, "dd/MM/yyyy hh:mm tt"));
    ShowPicture(screenshotCache ? screenshotCache : defaultTexture);
}

// Its middle, as much as fills the frame.
void UISaveGameItem::ShowPicture(Ref<Texture> picture) {
    // Picture must not be null. The larger ratio fills the frame and the other axis is cropped
    // evenly: for a 536x152 picture in a 268x152 frame, cover is (0.5, 1), so share is (0.5, 1)
    // and the crop starts at (0.25, 0).
    const Vec2 cover = screenshotTexture->element.Size() / Vec2(picture->Size());
    const Vec2 share = cover / std::max(cover.x, cover.y);
    screenshotTexture->SetUvRect({(1.0f - share) / 2.0f, share});
    screenshotTexture->SetTexture(std::move(picture));
}

void UISaveGameItem::OnClickSelect() {
    own_worlds::ChooseSaved(worldName_);
    PlayCurrentWorld();
}

void UISaveGameItem::OnClickDelete() {
    // The callback holds a copy of the name and not the card, since a refresh may give the card to
    // another world before the player answers.
    UINotification::Tell("After deleting all data in this world, do you want to delete this world",
                         [name = worldName_] {
                             own_worlds::Delete(name);
                             if (UIListSaveGame::Instance) UIListSaveGame::Instance->Refresh();
                         });
}

void UIListSaveGame::SetupUI() {
    newGameButton->clicked.Add(this, &UIListSaveGame::OnClickNewWorld);
    BasePopup::SetupUI();
}

void UIListSaveGame::OnShowFinish() {
    Refresh();
    BasePopup::OnShowFinish();
}

void UIListSaveGame::Refresh() {
    const std::vector<std::string> worlds = VantrelEnvironment::GetListSaveGame();
    ShowWorlds(worlds);

    // With one world or none, the content is centred and can't scroll. From two on, it starts at
    // the left edge.
    const bool scrolls = worlds.size() > 1;
    const float align = scrolls ? 0 : 0.5f;
    ui::Element& content = *savedGamesScrollView->content;
    // Stopped before the offset is reset, so that leftover motion can't carry the content away
    // again.
    savedGamesScrollView->StopMoving();
    savedGamesScrollView->SetEnabled(scrolls);
    content.SetAnchors({align, 0}, {align, 1});
    content.SetPivot({align, 0.5f});
    content.SetOffset({0, 0});

    listState[0]->SetActive(!PrefsUtils::isFreeNewWorld());
    listState[1]->SetActive(PrefsUtils::isFreeNewWorld());
    BasePopup::Refresh();
}

void UIListSaveGame::ShowWorlds(const std::vector<std::string>& worlds) {
    // The pool only grows. Cards beyond the current worlds are hidden and kept for a longer list.
    while (listSaveItem_.size() < worlds.size()) {
        const Placement placement{.parent = savedGamesScrollView->content->object,
                                  .name = ToText(listSaveItem_.size(), "00000")};
        listSaveItem_.push_back(saveGameItem.Instantiate(placement).Get<UISaveGameItem>());
    }
    for (size_t index = 0; index < listSaveItem_.size(); ++index) {
        listSaveItem_[index]->object.SetActive(index < worlds.size());
        if (index >= worlds.size()) continue;
        const std::string& world = worlds[index];
        listSaveItem_[index]->Init(world, VantrelEnvironment::GetSaveDateTime(world), ScreenshotOf(world));
    }
}

void UIListSaveGame::OnClickNewWorld() {
    if (PrefsUtils::isFreeNewWorld()) {
        PopupManager::ShowPopup<UICreateNewWorld>({}, {}, /*overlay=*/true);
        return;
    }
    WatchAdFor(this, "create_world", [this] {
        // Stored before the popup opens, so cancelling the naming doesn't lose the paid world.
        PrefsUtils::isFreeNewWorld.Set(true);
        Refresh();
        PopupManager::ShowPopup<UICreateNewWorld>({}, {}, /*overlay=*/true);
    });
}

void UICreateNewWorld::SetupUI() {
    createWorld->clicked.Add(this, &UICreateNewWorld::OnClickCreate);
    cancelBtn->clicked.Add(this, &UICreateNewWorld::OnCloseClick);
    BasePopup::SetupUI();
}

void UICreateNewWorld::OnShowFinish() {
    worldName->SetText("");
    BasePopup::OnShowFinish();
}

void UICreateNewWorld::OnClickCreate() {
    const std::string name = worldName->GetText();
    if (const std::optional<std::string> refusal = own_worlds::RefusalOfName(name))
        return UINotification::Tell(*refusal);

    own_worlds::CreateAndChoose(name);
    PlayCurrentWorld();
    Hide();
    // Reached only once a world was created; a refused name returns earlier and leaves the switch
    // set.
    PrefsUtils::isFreeNewWorld.Set(false);
}
