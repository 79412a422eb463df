// The hub of in-world ad boards: the one place where the worlds ask for a board and give it back. It asks its
// networks in a configured rotation until one hands a board out, and tells them all of the camera, the click settings
// and consent news.
//
//     Ref<BaseAdCanvasObject> board =
//         AdCanvasHelper::GenAd("brawlix", Size6x5, point, false, Vec3(0), fighter, kLookAtEachFrame, false, -1);
//     ...
//     AdCanvasHelper::FreeAd(board);
//
// The static operations do nothing, or answer none, while there is no hub. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/math.h"
#include "base/ref.h"
#include "engine/scene/component.h"
#include "game/ads_ingame/boards/ad_canvas_types.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/ads_ingame/provider_rotation.h"
class BaseAdCanvasObject;
class Camera;
class Object;
class Texture;

// One picture of the game's own content for boards, with the page that it links to.
struct TTAdCanvas {
    std::vector<std::string> urlImgs;
    std::string urlStore;
    std::vector<Ref<Texture>> textures;
};

struct TTWithTypeAdcanvas {
    int idx = 0;  // next item to hand out
    std::vector<TTAdCanvas> list;
};

class AdCanvasHelper : public Component, public ProviderRotation<BaseAdCanvas, &BaseAdCanvas::TypeAdCanvas> {
public:
    static inline Ref<AdCanvasHelper> Instance;
    // 1: faces show before their network has delivered content.
    static inline int cf_adcanvas_alshow = 1;

    // ---- Set by the template

    Ref<Texture> textureDefault;  // the game's picture for empty faces
    bool useMyDefault = true;     // faces show the game's picture behind the ad

    // ---- What the worlds call

    static Ref<BaseAdCanvasObject> GenAd(const std::string& placement, AdCanvasSize type, Vec3 pos, bool isDisableObj,
                                         Vec3 forward, Ref<Object> _target, int stateLookat = kLookAtEachFrame,
                                         bool isFloowY = false, int typeExcluse = -1);
    // A missing board is ignored.
    static void FreeAd(const Ref<BaseAdCanvasObject>& adrm);
    static void FreeAll();
    // `nameUiIgnore` names the interface objects, joined by ",", that let a tap through to a board.
    static void InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
    static void OnChangeCamera(Ref<Camera> newCamera);

    // ---- What remote configuration calls

    // Reads the game's own board pictures from "adcanvas_v1_6x5": items joined by "#", each a list of picture
    // addresses joined by "," and optionally ";" and a link.
    void configDefault();
    // Provider types joined by ",", in asking order.
    void initListAdcanvas(const std::string& datalist);
    // Flags joined by ","; a 1 turns a Size6x5 request into a video one.
    void initListVideo(const std::string& datalist);

    // ---- The rest

    void onShowCmp(int state, const std::string& des);
    void onShowCmpNative();
    void onCMPOK(const std::string& iABTCv2String);
    // The next of the game's own pictures for a size, with its texture once loaded. Nothing asks for it yet.
    using TTDefaultCallBack = std::function<void(TTAdCanvas&, Ref<Texture>)>;
    void getTTDefault(BaseAdCanvas& adcvhelper, AdCanvasSize type, TTDefaultCallBack cb);
    // A request that hears of each network's answer: 1 with the new board, or 0, upon which the next network is
    // asked, as long as there are networks left. `oldAd` is the board that the request replaces. Nothing asks it yet.
    using AdCvCallBack =
        std::function<void(int statusLoad, Ref<BaseAdCanvasObject> newAd, Ref<BaseAdCanvasObject> oldAd)>;
    void _genAdCircle(const std::string& placement, AdCanvasSize type, Vec3 pos, Ref<Object> target, int stateLookat,
                      Ref<BaseAdCanvasObject> oldAd, AdCvCallBack cb);

    // ---- State, open to the networks and to tests

    int idxListUse = 0;
    std::vector<int> listVideo;
    int idxVideo = 0;
    bool isDeviceStrong = false;
    Ref<Camera> mainCam;
    bool isEnableClick = false;
    float lenghtRayClick = 20;   // world units
    std::string nameUiObIgnore;  // searched as one text
    std::map<AdCanvasSize, TTWithTypeAdcanvas> dicDefault;

private:
    void AtCreation() override;
    void AtStart() override;
    void EachFrame() override;
    void AtDestruction() override;

    Ref<BaseAdCanvasObject> genAd(const std::string& placement, AdCanvasSize type, Vec3 pos, bool isDisableObj,
                                  Vec3 forward, Ref<Object> target, int stateLookat, bool isFloowY, int typeExcluse);
    AdCanvasSize sizeFor(AdCanvasSize type, const BaseAdCanvas& provider);
    void freeAd(BaseAdCanvasObject& adrm);
    void initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore);
    void changeCamera(Ref<Camera> newCamera);
};
