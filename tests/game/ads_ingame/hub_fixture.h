// A board hub with networks that note what they are asked, outside the game's scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/ads_ingame/boards/ad_canvas_helper.h"
#include "game/ads_ingame/boards/base_ad_canvas.h"
#include "support/engine_test.h"

// A board that counts as loaded from the start and ignores all display calls, so tests depend only
// on which network made it.
class FakeBoard : public BaseAdCanvasObject {
public:
    void SetSize(Vec3, Vec3) override {}
    void SetDefault() override {}
    void SetObBoardEnable(bool) override {}
    void onUpdate() override {}
    bool isLoaded() override { return true; }
    void enableMesh() override {}
    void setFollowY(bool, float) override {}
    void setStatusObj(bool) override {}
};

// A network that notes board requests in `asked` and the other notices in `calls`, in order of
// arrival. Tests that look at `calls` must allow for "awake" and "start" from the hub's own start.
class FakeProvider : public BaseAdCanvas {
public:
    bool handsOut = true;
    std::vector<AdCanvasSize> asked;
    std::vector<std::string> calls;
    int freed = 0;

    void onAwake() override { calls.push_back("awake"); }
    void onStart() override { calls.push_back("start"); }
    void onDestroyAd() override {}
    void onChangeCamera(Ref<Camera>) override { calls.push_back("camera"); }
    void onShowCmpNative() override { calls.push_back("cmpNative"); }
    void onCMPOK(const std::string& text) override { calls.push_back("cmp:" + text); }
    void onUpdate() override {}
    Ref<BaseAdCanvasObject> genAd(const std::string& placement, AdCanvasSize type, Vec3 pos, bool, Vec3, Ref<Object>,
                                  int, bool) override {
        // Noted before the refusal below, so that tests can count tries that gave no board.
        asked.push_back(type);
        if (!handsOut) return {};
        auto& board = object.AddChild(placement).Add<FakeBoard>();
        board.adType = type;
        board.pos = pos;
        // Ties the board to this network: adCanvasHelper() leads back here, which is how Serve
        // names the server and a freed board finds its maker.
        board.initAds(*this, placement, nullptr);
        return board;
    }
    void initClick(bool isClick) override { calls.push_back(isClick ? "click:on" : "click:off"); }
    // Only counts; the board's object stays in the scene.
    void freeAd(BaseAdCanvasObject&) override { ++freed; }
    void freeAll() override { calls.push_back("freeAll"); }
};

class HubTest : public EngineTest {
protected:
    // Networks of these types, in this order.
    AdCanvasHelper& MakeHub(std::vector<AdCanvasType> types) {
        Object& root = Object::CreateRoot("Hub");
        // Stays inactive until each network has its type and is listed, because the hub builds its
        // rotation from them when it starts.
        root.SetActive(false);
        auto& hub = root.Add<AdCanvasHelper>();
        for (const AdCanvasType type : types) {
            auto& provider = root.AddChild("Provider").Add<FakeProvider>();
            provider.TypeAdCanvas = type;
            // Same order as `types`, so tests index by position and not by network number. The
            // pointers do not own the networks.
            providers.push_back(&provider);
            hub.listAdRes.push_back(provider);
        }
        root.SetActive(true);
        Step();
        return hub;
    }

    // The network that handed out each of `count` requests, or -1.
    std::vector<int> Serve(int count, AdCanvasSize size = Size6x5) {
        std::vector<int> served;
        for (int request = 0; request < count; ++request) {
            const Ref<BaseAdCanvasObject> board =
                AdCanvasHelper::GenAd("test", size, Vec3(0), false, Vec3(0), nullptr, 1, false, -1);
            // Network numbers start at 0, so -1 cannot be mistaken for one.
            served.push_back(board ? board->adCanvasHelper()->TypeAdCanvas : -1);
        }
        return served;
    }

    std::vector<FakeProvider*> providers;
};
