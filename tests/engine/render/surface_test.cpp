/*
 * Draws small scenes on the Stage and checks single pixels: how passes mix, in what order things
 * are drawn, and how meshes, materials, textures, shaders, sprites and lines reach the screen. A
 * typical test puts up shapes, looks with At, changes something and looks again, so a look depends
 * on what the earlier steps left behind. Drawing has effects of its own, such as giving up pixels
 * held in memory, and some checks hold only after a look. Tests that write files point Resources
 * at DataFolder and later set the earlier folder again, since that setting is shared.
 */
#include <fstream>

#include "engine/render/atlas.h"
#include "engine/render/line_renderer.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/resources.h"
#include "stage.h"

namespace {

using SurfaceTest = Stage;

TEST_F(SurfaceTest, EachPassMixesInItsOwnWay) {
    Square(Flat(kBlue), {0, 0, 9});
    Material& front = Square(Flat(kWhite)).SharedMaterial();
    // The square behind is blue. Opaque ignores alpha; Cutout drops the pixel at 0.25 and keeps it
    // whole at 0.75; Transparent gives 0.25 red + 0.75 blue; Additive adds 0.25 red and leaves the
    // blue at 1.
    const struct {
        Pass pass;
        float alpha;
        Color expected;
    } cases[] = {{Pass::Opaque, 0.25f, kRed},
                 {Pass::Cutout, 0.25f, kBlue},
                 {Pass::Cutout, 0.75f, kRed},
                 {Pass::Transparent, 0.25f, {0.25f, 0, 0.75f}},
                 {Pass::Additive, 0.25f, {0.25f, 0, 1}}};
    for (const auto& each : cases) {
        front.pass = each.pass;
        front.color = kRed.WithAlpha(each.alpha);
        EXPECT_THAT(At(0, 0), IsColor(each.expected));
    }
}

// Both squares have an alpha of 1, so the one drawn last hides the other, and the colour tells the
// order.
TEST_F(SurfaceTest, BlendedThingsGoFromFarToNearUnlessOrdered) {
    MeshRenderer& near = Square(Flat(kRed, Pass::Transparent), {0, 0, 3});
    MeshRenderer& far = Square(Flat(kGreen, Pass::Transparent), {0, 0, 6});
    EXPECT_THAT(At(0, 0), IsColor(kRed));
    far.SharedMaterial().order = 1;
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    near.sortingOrder = 1;
    EXPECT_THAT(At(0, 0), IsColor(kRed));
    Square(Flat(kBlue), {0, 0, 2});
    EXPECT_THAT(At(0, 0), IsColor(kBlue));
}

// Near solid things are drawn shader by shader, and farther ones after them; the depth buffer still lets the nearest
// show.
TEST_F(SurfaceTest, SolidThingsGoByShaderNearbyAndFromNearToFarBeyond) {
    const Ref<Material> lit = Material::Create({.shader = "lit", .color = kGreen});
    const Ref<Material> unlit = Flat(kRed);
    // The first shader in use counts as a change too. Four near squares fall into two groups,
    // which makes 2; with two of them at 50 and 51, the far pair is drawn by distance after the
    // near groups, which makes 2 + 2.
    const struct {
        std::vector<std::pair<bool, float>> squares;  // lit or not, and how far
        int shaderChanges;
    } cases[] = {{{{true, 4}, {false, 5}, {true, 6}, {false, 7}}, 2},
                 {{{true, 4}, {false, 5}, {true, 50}, {false, 51}}, 4}};
    for (const auto& each : cases) {
        std::vector<Object*> shown;
        for (float x = -6; const auto& [isLit, distance] : each.squares) {
            shown.push_back(&Square(isLit ? lit : unlit, {x += 2, 0, distance}).object);
        }
        Drawing::ReadScreen();
        EXPECT_EQ(Drawing::LastStatistics().shaderChanges, each.shaderChanges);
        // Squares left standing would be counted in the next case.
        for (Object* object : shown) object->DestroyNow();
    }
    Square(lit, {0, 0, 5});
    Square(unlit, {0, 0, 4});
    EXPECT_THAT(At(0, 0), IsColor(kRed));
}

TEST_F(SurfaceTest, OnlyFrontsShowAlsoUnderNegativeScale) {
    Object& square = Square(Flat(kRed)).object;
    // One negative axis turns the winding round, and the front must still count as the front; only
    // the half turn below shows the back.
    square.SetLocalScale({-2, 2, 2});
    EXPECT_THAT(At(0, 0), IsColor(kRed));
    square.SetEuler({0, 180, 0});
    EXPECT_THAT(At(0, 0), IsColor(kBlack));
}

TEST_F(SurfaceTest, PrimitivesFaceOutwards) {
    for (Mesh* mesh : {&Primitives::Cube(), &Primitives::Plane(), &Primitives::Sphere(), &Primitives::Cylinder()}) {
        MeshData mirrored;
        // Mirroring in x would leave the triangles facing inwards if Append kept their winding.
        // The lift of 0.1 is for the plane: if it went through the origin, the product of its
        // normals and positions would be 0, not above it.
        mirrored.Append(mesh->Data(), ComposeMatrix({0, 0.1f, 0}, Quat(), {-1, 1, 1}));
        MeshData byWinding = mirrored;
        byWinding.ComputeNormals();
        for (size_t i = 0; i < mirrored.positions.size(); ++i) {
            if (byWinding.normals[i] != kUp) EXPECT_GT(Dot(byWinding.normals[i], mirrored.normals[i]), 0.8f);
            EXPECT_GT(Dot(mirrored.normals[i], mirrored.positions[i]), 0);
        }
    }
}

TEST_F(SurfaceTest, ALargeMeshWithSeveralPartsCanChange) {
    MeshData data;
    // Past 65,536 vertices a 16-bit index no longer reaches: the corners of the first quad are
    // numbers 70000 to 70003. Part 1 stays empty, so the second of the three materials is never
    // seen.
    data.positions.resize(70000);
    data.AddQuad({.corners = {{-2, -1, 0}, {-2, 1, 0}, {0, 1, 0}, {0, -1, 0}}});
    data.AddQuad({.corners = {{0, -1, 0}, {0, 1, 0}, {2, 1, 0}, {2, -1, 0}}, .part = 2});
    Ref<Mesh> mesh = Mesh::Create(data);
    Show(*mesh, nullptr, {0, 0, 5}, Vec3(1)).materials = {Flat(kRed), Flat(kGreen), Flat(kBlue)};
    EXPECT_THAT(At(-1, 0), IsColor(kRed));
    EXPECT_THAT(At(1, 0), IsColor(kBlue));

    for (Vec3& position : mesh->Edit().positions) position.x += 2;
    // The look that follows draws the mesh, and only then is the memory given up; the last look
    // has to do without the vertices in memory.
    mesh->ForgetVerticesOnceDrawn();
    EXPECT_THAT(At(1, 0), IsColor(kRed));
    EXPECT_EQ(mesh->Data().positions.capacity(), 0u);
    EXPECT_THAT(At(3, 0), IsColor(kBlue));
}

TEST_F(SurfaceTest, BoundsAreValidAtOnceAndWhileInactive) {
    MeshRenderer& box = Show(Primitives::Cube(), nullptr, {1, 2, 3}, {2, 4, -6});
    box.object.SetActive(false);
    box.object.SetEuler({0, 90, 0});
    EXPECT_THAT(box.WorldBounds().Center(), IsNear(Vec3(1, 2, 3)));
    // A quarter turn about y swaps x and z, so 2 x 4 x 6 becomes 6 x 4 x 2; the negative scale
    // does not make a negative size.
    EXPECT_THAT(box.WorldBounds().Size(), IsNear(Vec3(6, 4, 2)));
}

TEST_F(SurfaceTest, AnOwnMaterialIsCopiedOnceAndLeavesOthersAlone) {
    Ref<Material> shared = Flat(kRed);
    shared->SetFloat("_Wave", 3);
    Square(shared, {-3, 0, 5});
    MeshRenderer& special = Square(shared, {3, 0, 5});
    special.OwnMaterial().SetColor("_Color", kGreen);
    EXPECT_EQ(&special.OwnMaterial(), &special.OwnMaterial());
    EXPECT_EQ(special.OwnMaterial().GetFloat("_Wave"), 3);
    EXPECT_THAT(At(-3, 0), IsColor(kRed));
    EXPECT_THAT(At(3, 0), IsColor(kGreen));

    // After this OwnMaterial() has to copy again; handing out the shared one would let changes
    // reach the other square.
    special.SetMaterial(shared);
    EXPECT_NE(&special.OwnMaterial(), shared.Get());
}

TEST_F(SurfaceTest, ATextureIsUprightAndFollowsChanges) {
    Material& material = Square(Flat(kWhite)).SharedMaterial();
    material.texture = Quarters();
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kGreen));
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kBlue));

    material.texture->Paste(Bitmap({1, 1}, Color32{}), {0, 1});
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kWhite));
    material.texture->SetSampling({.pixelated = true, .repeat = true, .mipmaps = true});
    // The point looked at moves from 0.75 across the texture to 1.25, which repeat wraps to 0.25,
    // the red quarter.
    material.textureOffset = {0.5f, 0};
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kRed));

    material.texture->Destroy();
    Step();
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kWhite));
}

