/*
 * Drives the game's interface pieces through a running engine and checks what a player would see
 * or hear: sounds, popups, the tutorial, counters, reward rows, pictures, models and labels. The
 * fixture puts a canvas in place before the test body, and the widgets are built on it or opened
 * through PopupManager. Time moves only when a test calls Step for frames or Play for seconds, so
 * state is read right after the advance that should have produced it. Where only geometry matters,
 * ui::UpdateLayouts settles the rectangles without a frame. The ScreenHelpers tests at the end
 * call plain functions and need no engine fixture.
 */
#include "base/text.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "game/screens/common_utils.h"
#include "game/screens/hud/ui_tutorial.h"
#include "game/screens/loading/transitions.h"
#include "game/screens/prefs_utils.h"
#include "game/screens/screen_actions.h"
#include "game/screens/sounds.h"
#include "game/screens/ui_notification.h"
#include "game/screens/widgets/atlas_image.h"
#include "game/screens/widgets/item_display.h"
#include "game/screens/widgets/reward_cells.h"
#include "game/screens/widgets/scale_in_ipad.h"
#include "game/screens/widgets/smooth_look_at.h"
#include "game/screens/widgets/ui_camera.h"
#include "game/screens/widgets/ui_extention.h"
#include "game/screens/widgets/ui_mesh_renderer.h"
#include "game/screens/widgets/ui_texture.h"
#include "game/startup/language/text_mutil.h"
#include "support/engine_test.h"

namespace {

class WidgetsTest : public EngineTest {
protected:
    Object& canvas = ui::MakeCanvas(Object::CreateRoot("Canvas"));
};

// The sound switch is read when a sound is requested, not when it starts. The teleport is asked
// for while sound is on, with a delay of 0.5 s, so it is still heard after the switch goes off.
// The later requests, by name, by clip and through the theme's click, all stay silent. An unknown
// name is skipped without an error.
TEST_F(WidgetsTest, SoundsFollowTheSwitchAsItIsWhenTheyAreAskedFor) {
    std::vector<std::string> heard;
    Audio::started.Add(canvas, [&](const AudioClip& clip, float) { heard.push_back(clip.name); });
    Sounds::AddTo(Object::CreateRoot("Sounds"));

    Sounds::PlayOneShot("fire");
    Sounds::PlayOneShot("no such sound");
    Sounds::PlayOneShot("teleport", 1, 0.5f);
    PrefsUtils::isSoundEnable.Set(false);
    Sounds::PlayOneShot("ii_coin");
    Sounds::PlayOneShot(Sounds::Find("ii_coin"));
    theme::clickSound();
    // At 0.25 s the delayed teleport must still be pending. The next 0.5 s brings the clock to
    // 0.75 s, past its delay.
    Play(0.25);
    EXPECT_EQ(heard, std::vector<std::string>{"fire"});
    Play(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"fire", "teleport"}));
    // Asking for a duration is stricter than playing: an unknown name throws here, since there is
    // no length to return.
    EXPECT_THROW(Sounds::GetDuration("no such sound"), std::out_of_range);
}

// A second SetNotification on the same dialog replaces the first one's actions instead of adding
// to them, so "first" must never appear in the answers.
TEST_F(WidgetsTest, TheDialogKeepsOnlyItsLastActionsAndClosesAfterThem) {
    std::string answers;
    auto& dialog = PopupManager::ShowPopup<UINotification>();
    dialog.SetNotification("First?", "Yes", "No", [&] { answers += "first"; });
    EXPECT_TRUE(dialog.noBtn->object.IsActive());
    // The action records whether the dialog still counts as shown while it runs. "late" would mean
    // that the dialog had closed before calling it.
    dialog.SetNotification(
        "Second?", "Yes", "", [&] { answers += dialog.isShowed ? "second" : "late"; }, {}, false);
    EXPECT_FALSE(dialog.noBtn->object.IsActive());
    EXPECT_FALSE(dialog.backBtn->object.IsActive());

    dialog.yesBtn->Click();
    EXPECT_EQ(answers, "second");
    EXPECT_FALSE(PopupManager::HasPopup());
}

