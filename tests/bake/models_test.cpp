/*
 * Bakes model descriptions and checks them at three depths: the decoded data, the objects that the
 * engine builds from them, and the pixels that it draws. Lengths in the descriptions are in
 * pixels, 16 to a unit, so the expected positions are the written numbers divided by 16. The
 * shared puppet description serves both the test of the node tree and the test of variants.
 */
#include "bake/bake_test.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/scene/object.h"

namespace {

constexpr const char* kPuppets = R"(
model puppet
    color cloth #f00  trim cloth
    node Body 0,16,0
        box 16,16,8 0,0,0 trim flat
        node ArmL -8,16,0 turn=0,0,-90 mirror
            box 2,16,2 0,-16,0 trim flat
            node HandL 0,-16,0
        node Lamp 0,32,0 hidden
            box 4 0 #fff/50
model variant from=puppet scale=2
    color cloth #00f
    drop ArmR,Lamp
)";

bool IsNear(Vec3 a, Vec3 b) { return Distance(a, b) < 0.01f; }

}  // namespace

TEST_F(BakeTest, AModelBuildsItsNodeTreeWithMirroredLimbs) {
    Bake("m/a.models", kPuppets);
    Ref<Model> model = Model::Load("m/puppet");
    Object& puppet = model->AddTo(Object::CreateRoot("Root"));

    EXPECT_EQ(puppet.name, "puppet");
    // The arm hangs from (-8, 32), and its turn of -90 about z swings the hand's (0, -16) to (-16,
    // 0). The sum (-24, 32) over 16 is (-1.5, 2). The mirrored arm gets the same with x negated,
    // and its names end in R instead of L.
    EXPECT_TRUE(IsNear(puppet.FindChild("Body/ArmL/HandL")->Position(), {-1.5, 2, 0}));
    EXPECT_TRUE(IsNear(puppet.FindChild("Body/ArmR/HandR")->Position(), {1.5, 2, 0}));
    // A node without boxes is a bare joint and gets no renderer.
    EXPECT_FALSE(puppet.FindDescendant("HandL")->Get<MeshRenderer>());
    EXPECT_EQ(puppet.FindChild("Body")->Get<MeshRenderer>()->SharedMaterial().pass, Pass::Opaque);

    Ref<Object> lamp = puppet.FindChild("Body/Lamp");
    EXPECT_FALSE(lamp->IsActive());
    EXPECT_EQ(lamp->Get<MeshRenderer>()->SharedMaterial().pass, Pass::Transparent);
    EXPECT_TRUE(IsNear(model->RestBounds().min, {-1.5, 1, -0.25}));
    // The hidden lamp, which starts 3 units up, does not count. The top is the arm's, whose box is
    // 2 thick about y = 32: 33 / 16 = 2.0625.
    EXPECT_TRUE(IsNear(model->RestBounds().max, {1.5, 2.0625, 0.25}));
}

TEST_F(BakeTest, AVariantChangesColoursPartsAndSize) {
    Bake("m/a.models", kPuppets);
    ModelData variant = ModelData::Decode(Baked("m/variant.model"));
    EXPECT_THAT(variant.texture.Pixels(), testing::Contains(kPureBlue));
    // The boxes are painted with trim, which refers to cloth. A variant that changes cloth alone
    // must therefore leave no red behind.
    EXPECT_THAT(variant.texture.Pixels(), testing::Not(testing::Contains(kPureRed)));
    // Without ArmR the body's side is the furthest right: 8 / 16 doubled is 1. The remaining arm
    // still sets the height, 2.0625 doubled.
    EXPECT_TRUE(IsNear(variant.Merged().ComputeBounds().max, {1, 4.125, 0.5}));
    EXPECT_THROW(ModelData::Decode(Baked("m/variant.model").substr(0, 400)), FormatError);
}

