/*
 * Keeps the village's name and pictures, shows the player's buildings, and starts a share. The
 * slot files tie the picture code together: Capture writes one, StoredPicture reads it back, and
 * currentScreenShoot says which slot is shown large. Opening the finder notes the slot in
 * currentId, and the capture button uses it later, so that one has to come first. Steps that
 * change the name or the picture end by asking BlockWorld again what sharing still needs, and
 * OnShare puts the same questions before it sends.
 */
#include "game/sharing/profile/ui_profile.h"

#include "base/files.h"
#include "engine/render/drawing.h"
#include "engine/render/texture.h"
#include "engine/storage/paths.h"
#include "engine/ui/ui.h"
#include "game/ads/ads_helper.h"
#include "game/creatures/player/player.h"
#include "game/screens/hud/ui_in_game.h"
#include "game/screens/screen_actions.h"
#include "game/screens/ui_notification.h"
#include "game/services/fir_helper.h"
#include "game/sharing/village_api.h"
#include "game/startup/device/game_helper.h"
#include "game/startup/pages/popup_manager.h"
#include "game/startup/settings/pref.h"
#include "game/village/building_screens/building_icon.h"
#include "game/village/buildings/building_manager.h"
#include "game/world/block_world.h"
#include "game/world/props/world_label.h"

namespace {

constexpr auto kNameKey = "my_village_name";
constexpr auto kLikesKey = "MyLikeCount";
// Set to 1 both when a picture is taken and when a stored one is chosen.
constexpr auto kNewPictureKey = "OnAvatarChange";
// Both ends are accepted. The text field lets 24 characters be typed, so the upper limit is
// enforced in OnNameChange.
constexpr int kShortestName = 4, kLongestName = 16;
// OnShare passes this both when it asks for the remaining wait and when it pushes. With two
// different values, the check and the push could disagree on whether a wait is on.
constexpr int kSecondsBetweenShares = 30;

void Tell(const std::string& message, const std::string& button) {
    PopupManager::ShowPopup<UINotification>({}, {}, true).SetNotification(message, button);
}

void SetWorldMode(StateGame mode) {
    BlockWorld::GameMode = mode;
    if (UIInGame::Instance) UIInGame::Instance->GameModeChange();
}

// Without a picture the frame is switched off, which uncovers the icon that the template puts
// behind it.
void ShowPicture(ui::RawImage& frame, const Ref<Texture>& picture) {
    frame.SetTexture(picture);
    frame.object.SetActive(static_cast<bool>(picture));
}

// The top bar reaches into the corners of the picture, and the names over passers-by would be in it.
Bitmap ScreenWithoutHud() {
    auto& hud = UIInGame::Instance->object.GetOrAdd<ui::Group>();
    hud.SetAlpha(0);
    // Works by its lifetime, so it has to stay a named local: a temporary would be gone before the
    // screen is read.
    const WorldLabel::LeftOutOfPicture withoutLabels;
    Bitmap screen = Drawing::ReadScreen();
    hud.SetAlpha(1);
    return screen;
}

// A file that cannot be read is decoded as empty data, so an unused slot needs no check by the
// caller.
Ref<Texture> StoredPicture(int slot) { return Texture::Decode(TryReadFile(UIProfile::SlotFile(slot)).value_or("")); }

}  // namespace

void UIProfileBuildingNode::SetData(const std::string& name) {
    const BuildingInfo* building = BuildingManager::Instance->Repertory[name];
    // An unknown name leaves the cell as it was.
    if (!building) return;
    display->Show(*building);
    // The block figure is not multiplied by the number owned: three of a building whose Count is
    // 120 read "3 Buildings" and "120 Blocks".
    buildInfo->SetText(Format("{0} Buildings\n{1} Blocks", BuildingManager::Instance->GetCount(name), building->Count));
    buildName->SetText(building->BuildingName);
}

std::filesystem::path UIProfile::screenShootFilePath() { return Paths::Data() / "ScreenShoot"; }

std::filesystem::path UIProfile::SlotFile(int slot) {
    // The slash is part of screenShootFileName, so plain joining is enough: slot 2 gives
    // ".../ScreenShoot/VillageScreenShoot2.bytes".
    return Concat(screenShootFilePath().string(), screenShootFileName, slot, screenShootFileExtention);
}

