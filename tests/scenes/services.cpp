// A scene with a button for each of the phone's services. It calls them as the game does, and logs their answers.

#include "base/log.h"
#include "base/text.h"
#include "desktop/stand_ins.h"
#include "engine/physics/collider.h"
#include "engine/render/display.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "engine/ui/ui.h"
#include "platform/messages.h"

namespace {

using namespace platform;

// Lays out a grid of buttons, each bound to one method of Services that passes a request on to a
// phone service. Full-screen ads take two steps: the button only asks for a load, and the answer
// comes back through the proxy's "onLoaded" to ShowLoaded, which shows the ad. Messages addressed
// to an object by name end in an Inbox, which logs them. The Java ad object exists only after
// AtStart. The "pkg" names in this catalogue must equal those in StartStore and in the purchase
// methods.
constexpr const char* kCatalogue = R"({"default": {
    "consum": [{"id": "gems", "pkg": "test.gems", "price": "$1.99", "title": "Pouch of gems"}],
    "non_consum": [{"id": "removeads", "pkg": "test.removeads", "price": "$4.99"}],
    "sub": [{"id": "subweek", "pkg": "test.subweek", "price": "$2.99", "period": 7}]}})";

// Java methods are called by name as text, so a wrong name or argument list still compiles and
// shows up only when the call is made.
const JavaClass kUtilities("zivozu.plugin.util.GameUtil");

class Inbox : public Component {
public:
    explicit Inbox(const std::vector<std::string>& methods) {
        for (const std::string& method : methods) {
            // The method name is copied into the handler, since the vector it comes from is a
            // temporary of BuildServices and is gone when a message arrives.
            Listen(method, [method](const Message& message) { Log::Info(Concat(method, ": ", message.text)); });
        }
    }
};

class Services : public Component {
public:
    Ref<ui::RawImage> nativePicture;

    void LoadAndShowRewarded() { admob_.Call("loadGift", "gift_default", "gift-id"); }
    void LoadAndShowInterstitial() { admob_.Call("loadFull", "full_default", "full-id"); }
    // Uses the same placement name as the interstitial. The two are told apart by the code that
    // "onLoaded" reports, not by the placement.
    void LoadAndShowNative() { admob_.Call("loadNativeFull", "full_default", "native-id"); }
    void ShowMediatedRewarded() { LevelPlay::Get().ShowRewarded("gift"); }

    void ShowBanners() {
        admob_.Call("showBanner", "bn_default", 0, 320, -2, 1, false, 0.0f);
        admob_.Call("loadBanner", "bn_default", "banner-id", false);
        admob_.Call("showBannerRect", "rect_default", 1, 0.0f, 300, 0.0f, 0.02f);
        admob_.Call("loadBannerRect", "rect_default", "rect-id");
    }

    void LoadNativeView() {
        const auto loader = NativeAds::Get().NewLoader("view-id");
        // The handler is attached before Load is called, so that even an immediate answer finds
        // it. It takes the first image, so an ad has to bring at least one.
        loader->loaded.Add(this, [this](std::shared_ptr<NativeAd> ad) {
            nativePicture->SetTexture(ad->images.at(0));
            nativePicture->object.SetActive(true);
            ad->RegisterView(nativePicture->object);
        });
        loader->Load();
    }

    void AskConsent() { kUtilities.Call("ShowconsentCMP", CurrentActivity(), false); }
    void Notify() { kUtilities.Call("pushNoti", CurrentActivity(), "Your egg has hatched", "Come and say hello!", 60); }
    void OpenStorePage() { Device::Get().OpenLink("market://details?id=com.example.kites"); }
    void BuyGems() { Store::Get().Purchase("test.gems"); }
    void BuyAdRemoval() { Store::Get().Purchase("test.removeads"); }
    void Subscribe() { Store::Get().Purchase("test.subweek"); }
    // Toggles between the two: an aspect of 1.78 is landscape and turns to portrait, while 0.56,
    // or a square display at exactly 1, turns to landscape.
    void Turn() { Display::SetOrientation(Display::Aspect() > 1 ? Orientation::Portrait : Orientation::Landscape); }

private:
    void AtStart() override {
        const std::string id = Device::Get().UniqueId();
        // Compares with the identifier stored by the previous launch, so it must come before the
        // line that overwrites it.
        if (Settings::GetText("device_id") == id) Log::Info("the same device");
        Settings::SetText("device_id", id);

        StartAdMob();
        StartStore();
        StartBackend();
        LevelPlay::Get().Initialize("key", id, {LevelPlay::Format::Rewarded});
        Attribution::Get().Start();
        kUtilities.Call("getDetectedCountryCode", CurrentActivity());
        kUtilities.Call("configAppOpenAd", CurrentActivity(), 3, Settings::GetInt("open_ad_from"), 1, 30, "open-id");
    }