TEST_F(SurfaceTest, ATextureOnTheCardOnlyTakesPastesThere) {
    Ref<Texture> texture = Quarters();
    texture->KeepOnGraphicsCardOnly();
    Square(Flat(kWhite)).SharedMaterial().texture = texture;
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kGreen));
    EXPECT_TRUE(texture->Pixels().IsEmpty());

    // The second lies partly outside, and only its inside counts.
    texture->Paste(Bitmap({1, 1}, Color32::From(kWhite)), {0, 1});
    texture->Paste(Bitmap({2, 2}, Color32::From(kBlue)), {1, -1});
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kWhite));
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kBlue));
    EXPECT_THAT(At(-0.5f, -0.5f), IsColor(kRed)) << "the rest stays";
    EXPECT_TRUE(texture->Pixels().IsEmpty());

    texture->SetPixels(Bitmap({2, 2}, Color32::From(kGreen)));
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kGreen));
}

// Shrunk to half, a picture shows the mean of each four of its pixels, whether it is one picture or an array's layer.
TEST_F(SurfaceTest, AShrunkenTextureShowsTheMeanOfItsPixels) {
    const Sampling tiles{.pixelated = true, .repeat = true, .mipmaps = true};
    Ref<Texture> single = Texture::Create(Quarters()->Pixels(), tiles);
    Bitmap twoLayers({2, 4}, Color32::From(kBlue));
    twoLayers.Paste(Quarters()->Pixels(), {0, 0});
    Ref<Texture> array = Texture::Create(twoLayers, {.pixelated = true})->CutIntoLayers(2, tiles);
    for (const Ref<Texture>& texture : {single, array}) {
        Material& material = Square(Flat(kWhite)).SharedMaterial();
        material.texture = texture;
        // The square is 20 pixels wide and shows the picture 20 times across, so each screen pixel
        // covers all four of the picture's pixels; without mipmaps it would show just one of them.
        material.textureScale = {20, 20};
        EXPECT_THAT(At(0, 0), IsColor(Color(0.25f, 0.25f, 0.25f, 1))) << "a quarter of each colour, and a clear pixel";
    }
}

