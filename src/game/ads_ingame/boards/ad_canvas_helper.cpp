/*
 * Passes each request for a board to the networks in turn, from where the last request stopped,
 * until one hands a board out. Creation reads the game's own pictures and wakes the providers, and
 * the start then reads the rotation and the video list. genAd and _genAdCircle share idxListUse
 * and, through sizeFor, idxVideo, so each request shifts where the next one begins. Camera, click
 * and consent news is kept here where it is needed later and then fanned out to the providers.
 */
#include "game/ads_ingame/boards/ad_canvas_helper.h"

#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads/ads_helper.h"
#include "game/ads/game_ads_helper_bridge.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "game/ads_ingame/provider_rotation.h"
#include "game/services/downloads/image_loader.h"
#include "game/startup/util/sdk_util.h"

namespace {

constexpr int kClickAllowedByDefault = 255;
constexpr int kShortestConsentText = 6;
constexpr int kDefaultPictureWidth = 60, kDefaultPictureHeight = 50;
constexpr const char* kDefaultTextureName = "adcanvasttdefault";

// Unset counts as on, and a stored value other than 1 counts as off. It is read again at each
// request, so boards can be turned off while the rotation is still filled.
bool BoardsEnabled() { return Settings::GetInt("cf_adcanvas_enable", 1) == 1; }

// "a,b;page" gives the pictures "a" and "b" and the link "page". The link is taken only when there
// are exactly two parts, so a second ";" leaves it empty.
TTAdCanvas ReadDefaultItem(std::string_view piece) {
    TTAdCanvas item;
    const std::vector<std::string> parts = Split(piece, ';');
    item.urlImgs = Split(parts.front(), ',');
    if (parts.size() == 2) item.urlStore = parts[1];
    return item;
}

}  // namespace

// ---- Life

void AdCanvasHelper::AtCreation() {
    // A second hub destroys its own object and leaves before it files any provider. The other
    // life-cycle methods repeat the comparison, so the duplicate does nothing in them either.
    if (Instance) {
        if (Instance.Get() != this) object.Destroy();
        return;
    }
    Instance = this;
    FileProviders();
    // Runs before the providers wake, because it sets cf_adcanvas_alshow, which should hold its
    // configured value by the time they seed their pools.
    configDefault();
    if (textureDefault) {
        textureDefault->name = kDefaultTextureName;
        // Boards show it while they wait for an ad, as they come into reach.
        textureDefault->Prepare();
    }
    forEachProvider([](BaseAdCanvas& provider) { provider.onAwake(); });
    GameAdsHelperBridge::CBRequestGDPR.Add(this, &AdCanvasHelper::onShowCmp);
    object.SurviveSceneLoads();
}

void AdCanvasHelper::AtStart() {
    if (Instance.Get() != this) return;
    // The numbers are AdCanvasType values: the default names GadsMe, AdVerty and GadsMe again.
    initListAdcanvas(Settings::GetText("cf_list_adcanvas", "0,1,0"));
    // Until this is set, sizeFor leaves a Size6x5 request as it is.
    isDeviceStrong = SdkUtil::isDevicesStrong();
    initListVideo(Settings::GetText("cf_adcanvas_video", "0,1"));
    forEachProvider([](BaseAdCanvas& provider) { provider.onStart(); });
}

void AdCanvasHelper::EachFrame() {
    if (Instance.Get() != this) return;
    forEachProvider([](BaseAdCanvas& provider) { provider.onUpdate(); });
}

void AdCanvasHelper::AtDestruction() {
    if (Instance.Get() != this) return;
    forEachProvider([](BaseAdCanvas& provider) { provider.onDestroyAd(); });
}

// ---- Rotation

void AdCanvasHelper::initListAdcanvas(const std::string& datalist) {
    // Cleared before the switch is looked at, so that with boards off the rotation stays empty and
    // both request methods hand out nothing.
    ListTypeAdUse.clear();
    if (!BoardsEnabled()) return;
    SetRotation(datalist);
}

void AdCanvasHelper::initListVideo(const std::string& datalist) { listVideo = ParseNumberList(datalist); }

// ---- Requests

Ref<BaseAdCanvasObject> AdCanvasHelper::GenAd(const std::string& placement, AdCanvasSize type, Vec3 pos,
                                              bool isDisableObj, Vec3 forward, Ref<Object> _target, int stateLookat,
                                              bool isFloowY, int typeExcluse) {
    if (!Instance) return {};
    return Instance->genAd(placement, type, pos, isDisableObj, forward, std::move(_target), stateLookat, isFloowY,
                           typeExcluse);
}