    void StartAdMob() {
        // These callbacks are taken and dropped; "onLoaded" below is the only one that leads to
        // anything. They are matched by their text, so keep the spelling as it is.
        for (const char* method : {"onLoadFail", "onShowFail", "onShowed", "onImpresstion", "onClick", "onDismissed",
                                   "onRewarded", "onPaidEvent"}) {
            proxy_.OnArgs(method, [](const JavaArgs&) {});
        }
        proxy_.On("onLoaded", [this](int code, const std::string& placement, const std::string&) {
            // The work is handed to a frame instead of being done inside the Java callback. The
            // code and the placement are copied, as the reference to the placement ends with the
            // callback.
            Frame::Post(Bind(this, [this, code, placement] { ShowLoaded(code, placement); }));
        });
        // Created last, when the proxy has all its handlers, so that no callback can come in
        // before they are set.
        admob_ = JavaObject::New("zivozu.plugin.myads.adsmob.AdsAdmobMy", CurrentActivity(), proxy_);
    }

    // The code selects the kind of ad: 5 with "gift_default" calls showGift for that placement.
    // Codes other than 3, 4 and 5 show nothing.
    void ShowLoaded(int code, const std::string& placement) {
        if (code == 3) admob_.Call("showNativeFull", placement, false, 3, 100);
        if (code == 4) admob_.Call("showFull", placement, 0);
        if (code == 5) admob_.Call("showGift", placement);
    }

    void StartStore() {
        // Set before Initialize, so that the store starts with these products.
        desktop::StandIns::Get().switches.catalogue = kCatalogue;
        const auto report = [] {
            const auto subscription = Store::Get().Subscription("test.subweek");
            // The missing subscription is tested first, because isExpired is read through the
            // pointer-like result.
            Log::Info(Concat("subscription: ", !subscription ? "none" : subscription->isExpired ? "expired" : "held"));
        };
        // The count is kept in the settings, so it goes on from one launch to the next. Which
        // product failed, and why, is not recorded.
        const auto countFailure = [](const Product&, PurchaseFailure) {
            Settings::SetInt("failures", Settings::GetInt("failures") + 1);
        };
        Store::Get().Initialize({{"test.gems"},
                                 {"test.removeads", ProductType::NonConsumable},
                                 {"test.subweek", ProductType::Subscription}},
                                {.initialized = report, .purchaseFailed = countFailure});
    }

    void StartBackend() {
        Push::Get().Attach({});
        Backend::Get().Fetch(0, [] {
            // Activation waits for the fetch, and the text is read only inside the second
            // callback, so the log shows the value after activation.
            Backend::Get().Activate([] {
                Log::Info(Concat("splash: [", Backend::Get().RemoteText("time_splash_scr"), "]"));
                Backend::Get().LogEvent("fetched");
            });
        });
    }

    JavaObject admob_;
    JavaProxy proxy_{"zivozu.plugin.myads.adsmob.IFAdsAdmobMy"};
};

// Each text is both the button's name and its label, and the order is the order in the grid:
// thirteen entries in three columns give four full rows and one button alone. A method listed here
// takes no arguments and returns nothing.
const std::pair<const char*, void (Services::*)()> kButtons[] = {
    {"Rewarded", &Services::LoadAndShowRewarded},
    {"Interstitial", &Services::LoadAndShowInterstitial},
    {"Native", &Services::LoadAndShowNative},
    {"Mediated", &Services::ShowMediatedRewarded},
    {"Banners", &Services::ShowBanners},
    {"View", &Services::LoadNativeView},
    {"Consent", &Services::AskConsent},
    {"Notify", &Services::Notify},
    {"Page", &Services::OpenStorePage},
    {"Gems", &Services::BuyGems},
    {"Removal", &Services::BuyAdRemoval},
    {"Subscribe", &Services::Subscribe},
    {"Turn", &Services::Turn},
};

void BuildServices(Object& stage) {
    // The object's name is the address to which messages are sent, so it comes from the shared
    // constant. An Inbox hears only the methods listed for it.
    stage.AddChild(std::string(kDeviceMessageReceiver)).Add<Inbox>(std::vector<std::string>{"HandleGetCountryCode"});
    stage.AddChild(std::string(kAdMessageReceiver))
        .Add<Inbox>(std::vector<std::string>{"AndroidCBOnShowCMP", "AndroidCBCMP", "gameIsResignActive",
                                             "gameIsBecomeActive", "showOpenAd"});

    Object& canvas = stage.AddChild("Canvas");
    auto& services = canvas.Add<Services>();
    ui::MakeCanvas(canvas, {.size = {720, 720}});
    ui::Wash(canvas, "Sky", theme::Blue, theme::Cream);
    auto grid = ui::Grid(canvas, {.cellSize = {200, 68}, .columns = 3});
    for (auto [name, press] : kButtons) ui::Button(grid, name, {.text = name}).OnClick(&services, press);

    // Stays hidden until LoadNativeView has an ad to put in it.
    auto view = ui::Photo(canvas, "NativeView").Size(278, 128).At(ui::BottomLeft, 8, 8).Hidden();
    view->blocksPointer = true;
    // The box has the picture's size, and its centre at 139, 64 is half of that, so it covers the
    // picture from the lower left corner. Change it together with the size above.
    view.GetObject().Add<BoxCollider>(Vec3(278, 128, 0.1f), Vec3(139, 64, 0));
    // Services was added before the picture existed, so the reference is filled in here, before a
    // button can be pressed.
    services.nativePicture = view;
}

const SceneRegistration kScene("Services", BuildServices);

}  // namespace