TEST_F(SurfaceTest, AShaderOfTheGameReadsPropertiesGlobalsAndLayers) {
    Shader::Define("tiles", R"(
#include "fog"
uniform sampler2DArray _Tiles;
uniform int _Tile;
uniform vec3 _Extra;
varying float vFog;
#vertex
void main() {
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
    vFog = FogAmount(vec3(500.0));
}
#fragment
void main() { oColor = texture(_Tiles, vec3(0.5, 0.5, _Tile)) + vec4(_Extra + vFog, 0.0); }
)");
    Material& material = Square(Material::Create({.shader = "tiles"})).SharedMaterial();
    material.SetTexture("_Tiles", Quarters()->CutIntoLayers(1, {.mipmaps = true}));
    // Cut into tiles of one pixel, the layers count from the lowest row: 0 is red, 1 green, 2
    // blue.
    material.SetFloat("_Tile", 2);
    Shader::SetGlobal("_Extra", kRed.ToVec4());
    EXPECT_THAT(At(0, 0), IsColor(Color{1, 0, 1}));
    // The material's own value wins over the global one of the same name: blue + green in place of
    // blue + red.
    material.SetColor("_Extra", kGreen);
    EXPECT_THAT(At(0, 0), IsColor(Color{0, 1, 1}));
}

