// The three prompts that SDKManager shows: no connection, rating and update.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class PopupNoConnectionCtr : public Component {
public:
    // Set by the template.
    Ref<ui::Text> title;
    Ref<ui::Text> msgtxt;

    // A text of under 6 characters gives the standard one.
    void show(std::string_view ti, std::string_view msg);
};

class PopupRateCtl : public Component {
public:
    static constexpr int kStars = 5;

    // Set by the template.
    std::array<Ref<Object>, kStars> stars;  // the lit ones
    std::array<Ref<ui::ButtonWidget>, kStars> starButtons;
    Ref<ui::ButtonWidget> Rate;
    Ref<ui::ButtonWidget> Close;

    void onclickStar(int count);
    // Counts as the answer, even without a star. Only a good rating leads on to the store's review.
    void onClickRate();
    void onClose();

private:
    void AtCreation() override;
    void AtEnable() override { onclickStar(0); }

    int countStar_ = 0;
};

class UpdateGameController : public Component {
public:
    // Set by the template.
    Ref<ui::Text> txtTitle;
    Ref<ui::Text> txtDes;
    Ref<Object> btClose;

    // Does nothing for a version older than this one. A text of under 4 characters leaves the template's.
    void showUpdate(int verup, int status, std::string_view gameid, std::string_view link, std::string_view title,
                    std::string_view des);
    void onClickUpdate();
    // Hides its parent too.
    void onclickClose();

private:
    int statusUpdate_ = 0;
    std::string gameidUpdate_;
    std::string linkUpdate_;
};
