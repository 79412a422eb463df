/*
 * Checks three overlays of the runner on a small scene built by hand: the picture shared of a
 * runner, a partner's gift and the notice of an update. The fixture supplies the root object, the
 * callback invoker and the canvas, and each test adds the objects it needs. Components get their
 * fields before they are activated or called, as that is when they use them.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/ui/ui.h"
#include "game/runner/sharing/share_photo_script.h"
#include "game/runner_platform/back_key.h"
#include "game/runner_platform/callback_invoker.h"
#include "game/runner_platform/localization/localization_manager.h"
#include "game/runner_platform/overlay/overlay_template.h"
#include "game/runner_platform/overlay/zentavo_canvas.h"
#include "game/runner_platform/save/zentavo_save_manager.h"
#include "game/runner_platform/storage/local_registry.h"
#include "support/game_test.h"

namespace runner {
namespace {

class RunnerSharingTest : public GameTest {
protected:
    // Members are initialised in the order they are declared, so the root must stay first: the two
    // below are built on it.
    Object& root = Object::CreateRoot("Runner");
    CallbackInvoker& invoker = root.Add<CallbackInvoker>();
    ZentavoCanvas& canvas = AddOverlay(root);

    // Each line holds a key and its text, parted by a semicolon. The {0} in the message takes the
    // runner's localized name, so the key Nilo appears as "Nilo the Bold".
    RunnerSharingTest() {
        LocalizationManager::Instance().LoadLocalizationFile(
            "share_cat_msg;Look: {0}!\nNilo;Nilo the Bold\nHopsy;Hopsy");
    }
    void PressBack() {
        StrikeBackKey([this] { Step(); });
    }
};

TEST_F(RunnerSharingTest, EachShareOfARunnerTakesItsOwnPictureAndMessage) {
    Object& share = root.AddChild("Share");
    auto& photo = share.Add<SharePhotoScript>();
    photo.Camera = root.AddChild("Camera").Add<Camera>();
    photo.ShareCharacter("Nilo");
    EXPECT_EQ(photo.Message(), "Look: Nilo the Bold!");
    Step(3);
    // The share object switches itself off once the picture is done. The second share below must
    // therefore work from an inactive object and must not keep the first runner's message.
    EXPECT_FALSE(share.IsActiveSelf());
    EXPECT_TRUE(canvas.BlackScreen->object.IsActive());
    photo.ShareCharacter("Hopsy");
    EXPECT_EQ(photo.Message(), "Look: Hopsy!");
    Step(3);
    EXPECT_FALSE(share.IsActiveSelf());
}

TEST_F(RunnerSharingTest, ThePartnersGiftShowsItsPictureAndChoosesItsRunner) {
    const TemporaryFolder packaged;
    ReplaceFile(packaged.Path() / "gift_picture.bytes", Bitmap({64, 32}, {200, 90, 40, 255}).EncodePng());
    const std::filesystem::path resources = Resources::Folder();
    Object& popup = root.AddChild("Gift");
    // Kept inactive while its fields are set, because the picture is loaded when the popup becomes
    // active.
    popup.SetActive(false);
    auto& gift = popup.Add<VelmorGiftPopup>();
    gift.ImgTarget = ui::Picture(canvas.object, "Picture", "");
    gift.Width = 64;
    gift.Height = 32;
    gift.RawImgNameInRessources = "missing.bytes";
    popup.SetActive(true);
    // A picture that cannot be found leaves the image without a texture, and the popup still
    // opens.
    EXPECT_FALSE(gift.ImgTarget->GetSprite() && gift.ImgTarget->GetSprite()->texture);

    popup.SetActive(false);
    gift.RawImgNameInRessources = "gift_picture.bytes";
    // The resource folder is shared by the whole program, so it is changed only around the
    // activation. It is put back before the assertion below, which could leave the test early.
    Resources::SetFolder(packaged.Path());
    popup.SetActive(true);
    Resources::SetFolder(resources);
    ASSERT_TRUE(gift.ImgTarget->GetSprite() && gift.ImgTarget->GetSprite()->texture);
    EXPECT_EQ(gift.ImgTarget->GetSprite()->texture->Size(), Int2(64, 32));

    // Going to the selector both stores the gift's runner as the selected one and closes the
    // popup.
    gift.GoToSelector();
    EXPECT_EQ(ZentavoSaveManager::Progress().SelectedCharacter, "Olivia");
    EXPECT_FALSE(popup.IsActiveSelf());
}

TEST_F(RunnerSharingTest, AForcedUpdateCannotBeClosedAndStaysAfterItsButton) {
    UpdatePopup& update = BuildUpdatePopup(*canvas.UpdatePopup);
    LocalRegistryManager::GetLocalRegistry().Config.UpdateUrl = "https://store.brickmoor.example/runner";
    // True makes the update compulsory: the close button is hidden, the back key does nothing, and
    // the popup stays even after its own button has been used.
    canvas.DisplayGameNeedUpdate(true);
    ASSERT_TRUE(canvas.UpdatePopup->IsActive());
    EXPECT_FALSE(update.CloseButton->object.IsActiveSelf());
    PressBack();
    EXPECT_TRUE(canvas.UpdatePopup->IsActive());
    update.Actionbutton->Click();
    EXPECT_TRUE(canvas.UpdatePopup->IsActive());

    // The same popup shown as optional gives way to the back key, and the dark screen behind it
    // must go as well.
    canvas.DisplayGameNeedUpdate(false);
    PressBack();
    EXPECT_FALSE(canvas.UpdatePopup->IsActive());
    EXPECT_FALSE(canvas.BlackScreen->object.IsActive());
}

}  // namespace
}  // namespace runner