TEST_F(SurfaceTest, AFaultyShaderOrMeshIsReportedOnceAndTheRestIsDrawn) {
    Shader::Define("broken", "void main() { nonsense; }");
    Square(Material::Create({.shader = "broken"}), {0, 0, 1});
    Square(Material::Create({.shader = "absent"}), {0, 0, 2});
    Show(*Mesh::Create({.positions = {{}, {}}, .parts = {{0, 1, 2}}}), nullptr, {0, 0, 3});
    Square(Flat(kGreen));
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    // A second drawing, to show that no fault is reported twice.
    EXPECT_THAT(At(0, 0), IsColor(kGreen));
    using testing::HasSubstr;
    EXPECT_THAT(TakeFaults(),
                testing::ElementsAre(HasSubstr("nonsense"), HasSubstr("absent.glsl"), HasSubstr("index")));
}

TEST_F(SurfaceTest, APackagedSpriteIsDrawnRoundItsPivot) {
    std::filesystem::path packaged = Resources::Folder();
    Resources::SetFolder(DataFolder());
    std::ofstream(DataFolder() / "page.png") << Quarters()->Pixels().EncodePng();
    std::ofstream(DataFolder() / "page.texture") << "pixelated";
    // The line gives the rectangle (from pixel 1, 0, one by one), the pivot at its lower left, the
    // border, 0.5 pixels to a unit, and a name that may hold a space. One pixel therefore spans 2
    // units, up and to the right of the pivot.
    std::ofstream(DataFolder() / "kit.atlas") << "page page\n1 0 1 1  0 0  1 2 3 4  0.5  green/big one\n";
    Ref<Sprite> sprite = Resources::Find<Sprite>("kit/green/big one");
    EXPECT_FALSE(Resources::Find<Sprite>("kit/red"));
    EXPECT_EQ(Resources::Load<Sprite>("page")->Size(), Vec2(2, 2));
    Resources::SetFolder(packaged);

    EXPECT_EQ(sprite->border, (Border{1, 2, 3, 4}));
    Object::CreateRoot("Sign").AddChild("Sprite", {0, 0, 5}).Add<SpriteRenderer>().sprite = sprite;
    EXPECT_THAT(At(1.8f, 1.8f), IsColor(kGreen));
    EXPECT_THAT(At(-0.2f, 1), IsColor(kBlack));
}

