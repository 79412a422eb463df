// Components that mostly keep references together for a template.
#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/object.h"
#include "engine/ui/fwd.h"

// The buttons with which a car is taken and driven.
class KRVControl : public Component {
public:
    Ref<ui::ButtonWidget> joinCarBtn, attackBtn, jumpBtn;
    Ref<Object> carControl;
    Ref<ui::ButtonWidget> moveLeftBtn, moveRightBtn, brakeBtn, moveBtn;
};

// An image, and the pictures that it can show.
class ImageChangePreview : public Component {
public:
    std::vector<Ref<Sprite>> texture;
    Ref<ui::Image> uITexture;
};

// A base for the cells of a recycling list.
template <class Data>
class UILoopItem : public Component {
public:
    int Index = 0;

    virtual void SetActive(bool active) { object.SetActive(active); }
    virtual void SetData(const Data& data) = 0;
    virtual void ClearData() {}
};
