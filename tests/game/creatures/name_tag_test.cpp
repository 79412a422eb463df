#include "creature_test.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/inspection.h"
#include "engine/ui/kit/theme.h"
#include "engine/ui/text/world_text.h"
#include "engine/ui/widgets/control.h"
#include "game/creatures/city/ai_npc.h"
#include "game/world/props/world_label.h"

namespace {

float Area(const Rect& rect) { return rect.IsEmpty() ? 0 : rect.size.x * rect.size.y; }

struct NameTags : CreatureTest {
    static WorldLabel& TagOf(const AINpc& person) { return *person.playerInfo->Get<WorldLabel>(); }
    static bool Shows(const AINpc& person) {
        return person.playerInfo->IsActive() && person.nameText->IsEnabled() && person.avatar->IsEnabled();
    }
    static Rect Place(const AINpc& person) { return TagOf(person).ScreenRect(*Camera::Main()); }
};

// Three people: one near, one behind it whose tag would lie under the near one's, and one whose tag would run off the
// left edge of the screen. Every tag that shows lies whole on the screen, off the buttons, and clear of the others.
TEST_F(NameTags, KeepInsideTheScreenOffTheButtonsAndOffEachOther) {
    AINpc& near = Summon<AINpc>("human", {0, 0, 4});
    AINpc& behind = Summon<AINpc>("human", {0, 0, 7});
    AINpc& aside = Summon<AINpc>("human", {-3, 0, 4});
    behind.object.SetPosition(At({0, 0, 4}) + Vec3(0.3f, 0, 0.8f));
    Play(0.5);
    // They stand still from now on, their tags turned to the camera.
    for (AINpc* person : {&near, &behind, &aside}) person->SetEnabled(false);
    near.object.SetPosition(At({0, 0, 4}));
    behind.object.SetPosition(At({0, 0, 4}) + Vec3(0.3f, 0, 0.8f));
    // Slide the third one left until its tag straddles the screen's edge.
    bool straddles = false;
    for (float x = 0; x > -8 && !straddles; x -= 0.1f) {
        aside.object.SetPosition(At({0, 0, 4}) + Vec3(x, 0, 0));
        Step(1);
        const Rect place = Place(aside);
        straddles = !place.IsEmpty() && place.min.x < 0 && place.Max().x > 0;
    }
    ASSERT_TRUE(straddles);
    Step(2);

    EXPECT_TRUE(Shows(near));
    EXPECT_FALSE(Shows(behind));
    EXPECT_FALSE(Shows(aside));

    const Rect screen = Camera::Main()->PixelRect();
    std::vector<Rect> buttons;
    for (const ui::Sighting& seen : ui::Tappables()) {
        const Ref<ui::Control> control = seen.object ? seen.object->Get<ui::Control>() : nullptr;
        if (control && control->Answers()) buttons.push_back(seen.place);
    }
    std::vector<Rect> shown;
    for (const AINpc* person : {&near, &behind, &aside}) {
        if (!Shows(*person)) continue;
        const Rect place = Place(*person);
        EXPECT_TRUE(screen.Contains(place.min) && screen.Contains(place.Max()));
        for (const Rect& button : buttons) EXPECT_TRUE(button.Intersection(place).IsEmpty());
        for (const Rect& other : shown) EXPECT_LT(Area(other.Intersection(place)), 0.15f * Area(place));
        shown.push_back(place);
    }

    // Once the one in front steps aside, the tag behind it shows again.
    near.object.SetPosition(At({4, 0, 4}));
    Step(3);
    EXPECT_TRUE(Shows(behind));
}

// Something marked to stay in sight, such as the arrow over a site's next cell, stands where a tag would lie: the tag
// is left out while it shows, and comes back once it has gone.
TEST_F(NameTags, LeaveWhatMustStayInSightUncovered) {
    AINpc& person = Summon<AINpc>("human", {0, 0, 5});
    Play(0.5);
    person.SetEnabled(false);
    person.object.SetPosition(At({0, 0, 5}));
    Step(2);
    ASSERT_TRUE(Shows(person));

    Object& arrow = Object::CreateRoot("Arrow");
    arrow.SetPosition(TagOf(person).text->object.Position());
    auto& sprite = arrow.Add<SpriteRenderer>();
    sprite.sprite = theme::GetSprite("arrow_down");
    sprite.facesCamera = true;
    arrow.Add<KeptClearOfLabels>();
    Step(2);
    EXPECT_FALSE(Shows(person));

    arrow.SetActive(false);
    Step(2);
    EXPECT_TRUE(Shows(person));
}

}  // namespace

// A wall stands between the camera and a tag, whose letters still show.
TEST_F(NameTags, DrawOverTheBlocksInFrontOfThem) {
    AINpc& person = Summon<AINpc>("human", {0, 0, 5});
    Play(0.5);
    person.SetEnabled(false);
    person.object.SetPosition(At({0, 0, 5}));
    Fill({-3, 1, 4}, {3, 3, 4}, 1);
    Step(2);
    ASSERT_TRUE(Shows(person));
    const Rect place = Place(person);
    const Bitmap screen = Drawing::ReadScreen();
    int white = 0;
    for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.Max().y); ++y) {
        for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.Max().x); ++x) {
            const Color32 pixel = screen.At(x, y);
            white += pixel.r > 230 && pixel.g > 230 && pixel.b > 230;
        }
    }
    EXPECT_GT(white, 40);
}

// A picture that the player takes of the world, such as the village's picture, shows no names; they come back after.
TEST_F(NameTags, StayOutOfAPictureOfTheWorld) {
    AINpc& person = Summon<AINpc>("human", {0, 0, 5});
    Play(0.5);
    person.SetEnabled(false);
    person.object.SetPosition(At({0, 0, 5}));
    Step(2);
    ASSERT_TRUE(Shows(person));
    const Rect place = Place(person);
    const auto whiteIn = [&](const Bitmap& screen) {
        int white = 0;
        for (int y = static_cast<int>(place.min.y); y < static_cast<int>(place.Max().y); ++y) {
            for (int x = static_cast<int>(place.min.x); x < static_cast<int>(place.Max().x); ++x) {
                const Color32 pixel = screen.At(x, y);
                white += pixel.r > 230 && pixel.g > 230 && pixel.b > 230;
            }
        }
        return white;
    };
    const int withName = whiteIn(Drawing::ReadScreen());
    ASSERT_GT(withName, 40);
    {
        const WorldLabel::LeftOutOfPicture picture;
        EXPECT_LT(whiteIn(Drawing::ReadScreen()), withName / 4);
    }
    EXPECT_TRUE(Shows(person));
}