void UIProfile::SetupUI() {
    BasePopup::SetupUI();
    // Comes before anything can be captured, since the slot files are written into this folder.
    CreateFolder(screenShootFilePath());
    // The default name is the field's placeholder, so that it need not be erased first.
    myVillageName->SetText(Pref::GetString(kNameKey, ""));
    // The count of the last good answer, shown until UpdateLikes brings a newer one.
    myLikeCount->SetText(Format("Likes: {0}", Pref::GetInt(kLikesKey)));

    myVillageName->editEnded.Add(this, &UIProfile::OnNameChange);
    shareButton->clicked.Add(this, &UIProfile::OnShare);
    backCapture->clicked.Add(this, &UIProfile::OnBackCapture);
    // currentId is read at the press, not now, because the slot is chosen later, when the finder
    // opens.
    capture->clicked.Add(this, [this] { OnTakeScreenShoot(currentId); });
    // Forced, since the slot shown large normally has a file, and an unforced click would just
    // select it again.
    takeScreenShoot->clicked.Add(this, [this] { OnClickScreenShoot(currentScreenShoot(), true); });
    for (int slot = 0; slot < std::ssize(listTakeScreenShoot); ++slot) {
        // The slot is captured by value: the loop variable is gone by the time of a click.
        listTakeScreenShoot[slot]->clicked.Add(this, [this, slot] { OnClickScreenShoot(slot, false); });
    }
    for (int tab = 0; tab < std::ssize(profileTab); ++tab) {
        profileTab[tab]->clicked.Add(this, [this, tab] { OnChangeTab(tab); });
    }

    SetMainScreenShoot();
    SetListScreenShoot();
    UpdateLikes();
}

void UIProfile::OnShowFinish() {
    BasePopup::OnShowFinish();
    ShowCaptureView(false);
    OnChangeTab(currentTab);
    ListBuildings();
    ShowWhatSharingNeeds();
    BlockWorld::GameMode = StateGame::Play;
    FIRhelper::logEvent("click_profile");
    AdsHelper::Instance->hideBanner();
}

void UIProfile::Hide() {
    // The banner that OnShowFinish hid comes back, unless the HUD is in its building state.
    // Without a HUD it comes back too.
    if (UIInGame::Instance && UIInGame::Instance->IsBuildingStateEnable()) {
        AdsHelper::Instance->hideBanner();
    } else {
        AdsHelper::Instance->isShowBNAdsMob = false;
        ShowTopBanner("bn_default");
    }
    SetWorldMode(StateGame::Play);
    BasePopup::Hide();
}

void UIProfile::ListBuildings() {
    const BuildingManager& buildings = *BuildingManager::Instance;
    buildingList = buildings.BuildingList;
    // Filters the copy, so the manager's own list stays whole. With counts of 2, 0 and 1, two
    // names remain.
    std::erase_if(buildingList, [&](const std::string& name) { return buildings.GetCount(name) <= 0; });
    noBuildings->SetActive(buildingList.empty());
    // Cells look their names up in buildingList by index, so a change to that list needs a new
    // Fill with the new size.
    scrollRect->Fill(static_cast<int>(buildingList.size()), buildingNode, [this](Object& cell, int index) {
        cell.Get<UIProfileBuildingNode>()->SetData(buildingList[index]);
    });
}

// The number is both the place in profileTab and a value of Tab, so the template has to add the
// tabs in the order of the enum.
void UIProfile::OnChangeTab(int tab) {
    currentTab = tab;
    detailPanel->SetActive(tab == kSharing);
    inventoryPanel->SetActive(tab == kBuildings);
    freeGemBtn->SetActive(tab == kBuildings);
    for (int index = 0; index < std::ssize(profileTab); ++index) profileTab[index]->SetSelected(index == tab);
}

// A refused name changes nothing that is stored: the earlier one stays in Pref and on the player.
void UIProfile::OnNameChange(const std::string& va) {
    if (CharacterCount(va) < kShortestName || CharacterCount(va) > kLongestName) {
        return Tell("The name for your village requires more than 4 and less than 16 characters", "Yes");
    }
    Pref::SetString(kNameKey, va);
    Player::SetName(va);
    FIRhelper::logEvent("change_name");
    ShowWhatSharingNeeds();
}

void UIProfile::ShowWhatSharingNeeds() {
    // OnShare tests the same two conditions, so the hint is empty exactly when a share could be
    // sent.
    const bool isNamed = !BlockWorld::VillageNameToShare().empty();
    const bool hasNewPicture = !BlockWorld::NewVillagePicture().empty();
    if (isNamed && hasNewPicture) return shareHint->SetText("");
    if (isNamed) return shareHint->SetText("To share, take a new picture.");
    if (hasNewPicture) return shareHint->SetText("To share, give your village a name.");
    shareHint->SetText("To share, give your village a name and take a new picture.");
}

void UIProfile::UpdateLikes() {
    auto show = [this](const std::optional<VisitGetLikeViewResult>& answer) {
        // No answer, or a refusal without data, leaves the stored count on the screen.
        if (!answer || !answer->data) return;
        Pref::SetInt(kLikesKey, answer->data->like);
        myLikeCount->SetText(Format("Visitor likes : {0}", answer->data->like));
    };
    VisitGetLikeView::Instance().getInfo(GameHelper::Instance->deviceid, Bind(this, show));
}

void UIProfile::SetMainScreenShoot() { ShowPicture(*screenShoot, StoredPicture(currentScreenShoot())); }

void UIProfile::SetListScreenShoot() {
    for (int slot = 0; slot < std::ssize(listScreenShoot); ++slot)
        ShowPicture(*listScreenShoot[slot], StoredPicture(slot));
}