// The target is moved under the tutorial's own object while the tutorial shows, which brings it
// above everything else, and Hide has to undo that move.
TEST_F(WidgetsTest, TheTutorialLiftsItsTargetAndPutsItBackInItsPlace) {
    auto row = ui::Row(canvas);
    Object& target = ui::Button(row, "First");
    ui::Button(row, "Second");
    auto& tutorial = PopupManager::ShowPopup<UITutorial>();
    tutorial.Initialized("Tap it", target, false, true, /*showDark=*/true);
    Step(2);
    EXPECT_TRUE(target.IsWithin(tutorial.object));
    // The spot the hand points at must hit the target itself. If the tutorial's cover were on top
    // there, the player could not make the tap that is asked for.
    EXPECT_EQ(ui::TopHit(tutorial.hand->LocalToScreen({})), Ref<Object>(target));

    tutorial.Hide();
    // The sibling index matters because the row places its children in order. Simply appending the
    // button again would leave it at index 1, after "Second".
    EXPECT_EQ(&row->object.Child(0), &target);
}

TEST_F(WidgetsTest, TheTutorialsCardStaysOnScreenAndOffWhatItPointsAt) {
    auto& tutorial = PopupManager::ShowPopup<UITutorial>();
    const Rect screen = ui::Element::Of(tutorial.object).ScreenRect();
    // A button in a column at a side, a wide one low on the right, a cell at the left, two in the middle and one
    // in a row near the top.
    const struct {
        Vec2 anchor;
        Vec2 size;
        bool isFlip;
    } cases[] = {
        {{0.93f, 0.6f}, {80, 80}, true},   {{0.8f, 0.12f}, {370, 64}, false}, {{0.15f, 0.55f}, {240, 180}, false},
        {{0.5f, 0.6f}, {100, 100}, false}, {{0.5f, 0.3f}, {100, 100}, false}, {{0.6f, 0.78f}, {80, 80}, false},
    };
    // One tutorial serves all the targets, so each pass also checks that Initialized leaves
    // nothing of the previous placement behind.
    for (const auto& c : cases) {
        auto target = ui::Button(canvas, "Target").Pin(c.anchor).Size(c.size.x, c.size.y);
        tutorial.Initialized("Tap it", target->object, c.isFlip);
        // No frame runs between placing the card and measuring it, so the layout has to be brought
        // up to date by hand.
        ui::UpdateLayouts();
        const Rect card = tutorial.advice->ScreenRect();
        SCOPED_TRACE(fmt::format("target at {}, {}", c.anchor.x, c.anchor.y));
        EXPECT_TRUE(card.Intersection(ui::Element::Of(target->object).ScreenRect()).IsEmpty());
        // Two opposite corners are enough: a rectangle whose min and max lie inside the screen
        // lies inside it entirely.
        EXPECT_TRUE(screen.Contains(card.min) && screen.Contains(card.Max()));
        target->object.Destroy();
    }
}

// The camera follows whichever popup is on top, not the number of open ones. The dialog turns it
// off, the tutorial above the dialog turns it back on, and hiding the tutorial leaves the dialog
// on top and the camera off again.
TEST_F(WidgetsTest, ACameraOutsideThePopupsIsOffUnderAllButTheTutorial) {
    Object& object = Object::CreateRoot("Camera");
    const Camera& camera = object.Add<Camera>();
    object.Add<UICamera>();
    Step();
    auto& dialog = PopupManager::ShowPopup<UINotification>();
    EXPECT_FALSE(camera.IsEnabled());
    auto& tutorial = PopupManager::ShowPopup<UITutorial>({}, {}, true);
    EXPECT_TRUE(camera.IsEnabled());
    tutorial.Hide();
    EXPECT_FALSE(camera.IsEnabled());
    dialog.Hide();
    EXPECT_TRUE(camera.IsEnabled());
}

// Both events reach the counter, but only the crystal one may move it. At 0.3 s the label must be
// strictly between 0 and 100, which shows that it counts up gradually and that the 9000 gold was
// ignored. At 0.9 s the count has ended on exactly 100.
TEST_F(WidgetsTest, ACounterCountsTowardsItsOwnBalanceOnly) {
    const Ref<ui::Text> gems = BalanceCounter(canvas, RES_type::CRYSTAL)->label;
    ItemDisplay::OnItemChange.Raise(0, 100, RES_type::CRYSTAL, 0, 0.75f);
    ItemDisplay::OnItemChange.Raise(0, 9000, RES_type::GOLD, 0, 0.75f);
    Play(0.3);
    EXPECT_GT(ParseInt(gems->GetText()), 0);
    EXPECT_LT(ParseInt(gems->GetText()), 100);
    Play(0.6);
    EXPECT_EQ(gems->GetText(), "100");
}

