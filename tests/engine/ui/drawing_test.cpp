/*
 * Draws interface elements, models and world text, then reads the screen back and checks single
 * pixels or counts of a colour. Reading the screen brings pending changes into the picture, so
 * most cases change something and read at once. Coordinates start at the bottom left of a 1280 by
 * 720 screen, whose centre is (640, 360). The backdrop is plain black, so black means that nothing
 * was drawn there.
 */
#include "base/text.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/ui_test.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

class DrawingTest : public UiTest {
protected:
    DrawingTest() {
        camera.backdrop = Backdrop::Color;
        camera.backgroundColor = kBlack;
    }

    static Color32 PixelAt(int x, int y) { return Drawing::ReadScreen().At(x, y); }

    // Counts exact matches only; blended pixels at soft edges are left out.
    static int CountPixels(Color color, Rect area = {{0, 0}, {1280, 720}}) {
        const Bitmap screen = Drawing::ReadScreen().Cropped(area.min, area.size);
        return std::ranges::count(screen.Pixels(), Color32::From(color));
    }

    Camera& camera = Object::CreateRoot("Camera").Add<Camera>();
};

class CountingGraphic : public ui::Graphic {
public:
    int fills = 0;

private:
    // Counts the call, then leaves the geometry to the base class, so the graphic still draws as
    // usual.
    void FillVertices(ui::VertexBuffer& buffer) override { ++fills, Graphic::FillVertices(buffer); }
};

class Reddening : public ui::VertexModifier {
    void Modify(ui::VertexBuffer& buffer) override {
        for (ui::Vertex& vertex : buffer.vertices) vertex.color = Color32::From(kRed);
    }
};

TEST_F(DrawingTest, EveryKindOfChangeReachesTheScreen) {
    auto window = ui::Box(canvas, "Window").At(ui::BottomLeft).Size(100, 100);
    auto red = Patch(window, "Red", {{0, 0}, {200, 200}}, kRed);
    Patch(window, "Green", {{0, 0}, {200, 200}}, kGreen);
    // The patches are larger than their window, so x = 150 lies outside it but is drawn as long as
    // there is no mask. Of two siblings the later one covers the earlier.
    EXPECT_THAT(PixelAt(150, 50), LooksLike(kGreen));
    red->object.MoveToLast();
    EXPECT_THAT(PixelAt(150, 50), LooksLike(kRed));
    // The window now starts at y = 100 and takes its children along, which uncovers the backdrop
    // at y = 50.
    window->object.Move({0, 100, 0});
    EXPECT_THAT(PixelAt(150, 50), LooksLike(kBlack));
    window->object.Add<ui::Mask>();
    // The mask cuts the patch of 200 by 200 down to the window.
    EXPECT_EQ(CountPixels(kRed), 100 * 100);
    red->SetEnabled(false);
    window->object.Add<ui::Group>().SetAlpha(0.5f);
    // With red off, green shows through; at half alpha over black it has half its brightness.
    EXPECT_THAT(PixelAt(50, 150), LooksLike(kGreen.Shaded(0.5f)));
    window.Hidden();
    EXPECT_THAT(PixelAt(50, 150), LooksLike(kBlack));
}

TEST_F(DrawingTest, GeometryIsRebuiltOnlyWhenDirtyAndPassesThroughModifiers) {
    auto& graphic = canvas->object.AddChild("Graphic").Add<CountingGraphic>();
    // The first read builds the geometry, which is the one fill expected below.
    PixelAt(0, 0);
    graphic.object.Move({10, 0, 0});
    graphic.SetColor(kWhite);
    EXPECT_THAT(PixelAt(695, 360), LooksLike(kWhite));
    // Neither the move nor setting this colour has caused another fill.
    EXPECT_EQ(graphic.fills, 1);

    // Adding a modifier and disabling it must each mark the geometry dirty, or the old colour
    // would stay on screen.
    auto& modifier = graphic.object.Add<Reddening>();
    EXPECT_THAT(PixelAt(640, 360), LooksLike(kRed));
    modifier.SetEnabled(false);
    EXPECT_THAT(PixelAt(640, 360), LooksLike(kWhite));
}

TEST_F(DrawingTest, BatchingMergesWhatItCanAndKeepsTheOrderWhereThingsOverlap) {
    auto grid = ui::Grid(canvas, {.cellSize = {60, 44}, .gap = 2});
    for (int index = 0; index < 300; ++index) ui::Button(grid, "Button", {.text = ToText(index)});
    PixelAt(0, 0);
    // 300 buttons with a different text each still have to fit into a few batches.
    EXPECT_LE(Drawing::LastStatistics().drawCalls, 4);

    grid.Hidden();
    // A texture of its own keeps the photo apart from the two plain patches. If those were merged
    // into one draw across it, green would fall below blue where they overlap, at (25, 25).
    const Ref<Texture> blue = Texture::Create(Bitmap({1, 1}, Color32::From(kBlue)));
    Patch(canvas, "Under", {{0, 0}, {100, 100}}, kRed);
    ui::Photo(canvas, "Between").At(ui::BottomLeft).Size(100, 50)->SetTexture(blue);
    Patch(canvas, "Over", {{0, 0}, {50, 100}}, kGreen);
    EXPECT_THAT(PixelAt(25, 25), LooksLike(kGreen));
    EXPECT_THAT(PixelAt(75, 25), LooksLike(kBlue));
}

