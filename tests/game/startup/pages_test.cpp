/*
 * Tests how popups and screens open, replace each other, animate and are cached, using tiny pages
 * declared here, and then a few start-up helpers. The registrations at namespace scope exist
 * before the tests run and tell the managers how to build each type. Show closes the other popups,
 * Overlay leaves them open, and Layers turns the result into a string that can be compared. Hiding
 * and destroying are separate steps, so many checks depend on how much time has been played.
 */
#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_player.h"
#include "engine/render/display.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/time.h"
#include "game/startup/pages/layout_helpers.h"
#include "game/startup/pages/page_template.h"
#include "game/startup/util/singletons.h"
#include "support/game_test.h"

namespace {

// Tests that wait for a teardown play this long plus 0.1 seconds.
constexpr float kHideSeconds = 0.5f;

struct Plain : BasePopup {};
struct Kept : SingletonPopup<Kept> {};
struct Fixed : BasePopup {};
struct Slow : BasePopup {};
// Deliberately has no registration below, so showing it throws.
struct Unregistered : BasePopup {};
struct Menu : SingletonScreen<Menu> {};
struct Hud : BaseScreen {};
struct SlowScreen : BaseScreen {};

// With a hide clip, a page stays visible after Hide until the clip has ended.
void GiveClips(Page& page) {
    page.object.GetOrAdd<AnimationPlayer>();
    page.showAnimationClip = MakeAsset<AnimationClip>(ClipData("In", 0.1f));
    page.hideAnimationClip = MakeAsset<AnimationClip>(ClipData("Out", kHideSeconds));
}

const PopupRegistration<Plain> kPlain("Test/Plain", [](Object& root) {
    PopupDialog(AddPopup<Plain>(root), {.title = "Plain", .size = {480, 320}});
});
// Stays in memory when hidden, until Release is called while it is closed.
const PopupRegistration<Kept> kKept("Test/Kept", [](Object& root) {
    PopupDialog(AddPopup<Kept>(root, {.cache = Cache::UntilRelease}), {.title = "Kept", .size = {800, 520}});
});
// Survives Release too, and asks for no backdrop.
const PopupRegistration<Fixed> kFixed("Test/Fixed", [](Object& root) {
    AddPopup<Fixed>(root, {.cache = Cache::Fixed, .backdrop = false});
});
const PopupRegistration<Slow> kSlow("Test/Slow", [](Object& root) { GiveClips(AddPopup<Slow>(root)); });
const ScreenRegistration<Menu> kMenu("Test/Menu", [](Object& root) { AddScreen<Menu>(root, Cache::UntilRelease); });
const ScreenRegistration<Hud> kHud("Test/Hud", [](Object& root) { AddScreen<Hud>(root); });
const ScreenRegistration<SlowScreen> kSlowScreen("Test/SlowScreen",
                                                 [](Object& root) { GiveClips(AddScreen<SlowScreen>(root)); });

template <class T>
Ref<T> Show() {
    return PopupManager::ShowPopup<T>();
}

template <class T>
Ref<T> Overlay() {
    // The two empty arguments are the shown and hidden callbacks; true keeps the popups that are
    // already open.
    return PopupManager::ShowPopup<T>({}, {}, true);
}

// What the popup canvas shows, from the back to the front.
std::string Layers() {
    std::string names;
    for (const Ref<Object>& child : PopupManager::Instance().parent->Children()) {
        // Hidden but cached popups are skipped. The name is cut at "(", which drops any suffix of
        // a copy; without one, find returns npos and the whole name stays.
        if (child->IsActive()) names += child->name.substr(0, child->name.find('(')) + " ";
    }
    return names;
}

using Pages = GameTest;

TEST_F(Pages, TheBackdropStaysBeneathTheTopPopupThatWantsIt) {
    const auto kept = Show<Kept>();
    const auto plain = Overlay<Plain>();
    EXPECT_EQ(Layers(), "Kept Backdrop Plain ");
    const auto fixed = Overlay<Fixed>();
    // Fixed is on top but wants no backdrop, so the backdrop stays under Plain.
    EXPECT_EQ(Layers(), "Kept Backdrop Plain Fixed ");
    // Kept is already open, so it moves to the front and takes the backdrop along. Once Kept and
    // Plain are gone, nothing left wants the backdrop and it disappears.
    Overlay<Kept>();
    EXPECT_EQ(Layers(), "Plain Fixed Backdrop Kept ");
    kept->Hide();
    EXPECT_EQ(Layers(), "Backdrop Plain Fixed ");
    plain->Hide();
    EXPECT_EQ(Layers(), "Fixed ");
    EXPECT_FALSE(PopupManager::Instance().SequenceHidePopup());
}

TEST_F(Pages, ShowingAnOpenPopupClosesOnlyTheOthers) {
    const auto plain = Show<Plain>();
    Overlay<Kept>();
    // The same object comes back instead of a second copy, and Kept, opened over it, is closed.
    EXPECT_EQ(Show<Plain>(), plain);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Layers(), "Backdrop Plain ");
    Step();
    plain->backBtn->Click();
    EXPECT_EQ(Layers(), "");
}

