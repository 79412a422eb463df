// A tile that advertises one of the maker's other games: it cycles through the game's pictures, and a tap opens the
// game's page.
#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/ui/fwd.h"

class Sprite;
struct PromoGameOb;

class PromoGame : public Component {
public:
    static constexpr auto kTemplate = "Promo/PromoGame";

    // ---- Set by the template

    Ref<ui::ButtonWidget> uiBt;
    Ref<ui::Image> uiImg;
    Ref<Sprite> spDefault;  // shown until the first picture arrives

    std::shared_ptr<PromoGameOb> gameOb;

    void intitGame(ui::ButtonWidget& bt, ui::Image& img, std::shared_ptr<PromoGameOb> g);
    void intitGame(std::shared_ptr<PromoGameOb> g);
    // `sp2` is the game's first picture, for a caller that has it already.
    void show(const Ref<Sprite>& sp2 = {});
    void onclickOtherGame();

private:
    void AtEnable() override;
    void AtDestruction() override;

    void RequestPicture(size_t index);
    void ShowFirstPicture(const Ref<Sprite>& picture);
    void loadNextImgs();
    void TakePicture(size_t index, const Ref<Sprite>& picture);
    void RestartCycle();
    Routine CyclePictures();

    size_t idxImg = 0;
    bool isani = false;     // the cycle runs
    bool isLoadOk = false;  // the first picture has been shown
    RoutineHandle cycle_;
};