TEST_F(DrawingTest, ModelsKeepTheInterfacesOrderAndMasksAndStayOutOfTheWorld) {
    auto cube = [](ui::Parent parent, Color color, float size) {
        auto view = ui::Model(parent, "Model").Pin(ui::Center).Size(size);
        // Without a turn the cube shows one face squarely, so its outline is a plain square.
        view->SetTurn({0, 0});
        view->Show(Primitives::Cube(), {Material::Create({.shader = "unlit", .color = color})});
    };
    auto window = ui::Box(canvas, "Window").Size(200, 100);
    window->object.Add<ui::Mask>();
    // Far larger than the window, so that only the mask bounds it: the window covers y from 310 to
    // 410, hence red at 400 and black at 420.
    cube(window, kRed, 600);
    cube(canvas, kGreen, 50);
    Patch(canvas, "Over", {{640, 360}, {10, 10}}, kBlue);
    // Looks straight at the place that canvas coordinates would have in the world, so a model
    // drawn there by mistake would come into view.
    camera.object.SetPosition({640, 360, -900});
    Step();

    EXPECT_THAT(PixelAt(645, 365), LooksLike(kBlue));
    EXPECT_THAT(PixelAt(635, 355), LooksLike(kGreen));
    EXPECT_THAT(PixelAt(640, 400), LooksLike(kRed));
    EXPECT_THAT(PixelAt(640, 420), LooksLike(kBlack));
}

TEST_F(DrawingTest, TextShowsTagsOutlinesAndEmoji) {
    auto label = ui::Label(canvas, "Label", {.size = 80, .outlineColor = kBlue}, "H<color=#FF0000>H</color>");
    // The label is centred, so its two equal letters meet at x = 640: the white one on the left,
    // the tagged one on the right.
    const Rect left{{0, 0}, {640, 720}}, right{{640, 0}, {640, 720}};
    EXPECT_GT(CountPixels(kWhite, left), 500);
    EXPECT_EQ(CountPixels(kWhite, right), 0);
    EXPECT_GT(CountPixels(kRed, right), 500);
    EXPECT_GT(CountPixels(kBlue), 2000);

    label->SetText("💚");
    const Color32 heart = PixelAt(640, 360);
    // The label's colour is white, with red equal to green; more green than red shows that the
    // emoji keeps its own colours.
    EXPECT_GT(heart.g, heart.r + 30);
}

// The atlas begins small, grows as letters come, and is wiped once it is full at its largest.
TEST_F(DrawingTest, TextSurvivesTheGlyphAtlasGrowingAndRunningFull) {
    ui::Label(canvas, "Steady", {.size = 80, .color = kRed}, "Steady").At(ui::Top);
    auto churn = ui::Label(ui::MakeCanvas(Object::CreateRoot("Other")), "Churn", theme::Small).Along(ui::Bottom, 400);
    // The red label is not touched again. Its pixel count is the measure of whether its letters
    // survive each change of the atlas.
    const int before = CountPixels(kRed);
    // A reference, so later calls of Height see the atlas as it has become.
    const Texture& atlas = ui::GlyphAtlas::GetTexture();
    std::vector<int> heights{atlas.Height()};
    for (char32_t next = U'一'; heights.size() < 4;) {
        // Ends the test if 8000 letters have not brought about the three changes.
        ASSERT_LT(next, U'一' + 8000);
        const int edition = ui::GlyphAtlas::Edition();
        std::u32string text;
        while (text.size() < 200) text += next++;
        churn->SetText(EncodeUtf8(text));
        EXPECT_NEAR(CountPixels(kRed), before, before / 50);
        if (ui::GlyphAtlas::Edition() != edition) heights.push_back(atlas.Height());
    }
    // Two changes double the height; the last leaves it at 2048, which is the wipe.
    EXPECT_EQ(heights, std::vector({512, 1024, 2048, 2048}));
    EXPECT_EQ(atlas.Width(), ui::GlyphAtlas::kSize.x);
}

TEST_F(DrawingTest, TextInTheWorldCanFaceTheCamera) {
    auto& text = Object::CreateRoot("Name").Add<ui::WorldText>(ui::TextStyle{.size = 1, .color = kRed}, "Bob");
    EXPECT_GT(text.TextSize().x, 1.5f);
    EXPECT_GE(text.TextSize().y, 1);
    text.object.SetPosition({0, 0, 5});
    const int facing = CountPixels(kRed);
    EXPECT_GT(facing, 1000);
    // Seen exactly from the side, flat text covers no pixels.
    text.object.SetEuler({0, 90, 0});
    EXPECT_EQ(CountPixels(kRed), 0);
    text.facesCamera = true;
    // The sideways rotation was set before, yet the text is drawn as large as when it faced the
    // camera.
    EXPECT_EQ(CountPixels(kRed), facing);
}

}  // namespace