TEST_F(Pages, APopupSpringsInAndItsCallbacksRunAtOnce) {
    std::string calls;
    Plain& popup = PopupManager::ShowPopup<Plain>([&] { calls += "shown "; }, [&] { calls += "hidden"; });
    EXPECT_LT(popup.object.LocalScale().x, 0.9f);
    Play(0.5);
    EXPECT_EQ(popup.object.LocalScale(), Vec3(1));
    popup.Hide();
    // A second Hide must not run the hidden callback again.
    popup.Hide();
    EXPECT_EQ(calls, "shown hidden");
    EXPECT_TRUE(Show<Plain>()) << "a new one, in the same frame";
}

TEST_F(Pages, CachedPopupsComeBackUntilTheyAreReleased) {
    const auto kept = Show<Kept>();
    const auto fixed = Show<Fixed>();
    // Closes both cached popups, yet the next calls get the same objects back.
    Show<Plain>();
    EXPECT_FALSE(PopupManager::HasPopup<Kept>());
    EXPECT_EQ(Show<Fixed>(), fixed);
    EXPECT_EQ(Show<Kept>(), kept);
    // An open popup is not released, so Kept goes only with the second Release, after its Hide.
    PopupManager::Instance().Release();
    ASSERT_TRUE(kept) << "it is open";
    kept->Hide();
    PopupManager::Instance().Release();
    EXPECT_FALSE(Kept::Instance);
    EXPECT_TRUE(fixed);
    EXPECT_THROW(Show<Unregistered>(), std::logic_error);
}

TEST_F(Pages, AHideClipDelaysTheTeardownAndTheNextPopup) {
    Show<Slow>()->Hide();
    EXPECT_EQ(Layers(), "Backdrop Slow ");
    Play(kHideSeconds + 0.1);
    EXPECT_EQ(Layers(), "");

    Show<Slow>();
    bool shown = false;
    PopupManager::ShowPopup<Plain>([&] { shown = true; });
    // Plain has to wait until Slow's hide clip is over, and its shown callback waits with it.
    EXPECT_FALSE(shown);
    Play(kHideSeconds + 0.1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Layers(), "Backdrop Plain ");

    // With time stopped the hide clip would never end, so the popup has to go at once.
    Time::SetScale(0);
    Show<Slow>()->Hide();
    EXPECT_EQ(Layers(), "");
}

TEST_F(Pages, ScreensReplaceEachOther) {
    int shows = 0;
    const Ref<Menu> menu = ScreenManager::ShowScreen<Menu>([&] { ++shows; });
    // Showing the current screen again does nothing, so its callback is not run and the count
    // stays at 1.
    ScreenManager::ShowScreen<Menu>([&] { ++shows; });
    EXPECT_EQ(shows, 1);
    const Ref<Hud> hud = ScreenManager::ShowScreen<Hud>();
    Step();
    EXPECT_FALSE(menu->object.IsActive());
    EXPECT_EQ(menu, &ScreenManager::ShowScreen<Menu>());
    // Hud is not cached and is destroyed when replaced, while Menu returns as the same object.
    EXPECT_FALSE(hud);
    menu->Hide();
    ScreenManager::Instance().Release();
    EXPECT_FALSE(ScreenManager::HasScreen<Menu>());
}