Ref<BaseAdCanvasObject> AdCanvasHelper::genAd(const std::string& placement, AdCanvasSize type, Vec3 pos,
                                              bool isDisableObj, Vec3 forward, Ref<Object> target, int stateLookat,
                                              bool isFloowY, int typeExcluse) {
    if (ListTypeAdUse.empty() || !BoardsEnabled()) return {};
    // Configuration can replace either list with a shorter one while the index stays, so both are
    // brought back into range first: index 2 with a new list of two entries starts again at 0.
    if (idxListUse >= static_cast<int>(ListTypeAdUse.size())) idxListUse = 0;
    if (idxVideo >= static_cast<int>(listVideo.size())) idxVideo = 0;
    // An excluded type that is present stops the whole request: no network is asked, though the rotation moves on.
    const bool excluded = listAdUse.contains(typeExcluse);
    Ref<BaseAdCanvasObject> board;
    // The tries are counted by the filed networks, while the index walks the rotation. With two
    // networks, a rotation of 0,1,0 and index 1, a request asks type 1, then type 0, and leaves
    // the index at 0 for the next one.
    for (int tries = static_cast<int>(listAdUse.size()); !board && tries > 0; --tries) {
        const int type4Try = ListTypeAdUse[idxListUse];
        idxListUse = (idxListUse + 1) % static_cast<int>(ListTypeAdUse.size());
        if (excluded) continue;
        const auto found = listAdUse.find(type4Try);
        // A type in the rotation without a provider uses up a try.
        if (found == listAdUse.end() || !found->second) continue;
        BaseAdCanvas& provider = *found->second;
        // The size is worked out for each provider anew, since only some show video. The video
        // index may therefore move on even if this provider then has no board to give.
        board = provider.genAd(placement, sizeFor(type, provider), pos, isDisableObj, forward, target, stateLookat,
                               isFloowY);
    }
    return board;
}

// Each provider that is asked leads to one callback, so a request may report 0 several times
// before its 1. A type without a provider is passed over silently. `oldAd` is only handed through,
// never freed here, so giving it back is up to the callback.
void AdCanvasHelper::_genAdCircle(const std::string& placement, AdCanvasSize type, Vec3 pos, Ref<Object> target,
                                  int stateLookat, Ref<BaseAdCanvasObject> oldAd, AdCvCallBack cb) {
    if (!BoardsEnabled() || ListTypeAdUse.empty()) {
        if (cb) cb(0, nullptr, oldAd);
        return;
    }
    for (size_t tries = listAdUse.size(); tries > 0; --tries) {
        if (idxListUse >= static_cast<int>(ListTypeAdUse.size())) idxListUse = 0;
        const auto found = listAdUse.find(ListTypeAdUse[idxListUse]);
        idxListUse = (idxListUse + 1) % static_cast<int>(ListTypeAdUse.size());
        if (found == listAdUse.end() || !found->second) continue;
        BaseAdCanvas& provider = *found->second;
        const Ref<BaseAdCanvasObject> board =
            provider.genAd(placement, sizeFor(type, provider), pos, false, Vec3(0), target, stateLookat, false);
        if (cb) cb(board ? 1 : 0, board, oldAd);
        if (board) return;
    }
}

// Only Size6x5 is ever changed, and only for a network that shows video on a strong device. With
// listVideo 0,1 the first such request stays Size6x5, the second becomes Size4x3Video, and the
// third starts over. The index moves only when the list is consulted.
AdCanvasSize AdCanvasHelper::sizeFor(AdCanvasSize type, const BaseAdCanvas& provider) {
    const bool showsVideo =
        provider.TypeAdCanvas == GadsMe || provider.TypeAdCanvas == AdVerty || provider.TypeAdCanvas == Google;
    if (type != Size6x5 || !showsVideo) return type;
    if (!isDeviceStrong || listVideo.empty()) return Size6x5;
    const int entry = listVideo[idxVideo];
    idxVideo = (idxVideo + 1) % static_cast<int>(listVideo.size());
    return entry == 1 ? Size4x3Video : Size6x5;
}

void AdCanvasHelper::FreeAd(const Ref<BaseAdCanvasObject>& adrm) {
    if (Instance && adrm) Instance->freeAd(*adrm);
}

void AdCanvasHelper::freeAd(BaseAdCanvasObject& adrm) {
    BaseAdCanvas* owner = adrm.adCanvasHelper();
    if (!owner) return;
    // The owner is matched by its type, and the provider filed under that type takes the board
    // back. Without a match the board is left as it is.
    for (const auto& [type, provider] : listAdUse) {
        if (provider && provider->TypeAdCanvas == owner->TypeAdCanvas) {
            provider->freeAd(adrm);
            return;
        }
    }
}

void AdCanvasHelper::FreeAll() {
    if (Instance) Instance->forEachProvider([](BaseAdCanvas& provider) { provider.freeAll(); });
}

// ---- Camera and clicks

void AdCanvasHelper::OnChangeCamera(Ref<Camera> newCamera) {
    if (Instance) Instance->changeCamera(std::move(newCamera));
}

void AdCanvasHelper::changeCamera(Ref<Camera> newCamera) {
    // Kept as well as passed on, so that a provider that starts later can still fetch it, as
    // AdvertyHelper::onStart does.
    mainCam = newCamera;
    forEachProvider([&](BaseAdCanvas& provider) { provider.onChangeCamera(newCamera); });
}

