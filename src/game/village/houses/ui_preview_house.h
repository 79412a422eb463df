// The popup that circles a camera round a house, and sells it.
#pragma once

#include "game/startup/pages/base_popup.h"
#include "game/village/houses/house_manager.h"

class Camera;

class UIPreviewHouse : public SingletonPopup<UIPreviewHouse> {
public:
    HouseManager::MyHouse myHouse;

    // Set by the template.
    Ref<ui::Text> nameTxt, priceTxt;
    Ref<ui::Image> priceIcon;
    Ref<Object> areText;  // says that it is owned
    Ref<ui::ButtonWidget> buyBtn;
    Ref<Camera> viewCamera;
    Ref<Object> confetti;

    void Initialized(const HouseManager::MyHouse& house);
    void OnClickBuy();
    void Hide() override;

private:
    void EachFrame() override;
    void PlaceCamera();

    float rotation_ = 0;  // radians
};
