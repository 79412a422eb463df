// What the boards of every network share: faces with a surface for the ad, a frame and stand, following the target's
// height and turning to face it, and the sizing that requesters use to fit a board to a surface of their own.
#pragma once

#include <optional>
#include <vector>

#include "base/math.h"
#include "base/ordered_map.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"

// Following the target's height, and turning towards it.
struct BoardMotion {
    static constexpr float kUnsetHeight = -10000;

    bool isFollowY = false;
    float yTagetOrigin = 0;  // the target's height when following began
    float preYtaget = 0;     // its height when last taken into account
    float yWillSet = 0;      // what the board has still to rise

    void setFollowY(bool isfl, float yTaget, const Ref<Object>& target);
    void enableMesh() { yWillSet = 0; }
    // Once a frame.
    void onUpdate(BaseAdCanvasObject& board, float deltaTime);
};

// Shows or hides a face's surface together with the renderer of its parent.
void SetSurfaceShown(const BaseAdInfo& face, bool shown);
void SetRendererOn(const Ref<Renderer>& renderer, bool on);
// The hub's choice to show the game's own picture behind the ads.
bool UsesMyDefault();
// The hub's switch that shows every board as soon as it is placed, loaded or not.
bool BoardsShowAtOnce();

template <class Info>
class AdBoard : public BaseAdCanvasObject {
public:
    std::vector<Info> listAdInfo;          // the faces; set by the template
    std::vector<Ref<Object>> listObBoard;  // frame and stand; set by the template
    bool isAdLoaded = false;
    BoardMotion motion;

    void onUpdate() override { motion.onUpdate(*this, Time::Delta()); }
    void enableMesh() override { motion.enableMesh(); }
    void setFollowY(bool isfl, float yTaget) override { motion.setFollowY(isfl, yTaget, target); }
    void setStatusObj(bool isDisable) override {
        for (const Ref<Object>& part : listObBoard) {
            if (part) part->SetActive(!isDisable);
        }
    }
    bool isLoaded() override { return isAdLoaded = AnyFaceLoaded(); }

    // The board faces along `rotation` turned half round, with each face `scale` large.
    void SetSize(Vec3 rotation, Vec3 scale) override {
        object.SetEuler(rotation + Vec3(0, 180, 0));
        for (Info& face : listAdInfo) {
            if (face.defaultMesh) face.defaultMesh->object.SetLocalScale(Vec3(0));
            if (!face.mesh || !face.face) continue;
            const Vec3 unit = face.face->object.LocalScale();
            face.mesh->object.SetLocalScale(Vec3(scale.x / unit.x, scale.y / unit.y, 1));
        }
    }
    void SetDefault() override {
        disableObj = false;
        SetObBoardEnable(true);
        for (Info& face : listAdInfo) {
            if (face.defaultMesh) {
                SetRendererOn(face.defaultMesh, defaultMeshOnReset());
                face.defaultMesh->object.SetLocalScale(face.defaultScale);
            }
            if (face.mesh) face.mesh->object.SetLocalScale(face.meshScale);
        }
    }
    void SetObBoardEnable(bool isEnable) override {
        disableObj = !isEnable;
        for (const Ref<Object>& part : listObBoard) {
            if (part) part->SetActive(isEnable);
        }
        for (Info& face : listAdInfo) SetRendererOn(face.face, isEnable);
    }

protected:
    // Keyed by the object of each face's surface.
    OrderedMap<Object*, size_t> dicAds;
    bool hasDicAds = false;

    // Whether SetDefault switches the game's own picture on.
    virtual bool defaultMeshOnReset() const { return true; }

    bool AnyFaceLoaded() const {
        for (const Info& face : listAdInfo) {
            if (face.isAdLoaded) return true;
        }
        return false;
    }

    // At the first set-up: maps the faces by the object of each surface, or by what `key` gives.
    bool BuildDicAdsOnce(Object* (*key)(const Info&) = nullptr) {
        if (hasDicAds) return false;
        hasDicAds = true;
        motion.isFollowY = false;
        for (size_t index = 0; index < listAdInfo.size(); ++index) {
            const Info& face = listAdInfo[index];
            Object* keyObject = key ? key(face) : face.mesh ? &face.mesh->object : nullptr;
            if (keyObject) dicAds.try_emplace(keyObject, index);
        }
        return true;
    }

    Info* FaceOf(const Object& surface) {
        const auto found = dicAds.find(const_cast<Object*>(&surface));
        return found == dicAds.end() ? nullptr : &listAdInfo[found->second];
    }

    void ShowFaces() {
        setStatusObj(disableObj);
        for (Info& face : listAdInfo) {
            SetSurfaceShown(face, true);
            if (face.defaultMesh) SetRendererOn(face.defaultMesh, UsesMyDefault());
        }
    }

    void HideFaces() {
        for (Info& face : listAdInfo) {
            SetSurfaceShown(face, false);
            SetRendererOn(face.defaultMesh, false);
        }
        for (const Ref<Object>& part : listObBoard) {
            if (part) part->SetActive(false);
        }
    }

    void AtDestruction() override {
        for (Info& face : listAdInfo) face.mesh = nullptr;
        dicAds = {};
    }
};