void AdCanvasHelper::InitClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
    if (Instance) Instance->initClick(isClick, lenghtRay, nameUiIgnore);
}

void AdCanvasHelper::initClick(bool isClick, float lenghtRay, const std::string& nameUiIgnore) {
    // Here any value of 1 or more permits clicks; the single bits are tested at the tap, in
    // AdClickHoldBack. A value below 1 overrules the caller and leaves the ray length and the
    // ignored names as they were.
    if (Settings::GetInt("cf_adcanvas_click", kClickAllowedByDefault) < 1) {
        isEnableClick = false;
    } else {
        // Buying the removal of ads leaves the boards clickable.
        if (AdsHelper::Instance) AdsHelper::Instance->isRemoveAds(0);
        isEnableClick = isClick;
        lenghtRayClick = lenghtRay;
        if (isClick) nameUiObIgnore = nameUiIgnore;
    }
    // The providers get isEnableClick, not the argument, so that the configured ban reaches them
    // too.
    forEachProvider([this](BaseAdCanvas& provider) { provider.initClick(isEnableClick); });
}

// ---- Consent

void AdCanvasHelper::onShowCmp(int state, const std::string& des) {
    // A consent text of five characters or fewer is dropped, so it neither replaces the stored one
    // nor reaches the providers.
    if (state == GameAdsHelperBridge::kConsentResult && CharacterCount(des) >= kShortestConsentText) {
        onCMPOK(des);
    } else if (state == GameAdsHelperBridge::kConsentFormHandled) {
        onShowCmpNative();
    }
}

void AdCanvasHelper::onShowCmpNative() {
    forEachProvider([](BaseAdCanvas& provider) { provider.onShowCmpNative(); });
}

void AdCanvasHelper::onCMPOK(const std::string& iABTCv2String) {
    // Stored as well as passed on, because Adverty reads the text from the settings when it
    // launches.
    Settings::SetText("mem_iab_tcv2", iABTCv2String);
    forEachProvider([&](BaseAdCanvas& provider) { provider.onCMPOK(iABTCv2String); });
}

// ---- The game's own pictures

void AdCanvasHelper::configDefault() {
    // May run again when new configuration arrives: the old items go, together with the textures
    // loaded for them.
    dicDefault.clear();
    const std::string stored = Settings::GetText("adcanvas_v1_6x5");
    if (!stored.empty()) {
        TTWithTypeAdcanvas record;
        // "a,b;page#c" gives two items: the first with two pictures and a link, the second with
        // one picture and none.
        for (const std::string& piece : Split(stored, '#')) record.list.push_back(ReadDefaultItem(piece));
        record.idx = Settings::GetInt("adcanvas_6x5_idx");
        // The stored index may come from a longer list: 3 with only two items becomes 0.
        if (record.idx < 0 || record.idx >= static_cast<int>(record.list.size())) record.idx = 0;
        dicDefault[Size6x5] = std::move(record);
    }
    // Without pictures of the game's own, the configured value is not consulted and the flag is 0.
    cf_adcanvas_alshow = dicDefault.empty() ? 0 : Settings::GetInt("cf_adcanvas_alshow", 1);
}

// The callback runs before this returns if the texture is already there, and after the download
// otherwise. It does not run at all when the size has no items, the item has no address or the
// download fails.
void AdCanvasHelper::getTTDefault(BaseAdCanvas& /*adcvhelper*/, AdCanvasSize type, TTDefaultCallBack cb) {
    const auto found = dicDefault.find(type);
    if (found == dicDefault.end() || found->second.list.empty()) return;
    TTWithTypeAdcanvas& record = found->second;
    if (record.idx >= static_cast<int>(record.list.size())) record.idx = 0;
    const int index = record.idx;
    TTAdCanvas& item = record.list[index];
    if (!item.textures.empty() && item.textures.front()) {
        if (cb) cb(item, item.textures.front());
    } else if (!item.urlImgs.empty()) {
        ImageLoader::loadImageTexture(
            item.urlImgs.front(), kDefaultPictureWidth, kDefaultPictureHeight,
            Bind(this, [this, type, index, cb](Ref<Texture> texture) {
                // The list may have been read anew during the download, so the item is looked up
                // again by size and index instead of being held by reference.
                auto record = dicDefault.find(type);
                if (!texture || record == dicDefault.end() || index >= static_cast<int>(record->second.list.size()))
                    return;
                texture->name = kDefaultTextureName;
                TTAdCanvas& item = record->second.list[index];
                // Put first, because the check for a loaded texture looks at the front one.
                item.textures.insert(item.textures.begin(), texture);
                if (cb) cb(item, texture);
            }));
    }
    // Moves on without waiting for the download, so that a second request in the meantime gets the
    // next item.
    record.idx = (record.idx + 1) % static_cast<int>(record.list.size());
    // Saved so that the next start goes on from here; configDefault reads it back.
    if (type == Size6x5) Settings::SetInt("adcanvas_6x5_idx", record.idx);
}