TEST_F(WidgetsTest, ARowOfRewardsReusesItsCells) {
    auto row = GiftRow(canvas, "Gifts");
    row->Initialized({{RES_type::GOLD, 1}, {RES_type::CRYSTAL, 2}, {RES_type::EGG, 3, "Egg-386"}});
    const std::vector<Ref<UIGiftItem>> cells = row->allItems();
    // The background is chosen by the cell's position in the row, not by the kind of reward.
    for (int index = 0; index < 3; ++index) EXPECT_EQ(cells[index]->imageBg->GetSprite(), cells[index]->icBG[index]);
    // For an egg, the part of the name after the dash picks the sprite, so "Egg-386" shows "386".
    // It is drawn by a second image while the usual icon is switched off.
    EXPECT_EQ(cells[2]->iconImageOther->spriteName(), "386");
    EXPECT_FALSE(cells[2]->iconImage->object.IsActive());

    // Filling the row again with fewer rewards keeps the same three cell objects and deactivates
    // the spare ones. The first cell held gold before and now shows an egg although its type is
    // NONE, so the name alone is enough to select the egg picture.
    row->Initialized({{RES_type::NONE, 7, "Egg-385"}});
    EXPECT_EQ(row->allItems(), cells);
    EXPECT_EQ(cells[0]->iconImageOther->spriteName(), "385");
    EXPECT_EQ(cells[0]->amountText->GetText(), "7");
    EXPECT_FALSE(cells[1]->object.IsActive());
}

// A missing name and a wrong name are different cases. Without a name the image takes the atlas's
// first sprite, reports that sprite's name and draws one quad of four vertices. A name the atlas
// lacks gives no geometry at all, with no fallback.
TEST_F(WidgetsTest, AnAtlasImageDrawsTheFirstSpriteForNoNameAndNothingForAWrongOne) {
    auto image = ItemIcon(canvas, "Icon");
    const auto& first = image->atlas()->Sprites().front();
    EXPECT_EQ(image->SpriteData(), first.sprite);
    EXPECT_EQ(image->spriteName(), first.name);
    EXPECT_EQ(image->Geometry().vertices.size(), 4u);
    image->SetSpriteName("no such sprite");
    EXPECT_TRUE(image->Geometry().vertices.empty());
}

TEST_F(WidgetsTest, AnAtlasImageWithoutANameTakesTheFirstSpriteEvenWhenALaterOneSharesItsName) {
    const Ref<Texture> texture = Texture::Create(Bitmap({16, 16}));
    const Ref<Sprite> first = Sprite::Create(*texture, {{0, 0}, {8, 8}}),
                      other = Sprite::Create(*texture, {{8, 0}, {8, 8}}),
                      later = Sprite::Create(*texture, {{0, 8}, {8, 8}});
    const Ref<UIExtensions::ImageAtlas> atlas = MakeAsset<UIExtensions::ImageAtlas>();
    // The order of the additions matters: the default is taken by position, while a lookup by name
    // finds the entry added last under that name.
    atlas->Add("coin", first);
    atlas->Add("gem", other);
    atlas->Add("coin", later);

    auto& image = ui::Box(canvas, "Icon")->object.Add<AtlasImage>();
    image.SetAtlas(atlas);
    EXPECT_EQ(image.SpriteData(), first);
    EXPECT_EQ(image.spriteName(), "coin");

    // By name, the later of the two counts.
    image.SetSpriteName("gem");
    // The image already reported "coin" by default, so going through "gem" makes this a real
    // change of name.
    image.SetSpriteName("coin");
    EXPECT_EQ(image.SpriteData(), later);
}

TEST_F(WidgetsTest, APartOfATextureHasTheWholesShapeButTilesAtItsOwnSize) {
    auto picture = TexturePicture(canvas, "Picture").Pin(ui::Center).Size(128, 32);
    picture->SetTexture(Texture::Create(Bitmap({64, 32})));
    picture->SetUvRect({{0, 0}, {0.5f, 1}});
    // The part covers 32 of the texture's 64 pixels across, yet the preferred width is that of the
    // whole.
    EXPECT_EQ(picture->PreferredSize(ui::Horizontal), 64);
    picture->SetMode(ui::DrawMode::Tiled);
    // Tiling repeats the 32 by 32 part, so a width of 128 holds four tiles of four vertices each.
    // Tiles of the whole texture's width would give only two.
    EXPECT_EQ(picture->Geometry().vertices.size(), 4u * 4);

    // An override hides the picture's own texture without replacing it, so clearing it with null
    // brings the first one back.
    picture->SetOverrideTexture(Texture::White());
    EXPECT_EQ(picture->MainTexture().Get(), &Texture::White());
    picture->SetOverrideTexture(nullptr);
    EXPECT_EQ(picture->MainTexture(), picture->texture());
}