void UIProfile::OnClickScreenShoot(int id, bool isForce) {
    if (!isForce && FileExists(SlotFile(id))) {
        currentScreenShoot.Set(id);
        SetMainScreenShoot();
        Pref::SetInt(kNewPictureKey, 1);
        return ShowWhatSharingNeeds();
    }
    // currentScreenShoot is left alone until Capture has a picture, so going back from the finder
    // keeps the former choice.
    currentId = id;
    SetWorldMode(StateGame::Capture);
    ShowCaptureView(true);
}

// The world stays in Capture until the popup closes, but the balances come back as soon as the finder goes.
void UIProfile::ShowCaptureView(bool shown) {
    infoObj->SetActive(!shown);
    takeScreenPanel->SetActive(shown);
    if (UIInGame::Instance) UIInGame::Instance->KeepViewClear(shown);
}

// A screen of 1920 x 1080 is halved to 960 x 540, and the side becomes 0.85 of 540, or 459. The
// finder takes its size from the same kPictureShare, so the marks and the result stay in step.
Bitmap UIProfile::VillagePicture(const Bitmap& screen) {
    const Bitmap half = Resize(screen, TruncateToInt(screen.Width() * 0.5), TruncateToInt(screen.Height() * 0.5));
    const int side = TruncateToInt(kPictureShare * half.Height());
    Bitmap square({side, side});
    std::ranges::copy(ResizeCanvas(half.Pixels(), half.Width(), half.Height(), side, side), square.Pixels().begin());
    return square;
}

Bitmap UIProfile::Resize(const Bitmap& texture2D, int targetX, int targetY) {
    return texture2D.Resized({targetX, targetY});
}

std::vector<Color32> UIProfile::ResizeCanvas(std::span<const Color32> pixels, int oldWidth, int oldHeight, int width,
                                             int height) {
    std::vector<Color32> canvas(size_t(width) * height, Color32{0, 0, 0, 0});
    // Half of the surplus is cut from each side: 540 rows cut to 459 start at row 40. A canvas
    // larger than the picture gives a negative start: 4 rows on 8 start at -2, so canvas rows 2 to
    // 5 are filled and the others stay clear.
    const int firstRow = (oldHeight - height) / 2, firstColumn = (oldWidth - width) / 2;
    for (int row = 0; row < height; ++row) {
        const int from = row + firstRow;
        if (from < 0 || from >= oldHeight) continue;
        for (int column = 0; column < width; ++column) {
            const int source = column + firstColumn;
            if (source >= 0 && source < oldWidth)
                canvas[size_t(row) * width + column] = pixels[size_t(from) * oldWidth + source];
        }
    }
    return canvas;
}

Routine UIProfile::Capture(int id) {
    takeScreenPanel->SetActive(false);
    // The panel is hidden first, and the wait lets a frame be drawn without it. Read sooner, the
    // screen would still hold the marks and the buttons.
    co_await EndOfFrame();
    const Bitmap picture = VillagePicture(ScreenWithoutHud());
    currentScreenShoot.Set(id);
    ReplaceFile(SlotFile(id), picture.EncodeJpeg());
    // Made from the pixels at hand, so the new file need not be read back. Both frames share the
    // one texture.
    const Ref<Texture> texture = Texture::Create(picture);
    ShowPicture(*screenShoot, texture);
    ShowPicture(*listScreenShoot.at(id), texture);

    ShowCaptureView(false);
    Player::Instance->UpdateSavePoint();
    Pref::SetInt("UpdateProfile", 1);
    Pref::SetInt(kNewPictureKey, 1);
    FIRhelper::logEvent("take_screen_shoot");
    // Last, once the file, the slot and the marks in Pref are stored, so that the hint judges the
    // new state.
    ShowWhatSharingNeeds();
}

void UIProfile::OnShare() {
    // Without a name and a new picture the world sends nothing and answers nothing, yet counts the attempt, so that a
    // share made within the next 30 s would be told to wait. Such a tap goes no further: the hint under the pictures
    // says what is missing, and the button stays ready. Within the wait, the world still answers how long it is.
    const bool canSend = !BlockWorld::VillageNameToShare().empty() && !BlockWorld::NewVillagePicture().empty();
    if (canSend || BlockWorld::SecondsBeforeNextPush(true, kSecondsBetweenShares) > 0) {
        // Has to precede the push: if the answer came during that call, disabling afterwards would
        // undo what OnShared did and leave the button dead.
        shareButton->SetInteractable(false);
        BlockWorld::OnPushDataToServer(true, true, kSecondsBetweenShares, Bind(this, &UIProfile::OnShared));
    }
    // Counts each tap, also one that stopped at the hint.
    FIRhelper::logEvent("click_share");
}

// The wait matters just for a failure: 12 names the seconds, while 0 gives the plain message.
// Every outcome enables the button again, which OnShare had disabled.
void UIProfile::OnShared(bool succeeded, int secondsToWait) {
    if (succeeded) {
        Tell("Your village has been shared", "Ok");
    } else if (secondsToWait > 0) {
        Tell(Format("Your village share failed please try again in {0} seconds", secondsToWait), "OK");
    } else {
        Tell("Your village share failed please try again", "OK");
    }
    shareButton->SetInteractable(true);
    ShowWhatSharingNeeds();
}
