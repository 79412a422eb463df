/*
 * Stages and shares the player's photo, opens the leaderboard, asks for an update and shows a gift
 * picture. A share stores its message, switches the photo object on and starts ShareCaptureAsync,
 * which takes the picture over two frames, switches the object off again and passes picture and
 * message to the native share menu. The update popup is built once by BuildUpdatePopup and then
 * filled by Init whenever the canvas requests an update. The gift popup decodes its picture each
 * time it is enabled and drops it on Close.
 */
#include "game/runner/sharing/share_photo_script.h"

#include "base/files.h"
#include "engine/animation/animator.h"
#include "engine/render/atmosphere.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/runner/hero/character_script.h"
#include "game/runner/run/game_play_script.h"
#include "game/runner/screens/menu_transitions_controller.h"
#include "game/runner/session/game_manager.h"
#include "game/runner/widgets/bitmap_digit_display.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/native_features_manager.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/utils/scene_utils.h"
#include "game/runner_platform/zentavo_platform.h"
#include "game/startup/device/game_helper.h"

namespace runner {
namespace {

constexpr auto kShareLayer = "Share";

// Keeps the child's local pose while reparenting, then zeroes position and rotation, so that it
// stands exactly at the parent's origin. Local scale is left as it was.
void PlaceUnder(Object& child, const Ref<Object>& parent) {
    child.SetParent(parent, Keep::LocalPose);
    child.SetLocalPosition({});
    child.SetLocalRotation({});
}

}  // namespace

// ---- The photo

void SharePhotoScript::ShareScoreCard(int score, const std::vector<std::string>& /*wordList*/,
                                      const std::string& /*bottomsentence*/, const std::string& message,
                                      const Ref<Texture>& /*img*/) {
    // The ambient colour is shared by the whole scene, so this also changes the run's light until
    // RefreeshBGLight is called after the capture.
    Atmosphere::ambient = Ambiant;
    const Template figure = Template::Find(ZentavoSaveManager::Progress().SelectedCharacter);
    if (char_) char_->Destroy();
    char_ = nullptr;
    if (!boulder_) {
        Template boulder;
        if (figure) {
            // The boulder's template can only be read from a live CharacterScript, so a throwaway
            // figure is made for the lookup. DestroyNow removes it at once, so that it cannot
            // linger into the picture.
            Object& probe = figure.Instantiate();
            if (const Ref<CharacterScript> script = probe.Get<CharacterScript>())
                boulder = script->AlternateBoulderTemplate;
            probe.DestroyNow();
        }
        // Reached with an empty template when there is no figure, no CharacterScript on it, or no
        // alternate boulder set.
        if (!boulder) boulder = Template::Find("Boulder_Default");
        if (boulder) {
            Object& made = boulder.Instantiate({.position = Vec3(), .rotation = Quat()});
            ZentavoUtils::SetLayerOfGo(kShareLayer, made, true);
            PlaceUnder(made, BoulderRoot);
            boulder_ = made;
        }
    }
    ZentavoPlatform::ReportAchievementSignal("shareScore", 1);
    // Without a template for the selected character there is nothing to photograph, so the object
    // stays as it is and no capture starts.
    if (!figure) return;
    Object& made = figure.Instantiate({.position = Vec3(), .rotation = Quat()});
    if (const Ref<CharacterScript> script = made.Get<CharacterScript>()) script->SetBoost(1);
    ZentavoUtils::SetLayerOfGo(kShareLayer, made, true);
    message_ = message;
    PlaceUnder(made, CharacterRoot);
    char_ = made;
    if (Score) Score->SetValue(score);
    object.SetActive(true);
    // The search includes inactive children. The HasState check lets a figure without this pose be
    // photographed as it stands, and the zero fade puts the pose on without a blend.
    if (const Ref<Animator> animator = made.GetInChildren<Animator>(Inactive::Include);
        animator && animator->HasState("BrammScreenShot")) {
        animator->CrossFade("BrammScreenShot", 0);
    }
    Start(ShareCaptureAsync());
}

// The capture switches the object off when it is done, so a share switches it on first: a second share must work.
void SharePhotoScript::ShareCharacter(const std::string& catId) {
    ShareCharacter({}, catId, LocalizationManager::Instance().FormatVerbatim("share_cat_msg", {Localize(catId)}));
}

void SharePhotoScript::ShareCharacter(const std::string& /*caption*/, const std::string& /*catID*/,
                                      std::string message) {
    message_ = std::move(message);
    object.SetActive(true);
    Start(ShareCaptureAsync());
}

Routine SharePhotoScript::ShareCaptureAsync() {
    // Waiting for the end of the frame lets the figure, pose and score set up by the caller take
    // effect before the camera is read.
    co_await EndOfFrame();
    const Ref<Texture> shot = ZentavoUtils::ScreenShotCamera(1920, 1080, Camera);
    co_await NextFrame();
    // No wait follows the switch-off, so the remaining steps run through in one go and do not
    // depend on the object being active.
    object.SetActive(false);
    if (Gameplay) Gameplay->RefreeshBGLight();
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->MakeCameraCaptureEffect();
    NativeFeaturesManager::SocialShare(
        {.titleOfShareMenu = Localize("Share_via"), .textToShare = message_, .gameId = kShareGameId}, shot);
}

std::string SharePhotoScript::FileToByteArray(const std::string& fileName) { return ReadFile(fileName); }

// ---- The leaderboard

void SocialButtonScript::AtCreation() {
    if (GooglePlayImg) GooglePlayImg->SetActive(true);
    if (GameCenterImg) GameCenterImg->SetActive(false);
}

void SocialButtonScript::GoToLeaderBoards() {
    // With no GameManager the plain name "Main" is passed on instead of a platform id.
    ZentavoPlatform::ShowStoreLeaderBoard(
        GameManager::Instance ? GameManager::Instance->GetLeaderboardPlatformId("Main") : "Main");
}

// ---- The update

void UpdatePopup::Init(std::string updateURL, bool forceUpdate) {
    forceUpdate_ = forceUpdate;
    IsClosable = !forceUpdate;
    updateURL_ = std::move(updateURL);
    UpdateText->SetText(Localize("need_client_update_body"));
    // Init can run more than once on the same popup. Clearing the handlers first keeps one click
    // from acting twice, and removes the close handler left by an earlier optional request when
    // this one is forced.
    CloseButton->clicked.Clear();
    CloseButton->object.SetActive(!forceUpdate);
    if (!forceUpdate) CloseButton->clicked.Add(this, [this] { OnCloseBTNClicked(); });
    Actionbutton->clicked.Clear();
    Actionbutton->clicked.Add(this, [this] { OnActionBTNClicked(); });
}

void UpdatePopup::OnCloseBTNClicked() {
    if (ZentavoCanvas::Instance) ZentavoCanvas::Instance->OnUpdatePopClosed();
}

void UpdatePopup::OnActionBTNClicked() {
    GameHelper::gotoLink(updateURL_);
    if (!forceUpdate_) OnCloseBTNClicked();
}

UpdatePopup& BuildUpdatePopup(Object& popup) {
    auto& update = popup.Add<UpdatePopup>();
    auto dialog = KeyDialog(ui::Box(popup, "Content").Fill(), {.title = "update_title"});
    update.CloseButton = dialog.close;
    ui::Icon(dialog.body, "Picture", "download", 120);
    update.UpdateText = ui::Label(dialog.body, "Text", kBodyText);
    update.Actionbutton = KeyButton(dialog.body, "Update", {.text = "update_button", .icon = "download"});
    // Subscribing comes after the widgets are assigned, because Init dereferences all three of
    // them. A popup with no canvas above it is built but gets no requests from here.
    if (ZentavoCanvas* canvas = popup.GetInParents<ZentavoCanvas>().Get()) {
        canvas->updateRequested.Add(&update,
                                    [&update](std::string url, bool forced) { update.Init(std::move(url), forced); });
    }
    return update;
}

// ---- The partner's gift

void VelmorGiftPopup::AtEnable() {
    if (!ImgTarget || RawImgNameInRessources.empty()) return;
    const std::optional<std::string> bytes = Resources::Bytes(RawImgNameInRessources);
    if (!bytes) return;
    // The texture is kept in the member while the popup is open. A missing file or a failed decode
    // leaves the image as it was.
    texture_ = Texture::Decode(*bytes);
    if (!texture_) return;
    // Width and Height set the part of the texture that is shown, measured from its origin, so
    // they have to be filled in along with the picture's name.
    ImgTarget->SetSprite(Sprite::Create(*texture_, {{0, 0}, {float(Width), float(Height)}}));
}

void VelmorGiftPopup::Close() {
    object.SetActive(false);
    texture_ = nullptr;
}

void VelmorGiftPopup::GoToSelector() {
    // The choice is stored before the selector opens, so that the selector can already find it in
    // the progress.
    ZentavoSaveManager::Progress().SelectedCharacter = "Olivia";
    Close();
    if (GameManager::Instance) GameManager::Instance->menuController->GoToSelectCat();
}

}  // namespace runner