// Counts how often it is asked to place its children.
class CountingLayout : public ui::Layout {
public:
    int arranged = 0;
    // Asks for no room and decides no sizes, so the count is the layout's only effect.
    float PreferredSize(ui::Axis) const override { return 0; }
    bool DecidesSize(const ui::Element&, ui::Axis) const override { return false; }
    void Arrange() override { ++arranged; }
};

TEST_F(WidgetsTest, OnlyATextureOfAnotherSizeAsksTheLayoutAgain) {
    auto holder = ui::Box(canvas, "Holder").Pin(ui::Center).Size(128, 128);
    auto& layout = holder.GetObject().Add<CountingLayout>();
    auto& picture = ui::Box(holder, "Picture").Size(32, 32)->object.Add<UITexture>();
    picture.SetTexture(Texture::Create(Bitmap({64, 32})));
    ui::UpdateLayouts();

    // Drops the passes caused by the set-up, so that what follows counts only the texture changes.
    layout.arranged = 0;
    picture.SetTexture(Texture::Create(Bitmap({64, 32})));
    ui::UpdateLayouts();
    EXPECT_EQ(layout.arranged, 0);

    picture.SetTexture(Texture::Create(Bitmap({32, 32})));
    ui::UpdateLayouts();
    EXPECT_EQ(layout.arranged, 1);
}

// The larger of a mesh's width and height is fitted to 100: "Wide" is 4 across, and 4 x 25 = 100.
// Depth shrinks the model further and moves it sideways: "Deep" would fit at 100 but gets 70, and
// "DeepAndWide" gets 59.375 instead of 100 / 1.6 = 62.5. The last two cases are equal cubes, so
// only their names account for the shift of one and the mirrored z of the other.
TEST_F(WidgetsTest, AModelIsFittedToItsRectangle) {
    const struct {
        const char* name;
        Vec3 size, scale;
        float x;
    } cases[] = {
        {"Wide", {4, 2, 1}, Vec3(25), 0},
        {"Deep", {1, 1, 3}, Vec3(70), 49},
        {"DeepAndWide", {1.6f, 1, 1.6f}, Vec3(59.375f), 59.375f * 0.35f},
        {"Day_Bed_Mesh", {1, 1, 1}, Vec3(100), -10},
        {"Washer_Mesh", {1, 1, 1}, {100, 100, -100}, 0},
    };
    auto picture = MeshPicture(canvas, "Model", 100).Width(200);
    for (const auto& each : cases) {
        MeshData data;
        // Two opposite corners are enough to span a box of the wanted size centred on the origin.
        data.positions = {-each.size / 2.0f, each.size / 2.0f};
        const Ref<Mesh> mesh = Mesh::Create(data);
        // The name has to be set before the mesh is handed over, because some meshes are
        // recognised by it.
        mesh->name = each.name;
        picture->SetMesh(mesh, {Material::Default()});
        const Object& model = picture->meshRenderer->object;
        EXPECT_LT(Length(model.LocalScale() - each.scale), 0.01f) << each.name;
        EXPECT_NEAR(model.LocalPosition().x, each.x, 0.01f) << each.name;
    }
}

TEST_F(WidgetsTest, WhatCodeWritesSurvivesTheLabelsOwnKeyAndAFailedWrite) {
    MutilLanguage::Instance();
    const Ref<ui::Text> label = ui::Label(canvas, "Label");
    label->object.Add<TextMutil>("own_key");
    UIExtention::SetText(label, "{0} of {1}", StateCapText::AllCap, FormatText::F_String, {3, 7});
    UIExtention::SetText(label, "");
    // The format refers to a third argument but only one is given, so it cannot be filled in and
    // the label keeps its last good text.
    UIExtention::SetText(label, "{2}", StateCapText::None, FormatText::F_String, {1});
    // These frames give the TextMutil component its chance to write the text of its own key, which
    // must not replace what code has already written.
    Step(2);
    EXPECT_EQ(label->GetText(), "3 OF 7");
}

