// The two networks of ad boards, filling their surfaces with posters of the test products, and a looping film on
// video surfaces. A tap that the network handles opens the advertiser's page. Nothing leaves the machine.
#pragma once

#include <string>

#include "base/math.h"
#include "desktop/core/context.h"
#include "platform/board_ads.h"

namespace desktop {

// What a test can change about a board network.
struct BoardSwitches {
    bool withholdsContent = false;  // never fills a surface
    bool failsContent = false;      // reports every fill as failed
};

class LocalGadsme : public platform::Gadsme {
public:
    static constexpr float kFillSeconds = 0.4f;

    explicit LocalGadsme(Context& context) : context_(context) {}

    BoardSwitches switches;

    void Init() override;
    void SetConsent(std::string_view iabTcfString) override;
    void SetMainCamera(Ref<Camera> camera) override;
    void SetTouchHandling(bool enabled) override;
    void PlacementEnabled(platform::GadsmePlacement& placement) override;
    void PlacementDisabled(platform::GadsmePlacement&) override {}
    void Interact(platform::GadsmePlacement& placement) override;

private:
    void Record(std::string_view name, std::vector<std::string> args = {});

    Context& context_;
};

class LocalAdverty : public platform::Adverty {
public:
    static constexpr float kFillSeconds = 0.5f;

    explicit LocalAdverty(Context& context);

    BoardSwitches switches;
    bool settingsSandbox = false;

    void Launch(const platform::AdvertyLaunch& launch) override;
    void Stop() override;
    bool SettingsSandbox() const override { return settingsSandbox; }
    void PlacementEnabled(platform::AdvertyPlacement& placement) override;
    void PlacementDisabled(platform::AdvertyPlacement&) override {}
    void CameraFrame(Object& camera) override;

private:
    void Record(std::string_view name, std::vector<std::string> args = {});
    void OpenPage(Object& surface);

    Context& context_;
    platform::AdvertyLaunch launch_;
    bool launched_ = false;
    Vec2 pressedAt_{0};
    bool pressed_ = false;
};

}  // namespace desktop
