// One network of audio ads: short sound ads with a small picture that play over the game without stopping it.
#pragma once

#include <string>

#include "base/ref.h"
#include "engine/scene/component.h"

namespace ui {
class Canvas;
class Element;
}  // namespace ui

enum AdAudioType : int { Odeeo = 0, Audiomob = 1 };

class BaseAdAudio : public Component {
public:
    AdAudioType typeAdAudio = Odeeo;  // set by the template: the provider's key in the manager
    Ref<ui::Canvas> canvas;           // of the latest show request
    Ref<ui::Element> rect;            // the anchor of the latest show request

    virtual void onAwake() = 0;
    virtual void onStart() = 0;
    virtual void onShowCmpNative() = 0;
    virtual void onCMPOK(const std::string& iABTCv2String) = 0;
    virtual void onUpdate() = 0;
    virtual void show(int xOffset, int yOffset, int size) = 0;
    // The ad's picture follows the anchor `rectTf` on `cv`.
    virtual void show(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) = 0;
    virtual void updatePos(Ref<ui::Canvas> cv, Ref<ui::Element> rectTf) = 0;
    virtual void hideAds() = 0;
    virtual void close() = 0;
    // Whether the provider may start an ad now.
    virtual bool isShow() { return true; }
};
