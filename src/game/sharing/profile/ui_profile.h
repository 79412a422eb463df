// Where the player gets the village ready for visitors: its name, its picture, and sharing it. The first tab lists the
// buildings that the player owns.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/kits/recycling_list.h"
#include "engine/render/bitmap.h"
#include "engine/ui/fwd.h"
#include "game/startup/pages/base_popup.h"
#include "game/startup/settings/stored_setting.h"

class BuildingIcon;

class UIProfileBuildingNode : public Component {
public:
    // Set by the template.
    Ref<BuildingIcon> display;
    Ref<ui::Text> buildInfo, buildName;

    void SetData(const std::string& name);
};

class UIProfile : public SingletonPopup<UIProfile> {
public:
    enum Tab { kBuildings, kSharing };

    // The slot whose picture visitors see.
    static constexpr StoredInt currentScreenShoot{"currentScreenShoot", 0};
    // Slot i is screenShootFilePath() + screenShootFileName + i + screenShootFileExtention, a JPEG.
    static constexpr std::string_view screenShootFileName = "/VillageScreenShoot", screenShootFileExtention = ".bytes";
    static std::filesystem::path screenShootFilePath();
    static std::filesystem::path SlotFile(int slot);
    // The picture is the middle square of the screen, this share of its height on a side.
    static constexpr float kPictureShare = 0.85f;

    // Set by the template.
    Ref<Object> infoObj, inventoryPanel, detailPanel, takeScreenPanel, freeGemBtn, noBuildings;
    std::vector<Ref<ui::TabWidget>> profileTab;
    Ref<ui::RecyclingList> scrollRect;
    Template buildingNode;
    Ref<ui::TextFieldWidget> myVillageName;
    Ref<ui::Text> myLikeCount, shareHint;
    Ref<ui::RawImage> screenShoot;
    std::vector<Ref<ui::RawImage>> listScreenShoot;  // one for each slot
    std::vector<Ref<ui::ButtonWidget>> listTakeScreenShoot;
    Ref<ui::ButtonWidget> takeScreenShoot, shareButton, capture, backCapture;

    void Hide() override;

    void OnChangeTab(int tab);
    void OnNameChange(const std::string& va);
    // Chooses the slot's picture. For an empty slot, or with `isForce`, opens the capture view instead.
    void OnClickScreenShoot(int id, bool isForce);
    void OnTakeScreenShoot(int id) { Start(Capture(id)); }
    void OnBackCapture() { ShowCaptureView(false); }
    void OnShare();

    // The middle square of the screen, at half its resolution.
    static Bitmap VillagePicture(const Bitmap& screen);
    static Bitmap Resize(const Bitmap& texture2D, int targetX, int targetY);
    // The middle of the picture on a canvas of the new size, rows from the bottom. What it does not cover stays clear.
    static std::vector<Color32> ResizeCanvas(std::span<const Color32> pixels, int oldWidth, int oldHeight, int width,
                                             int height);

private:
    void SetupUI() override;
    void OnShowFinish() override;

    void ListBuildings();
    // Says what the village still lacks before it can be shared, and nothing once it lacks nothing.
    void ShowWhatSharingNeeds();
    void UpdateLikes();
    void SetMainScreenShoot();
    void SetListScreenShoot();
    void ShowCaptureView(bool shown);
    Routine Capture(int id);
    void OnShared(bool succeeded, int secondsToWait);

    std::vector<std::string> buildingList;
    int currentId = 0;
    int currentTab = kBuildings;
};