TEST_F(BakeTest, EveryTriangleOfEveryShapeFacesOutwards) {
    for (const char* shape : {"", "round=x", "round=y", "round=z", "taper=0", "taper=1,0", "lean=1,1", "mirror=xz"}) {
        // The box reaches from 2 below the origin to 6 above it, so the origin is inside. A face
        // that looks outwards then has a positive product with its own corners, which is what the
        // loop relies on.
        Bake("a.models", Concat("model a\n  box 8 0,-2,0 #fff ", shape));
        MeshData mesh = ModelData::Decode(Baked("a.model")).Merged();
        const MeshData::Indices& indices = mesh.Part();
        // A taper to a point leaves the fewest triangles: four sides and two for the base, 18
        // indices.
        ASSERT_GE(indices.size(), 18u) << shape;
        for (size_t first = 0; first < indices.size(); first += 3) {
            Vec3 a = mesh.positions[indices[first]];
            Vec3 winding = Cross(mesh.positions[indices[first + 1]] - a, mesh.positions[indices[first + 2]] - a);
            // The comparison is strict, so a triangle without area, such as a collapsed one at a
            // tip, fails too.
            EXPECT_GT(Dot(winding, a), 0) << shape;
            EXPECT_GT(Dot(mesh.normals[indices[first]], a), 0) << shape;
        }
    }
}

TEST_F(BakeTest, AModelForChunksMapsIntoItsOneTile) {
    Write("blocks/a.tiles", "tile wood planks #a74");
    Bake("a.models", "model post tile=wood\n  box 4,24,4 0\n  box 16,2,2 4,8,0 uv=0,0,16,2");
    EXPECT_EQ(ModelData::Decode(Baked("post.model")).texture.Size(), Int2(16));
    Ref<Mesh> mesh = Model::Load("post")->MergedMesh();
    EXPECT_EQ(mesh->PartCount(), 1);
    // Two boxes of six faces with four corners.
    ASSERT_EQ(mesh->Data().uvs.size(), 48u);
    // The first box is 24 high, more than the tile's 16, and must still stay inside the tile.
    for (Vec4 uv : mesh->Data().uvs) EXPECT_TRUE(uv.x > 0 && uv.x < 1 && uv.y > 0 && uv.y < 1);
    // uv counts its rows from the top while v grows upwards, so the top 2 of 16 rows lie above 14
    // / 16.
    EXPECT_GT(mesh->Data().uvs.back().y, 14 / 16.0f);
}

TEST_F(BakeTest, TheEngineDrawsAModelsFaceAsItIsWritten) {
    Bake("a.models", "model a\n  box 32 0,-16,0 #00f glow\n    front r=#f00 g=#0f0 at=8,8\n      rrrrrrrrgggggggg");
    Model::Load("a")->AddMergedTo(Object::CreateRoot("Model"));
    Object& eye = Object::CreateRoot("Eye");
    eye.Add<Camera>();
    eye.SetPosition({0, 0, 4});
    eye.LookAt({0, 0, 0});
    // A frame must be drawn before the screen can be read.
    Step();

    Bitmap screen = Drawing::ReadScreen();
    auto seenAt = [&](Vec3 point) {
        Vec2 at = eye.Get<Camera>()->WorldToScreen(point);
        return screen.At(at.x, at.y);
    };
    // The face is 32 pixels high and the picture's one row is its ninth from the top, so the row's
    // middle is 16 - 8.5 = 7.5 pixels above the centre.
    constexpr float kRowHeight = 7.5f / 16;
    EXPECT_EQ(seenAt({0.25, kRowHeight, 1}), kPureRed);  // the model's right is on the viewer's left
    EXPECT_EQ(seenAt({-0.25, kRowHeight, 1}), kPureGreen);
    // Nothing is painted on the row mirrored below the centre, so the fill shows. A picture drawn
    // upside down would fail here.
    EXPECT_EQ(seenAt({0.25, -kRowHeight, 1}), kPureBlue);
}