TEST_F(Pages, ALateTeardownLeavesTheNewerScreenCurrent) {
    const Ref<SlowScreen> slow = ScreenManager::ShowScreen<SlowScreen>();
    // This frame lets the screen start, so its hide clip plays and its teardown falls after Hud
    // has opened.
    Step();
    const Ref<Hud> hud = ScreenManager::ShowScreen<Hud>();
    Play(kHideSeconds + 0.1);
    EXPECT_FALSE(slow);
    ScreenManager::ShowScreen<Menu>();
    // Had the late teardown cleared the current screen, Menu would not have known to close Hud.
    EXPECT_FALSE(hud);
}

TEST_F(Pages, AScreenHiddenBeforeItsStartStaysHidden) {
    const Ref<SlowScreen> slow = ScreenManager::ShowScreen<SlowScreen>();
    // No frame has passed, so SlowScreen is hidden before it starts; starting later must not bring
    // it back.
    const Ref<Hud> hud = ScreenManager::ShowScreen<Hud>();
    Play(kHideSeconds + 0.1);
    EXPECT_FALSE(slow);
    EXPECT_TRUE(hud);
}

TEST_F(Pages, TheCanvasFollowsTheShapeOfTheWindow) {
    EXPECT_EQ(PopupManager::Instance().canvas->Match(), 1);
    // 1024 by 768 is 4:3. The popup and screen canvases then use different match values, 0.1 and
    // 0.3.
    Display::SetWindowSize({1024, 768});
    EXPECT_EQ(PopupManager::Instance().canvas->Match(), 0.1f);
    EXPECT_EQ(ScreenManager::Instance().canvas->Match(), 0.3f);
}

struct Scripted : SingletonScript<Scripted> {};
struct Sought : brawlix::SingletonBehaviour<Sought> {};

TEST_F(Pages, SingletonsKeepTheirFirstCopy) {
    EXPECT_FALSE(Scripted::Instance());
    // An underscore plus the type's name is what Instance() looks for; it then puts the script on
    // this object.
    Object& host = Object::CreateRoot("_Scripted");
    const Ref<Scripted> first = Scripted::Instance();
    EXPECT_EQ(first, host.Get<Scripted>());
    const Ref<Scripted> second = Object::CreateRoot("Other").Add<Scripted>();
    // The later copy is gone only after a frame.
    Step();
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);

    EXPECT_FALSE(Sought::Instance());
    Run(R"(expect log "Sought == null")");
    const Ref<Sought> added = host.Add<Sought>();
    EXPECT_EQ(Sought::Instance(), added);
}

TEST_F(Pages, ImageChangeHoldsItsIndexAndBlinks) {
    Object& object = Object::CreateRoot("Lamp");
    const auto& renderer = object.Add<SpriteRenderer>();
    auto& change = object.Add<ImageChange>();
    change.listSprite = {theme::GetSprite("coin"), theme::GetSprite("gem"), theme::GetSprite("star")};
    std::vector<int> shown;
    change.changeCallBack = [&](int index) { shown.push_back(index); };
    // Past the end of three sprites, so the index is held at 2, the last one.
    change.ChangeImage(9);
    EXPECT_EQ(renderer.sprite, change.listSprite[2]);
    change.FadeIn();
    Play(0.7);
    change.StopFade();
    Play(1);
    // The first 2 comes from ChangeImage. The blinking then steps down to 0 and turns back up, and
    // the second played after StopFade adds nothing.
    EXPECT_EQ(shown, std::vector({2, 1, 0, 1}));
}

TEST_F(Pages, TheFrameTimeReadoutSettles) {
    const auto& meter = Object::CreateRoot("Meter").Add<FPSController>();
    Play(2);
    // 1000 ms / 60 is 16.7 ms; two seconds give the average time to settle.
    EXPECT_EQ(meter.object.GetInChildren<ui::Text>()->GetText(), "16.7 ms (60 fps)");
}

}  // namespace
