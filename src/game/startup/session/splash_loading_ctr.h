// The splash: a bar that runs for a set time, loads the main scene behind it, and then ends start-up.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"
#include "game/startup/settings/stored_setting.h"

struct SceneLoad;

class SplashLoadingCtr : public Component {
public:
    // For how many seconds the regional notice covers the splash; from remote configuration.
    static constexpr StoredInt CFShowSplashVN{"cf_show_splash_vn"};

    // Set by the template.
    Ref<ui::BarWidget> imgFill;
    Ref<ui::Text> txtFill;
    Ref<ui::Group> vnSplash;  // the regional notice: child 0 is its portrait layout, and child 1 its landscape one
    bool isVertical = true;
    // The caption and the bar, and where they go while there is a notice.
    Ref<Object> rectLoading, rectProcess;
    Ref<Object> vnLoading, vnProcess;

    // Both take at least 2 seconds.
    void showLoading(float time);
    void updateTimeSplash(int newTime);

private:
    void EachFrame() override;

    void SetUpNotice();
    void RunNotice();
    void FadeNotice(float alpha);

    void RunBar();
    float Fill() const;
    void EndBar();
    void BeginLoad();
    static Routine LoadMainScene(Ref<SplashLoadingCtr> splash);
    static void Finish(const Ref<SplashLoadingCtr>& splash);

    float toTimeWait_ = 2;  // the bar's duration
    float timeRun_ = 0;
    float kTime_ = 1;  // the bar's speed
    bool isFinishSplash_ = false;
    bool isLoadNext_ = false;  // the point at which the load begins has been passed
    std::shared_ptr<SceneLoad> asyncLoadNext_;
    int64_t tShow_ = 0;

    float noticeSeconds_ = 0;
    bool noticeIsUntouched_ = true;
};