// Once drawn, a packaged picture holds its pixels on the graphics card only, and reads its file when they are wanted.
TEST_F(SurfaceTest, APackagedTextureStillHasItsPixelsAfterDrawing) {
    std::filesystem::path packaged = Resources::Folder();
    Resources::SetFolder(DataFolder());
    const Bitmap quarters = Quarters()->Pixels();
    std::ofstream(DataFolder() / "quarters.png") << quarters.EncodePng();
    std::ofstream(DataFolder() / "quarters.texture") << "pixelated";
    Ref<Texture> texture = Resources::Load<Texture>("quarters");
    EXPECT_EQ(texture->Size(), Int2(2, 2));
    Square(Flat(kWhite)).SharedMaterial().texture = texture;
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kGreen));

    texture->Paste(Bitmap({1, 1}, Color32{}), {0, 1});
    EXPECT_THAT(At(-0.5f, 0.5f), IsColor(kWhite));
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kGreen)) << "the rest of the picture is kept";
    // This pixel comes from the file and the next from the paste, so reading the file back must
    // not undo the paste.
    EXPECT_EQ(texture->Pixels().At(1, 0), quarters.At(1, 0));
    EXPECT_EQ(texture->Pixels().At(0, 1), Color32{});

    // A file cut short after its header is as big as it says, and clear.
    std::ofstream(DataFolder() / "cut.png") << quarters.EncodePng().substr(0, 40);
    Ref<Texture> cut = Resources::Load<Texture>("cut");
    Resources::SetFolder(packaged);
    // Red times a clear pixel gives black; without a texture the square would show red.
    Square(Flat(kRed), {0, 0, 4}).SharedMaterial().texture = cut;
    EXPECT_THAT(At(0.5f, -0.5f), IsColor(kBlack));
    EXPECT_EQ(cut->Pixels().Size(), Int2(2, 2));
}

// A packaged picture that has not been drawn for a while leaves the graphics card, and is read again when it shows.
TEST_F(SurfaceTest, AnUnshownPackagedTextureLeavesTheCardAndComesBackTheSame) {
    std::filesystem::path packaged = Resources::Folder();
    Resources::SetFolder(DataFolder());
    std::ofstream(DataFolder() / "quarters.png") << Quarters()->Pixels().EncodePng();
    std::ofstream(DataFolder() / "quarters.texture") << "pixelated mipmaps";
    std::ofstream(DataFolder() / "shown.png") << Bitmap({2, 2}, Color32::From(kBlue)).EncodePng();
    Ref<Texture> hidden = Resources::Load<Texture>("quarters");
    Ref<Texture> shown = Resources::Load<Texture>("shown");
    Resources::SetFolder(packaged);
    Ref<Texture> made = Quarters();
    MeshRenderer& left = Square(Flat(kWhite), {-5, 0, 5});
    MeshRenderer& middle = Square(Flat(kWhite), {0, 0, 5});
    MeshRenderer& right = Square(Flat(kWhite), {5, 0, 5});
    left.SharedMaterial().texture = hidden;
    middle.SharedMaterial().texture = shown;
    right.SharedMaterial().texture = made;
    EXPECT_THAT(At({-4.5f, -0.5f, 5}), IsColor(kGreen));

    left.object.SetActive(false);
    right.object.SetActive(false);
    for (int frame = 0; frame < 30; ++frame) Step();
    EXPECT_THAT(At({0, 0, 5}), IsColor(kBlue));
    Texture::LetGoOfUnshown(0.25);
    EXPECT_FALSE(hidden->IsOnGraphicsCard());
    EXPECT_TRUE(shown->IsOnGraphicsCard());
    EXPECT_TRUE(made->IsOnGraphicsCard()) << "it has no file to come back from";

    // The folder was set back before the first look, so the texture must remember where its file
    // lies.
    left.object.SetActive(true);
    EXPECT_THAT(At({-4.5f, -0.5f, 5}), IsColor(kGreen));
    EXPECT_THAT(At({-5.5f, 0.5f, 5}), IsColor(kBlue));
    EXPECT_TRUE(hidden->IsOnGraphicsCard());
}

TEST_F(SurfaceTest, ALineHasItsWidthOnBothLegs) {
    LineRenderer& line = Object::CreateRoot("Line").Add<LineRenderer>();
    // The second leg runs away from the camera, from depth 5 to 9. Half the width is 0.5, so 0.3
    // off the middle is inside the line and 0.7 is outside.
    line.points = {{-8, 0, 5}, {0, 0, 5}, {8, 0, 9}};
    line.startWidth = line.endWidth = 1;
    EXPECT_THAT(At(-4, 0.3f), IsColor(kWhite));
    EXPECT_THAT(At(4, -0.3f), IsColor(kWhite));
    EXPECT_THAT(At(4, 0.7f), IsColor(kBlack));
}

}  // namespace