TEST_F(WidgetsTest, TransitionsEndByThemselvesAndCanPlayAgain) {
    for (const auto& [path, seconds] :
         {std::pair{FireTransition::kTemplate, 0.68}, {TeleportTransition::kTemplate, 1.9}}) {
        Object& overlay = Instantiate(path, {.parent = canvas});
        // The second round reuses the same object, so a transition must deactivate itself rather
        // than be destroyed, and its clock must start again on activation. For 0.68 s it is
        // checked at 0.58 s and 0.78 s.
        for (int time = 0; time < 2; ++time) {
            overlay.SetActive(true);
            Play(seconds - 0.1);
            EXPECT_TRUE(overlay.IsActive()) << path;
            Play(0.2);
            EXPECT_FALSE(overlay.IsActive()) << path;
        }
    }
}

TEST_F(WidgetsTest, SmoothLookAtComesRoundToItsTarget) {
    Object& watcher = Object::CreateRoot("Watcher");
    watcher.Add<SmoothLookAt>().target = Object::CreateRoot("Stage").AddChild("Target", {5, 0, 0});
    // After two frames the watcher must still be mostly turned away, which rules out snapping to
    // the target at once.
    Step(2);
    EXPECT_LT(watcher.Forward().x, 0.5f);
    Play(2);
    EXPECT_NEAR(watcher.Forward().x, 1, 0.01f);
}

TEST_F(WidgetsTest, OnATabletShapedScreenAnElementShrinksOnceAtItsStart) {
    // At 1024 x 768 the panel's scale of 2 becomes 1.8, a factor of 0.9, while the wide window
    // leaves it alone. The model starts at scale 1, hence half the panel's expected value.
    for (const auto& [window, scale] : {std::pair{Int2(1024, 768), 1.8f}, {Int2(2400, 1080), 2.0f}}) {
        Display::SetWindowSize(window);
        Object& panel = canvas.AddChild("Panel");
        panel.SetLocalScale(Vec3(2));
        panel.Add<ScaleInIpad>();
        // A block's model in a cell of the bag or the hotbar is such an element.
        Object& model = MeshPicture(canvas, "Model", 98).GetObject();
        Step();
        // For the wide case this turns the screen into a tablet's after the start. The scale must
        // not react, because the shape is looked at only once.
        Display::SetWindowSize({1024, 768});
        Step();
        EXPECT_FLOAT_EQ(panel.LocalScale().y, scale) << window.x;
        EXPECT_FLOAT_EQ(model.LocalScale().y, scale / 2) << window.x;
        panel.DestroyNow();
        model.DestroyNow();
    }
}

// Durations are in milliseconds. 53 hours are 2 days and 5 hours; below one hour the text turns to
// minutes and seconds, without unit letters or padding zeros.
TEST(ScreenHelpers, CountdownsUseTheTwoLargestUnits) {
    constexpr int64_t kMinute = 60'000, kHour = 60 * kMinute;
    EXPECT_EQ(CountdownText(53 * kHour), "2d:5h");
    EXPECT_EQ(CountdownText(3 * kHour + 7 * kMinute), "3h:7m:");
    EXPECT_EQ(CountdownText(4 * kMinute + 9000), "4:9");
}

TEST(ScreenHelpers, TablesKeepQuotesAndEmptyLines) {
    using Fields = CommonUtils::Fields;
    std::vector<Fields> rows;
    const auto collect = [&](const Fields&, const Fields& row) { rows.push_back(row); };
    CommonUtils::ReadCsv("head\r\na,\"b,c\",d\n\na,b\"c,d\n", collect);
    // The heading line is not passed on as a row, and a blank line yields one empty field. The
    // splits match cutting at commas followed by an even number of quotes: in a,b"c,d one quote
    // follows the first comma, so only the second one cuts.
    EXPECT_EQ(rows, (std::vector<Fields>{{"a", "\"b,c\"", "d"}, {""}, {"a,b\"c", "d"}}));
    EXPECT_THROW(CommonUtils::ReadCsv("", collect), FormatError);
    EXPECT_THROW(CommonUtils::ReadCsv("no such table", [](const Fields&) {}), std::runtime_error);
}

TEST(ScreenHelpers, SumRangeStopsAtTheEnd) {
    // The last argument is an end position, not a count, and is clipped to the list: from 1 on, 2
    // + 3 = 5. In the next case the end lies before the start, so the sum is 0, where a count of
    // one would have given 3.
    EXPECT_EQ(UIExtention::SumRange({1, 2, 3}, 1, 10), 5);
    EXPECT_EQ(UIExtention::SumRange({1, 2, 3}, 2, 1), 0);
    EXPECT_THROW(UIExtention::SumRange({1, 2, 3}, -1, 1), std::out_of_range);
}

}  // namespace
