// The boards: a framed sign on two posts, with its origin at the foot and its picture facing +z. The three-faced board
// stands on one post and shows a face to every side. Each network's faces carry its own parts.

#include "game/ads_ingame/boards/ad_board_template.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/ads_ingame/boards/ad_test_helper.h"
#include "game/ads_ingame/boards/admy_helper.h"
#include "game/ads_ingame/boards/adverty_helper.h"
#include "game/ads_ingame/boards/gadsme_helper.h"
#include "game/ads_ingame/boards/immersive_helpers.h"

namespace {

constexpr float kLegHeight = 2;  // from the foot to the sign's lower edge
// Added on both sides of a face, so a face 6 wide gets a frame 6.44 wide.
constexpr float kRim = 0.22f;    // of the frame round a face
constexpr float kDepth = 0.3f;
constexpr float kFrameDepthOfPieces = 0.2f;
constexpr float kPictureShare = 0.96f;  // of the face that the picture covers
constexpr const char* kDefaultPicture = "ads_ingame/board_default";

const Color kFrameColor = Color::Hex(0x4A3222);
const Color kPostColor = Color::Hex(0x8A5A36);
const Color kCapColor = Color::Hex(0xFFC233);
const Color kBezelColor = Color::Hex(0xFFF6E0);

// What the builders need to know of a size: the measures of one face, and whether there is one
// face or a triangle of three.
struct Shape {
    Vec2 face;  // width and height
    int faces = 1;
};

Shape ShapeOf(AdCanvasSize size) {
    switch (size) {
        case Size4x3Video: return {{6, 4.5f}};
        case Size_3f_6x5: return {{6, 5}, 3};
        // Any size without a case of its own becomes a single face of 6 by 5.
        default: return {{6, 5}};
    }
}

Ref<Material> Paint(Color color) { return Material::Create({.color = color}); }

Object& AddBlock(Object& parent, std::string name, Vec3 center, Vec3 size, const Ref<Material>& material) {
    Object& block = parent.AddChild(std::move(name), center);
    block.SetLocalScale(size);
    block.Add<MeshRenderer>(Primitives::Cube(), material);
    return block;
}

// A flat picture facing +z, as its parent faces.
Ref<MeshRenderer> AddPicture(Object& parent, std::string name, float out, const Ref<Texture>& picture) {
    // The parent is turned half round, so its -z points out of the board: a larger `out` lies
    // nearer to the viewer.
    Object& quad = parent.AddChild(std::move(name), {0, 0, -out});
    // A share of the parent's scale, not a size in units: on a face 6 wide the picture is 5.76
    // wide.
    quad.SetLocalScale(Vec3(kPictureShare, kPictureShare, 1));
    auto& renderer = quad.Add<MeshRenderer>(Primitives::Quad(),
                                            Material::Create({.shader = "unlit", .color = kWhite, .texture = picture}));
    renderer.castsShadows = false;
    return renderer;
}

// The frame, the posts and the faces of one board. Each face's picture surface is handed to `decorate`.
template <class Info>
void BuildFrameAndFaces(Object& root, AdBoard<Info>& board, AdCanvasSize size, const Ref<Texture>& adPicture,
                        const std::function<void(Info&, Object& surface)>& decorate) {
    // Builds two branches under the root, the stand with its woodwork and one face object for each
    // side. They share the same height and yaw, so a change to one must be made to the other or
    // the pictures leave their frames.
    const Shape shape = ShapeOf(size);
    // The height of a face's centre: 2 + 5 / 2 = 4.5 for a 6 by 5 face, 4.25 for the 4.5 high
    // video.
    const float middle = kLegHeight + shape.face.y / 2;
    const Ref<Material> frame = Paint(kFrameColor), post = Paint(kPostColor), cap = Paint(kCapColor);
    Object& stand = root.AddChild("Stand");
    // The one entry of the list: switching it off hides posts, frames and caps together. The faces
    // hang on the root and are switched by their renderers.
    board.listObBoard.push_back(stand);
    // For 6 by 5 this is 6.44 by 5.44. With three faces the apothem is then 6.44 / (2 * tan 60°),
    // about 1.86, so that the sides of the triangle meet at their edges.
    const Vec2 framed = shape.face + Vec2(2 * kRim);
    // A triangle of faces stands this far from its post.
    const float apothem = shape.faces == 3 ? framed.x / (2 * std::tan(glm::radians(60.0f))) : 0;
    if (shape.faces == 1) {
        for (const float x : {-framed.x * 0.36f, framed.x * 0.36f}) {
            // The extra 0.2 makes the post run from -0.1 to 2.1, a little into the ground and up
            // behind the frame's lower rim, so no gap shows at either end.
            AddBlock(stand, "Post", {x, kLegHeight / 2, 0}, {0.3f, kLegHeight + 0.2f, 0.3f}, post);
            AddBlock(stand, "Foot", {x, 0.1f, 0}, {0.8f, 0.2f, 0.8f}, frame);
        }
    } else {
        AddBlock(stand, "Post", {0, kLegHeight / 2, 0}, {0.5f, kLegHeight + 0.2f, 0.5f}, post);
        AddBlock(stand, "Foot", {0, 0.1f, 0}, {1.4f, 0.2f, 1.4f}, frame);
    }
    for (int index = 0; index < shape.faces; ++index) {
        // A single face keeps yaw 0; three faces stand at 0, 120 and 240 degrees.
        const float yaw = 120.0f * index;
        Object& side = stand.AddChild(fmt::format("Side{}", index), {0, middle, 0});
        side.SetLocalEuler({0, yaw, 0});
        // Pushed out along the side's own z, which the yaw has already turned, so the same offset
        // serves each side.
        AddBlock(side, "Frame", {0, 0, apothem}, {framed.x, framed.y, kDepth}, frame);
        AddBlock(side, "Cap", {0, framed.y / 2 + 0.12f, apothem}, {framed.x + 0.2f, 0.24f, kDepth + 0.2f}, cap);

        Object& face = root.AddChild(fmt::format("Face{}", index), {0, middle, 0});
        face.SetLocalEuler({0, yaw, 0});
        // Half the frame's depth reaches its front, and 0.01 more keeps the face from lying in the
        // same plane and flickering.
        Object& holder = face.AddChild("Holder", {0, 0, apothem + kDepth / 2 + 0.01f});
        // A quad faces -z: turned half round, its picture reads from +z.
        holder.SetLocalEuler({0, 180, 0});
        // The holder carries the face's size and its children are scaled in shares of it.
        // `AdBoard::SetSize` relies on this and divides by it: a wanted width of 3 on a face 6
        // wide gives the picture a scale of 0.5.
        holder.SetLocalScale(Vec3(shape.face.x, shape.face.y, 1));
        Info info;
        info.face = &holder.Add<MeshRenderer>(Primitives::Quad(), Material::Create({.color = kBezelColor}));
        // The house picture lies at 0.02 and the ad at 0.05, so a visible ad covers the game's own
        // picture.
        info.defaultMesh = AddPicture(holder, "House", 0.02f, Resources::Load<Texture>(kDefaultPicture));
        info.mesh = AddPicture(holder, "Ad", 0.05f, adPicture);
        info.SetCache();
        // Runs before the face is moved into the list, so whatever it stores in `info` is kept.
        // Afterwards `info` is moved from and must not be used.
        if (decorate) decorate(info, info.mesh->object);
        board.listAdInfo.push_back(std::move(info));
    }
}

// The three-faced size has faces of 6 by 5 and therefore shares the picture format.
platform::BoardFormat FormatOf(AdCanvasSize size) {
    return size == Size4x3Video ? platform::BoardFormat::Video4x3 : platform::BoardFormat::Picture6x5;
}

void AddTapBox(Object& surface) {
    surface.SetLayer(Layer(kAdCanvasLayer));
    // In the surface's local units, so the box grows with the picture: about 5.76 by 4.8 on a 6 by
    // 5 face, and thin in depth.
    surface.Add<BoxCollider>(Vec3(1, 1, 0.05f));
}

// For networks whose faces need no extra parts. The ad's surface starts without a texture, and the
// null `decorate` is skipped.
template <class Board, class Info>
void BuildPlainBoard(Object& root, AdCanvasSize size) {
    auto& board = root.Add<Board>();
    board.adType = size;
    BuildFrameAndFaces<Info>(root, board, size, nullptr, nullptr);
}

void BuildGadsmeBoard(Object& root, AdCanvasSize size) {
    auto& board = root.Add<GadsmeObject>();
    board.adType = size;
    board.placementType = size == Size4x3Video ? P_V4x3 : P_300x250;
    // Called once for each face, so a three-faced board gets three placements, each kept in its
    // own face's info.
    BuildFrameAndFaces<GadsmeInfo>(root, board, size, nullptr, [size](GadsmeInfo& info, Object& surface) {
        auto& placement = surface.Add<platform::GadsmePlacement>();
        placement.format = FormatOf(size);
        info.placement = placement;
        AddTapBox(surface);
    });
}

void BuildAdvertyBoard(Object& root, AdCanvasSize size) {
    auto& board = root.Add<AdvertyObject>();
    board.adType = size;
    BuildFrameAndFaces<BaseAdInfo>(root, board, size, nullptr, [size](BaseAdInfo&, Object& surface) {
        surface.Add<platform::AdvertyPlacement>().format = FormatOf(size);
        // The clickable part starts switched off, although the surface already has its tap box.
        surface.Add<platform::AdvertyClickable>().SetEnabled(false);
        AddTapBox(surface);
    });
}

void BuildTestBoard(Object& root, AdCanvasSize size) {
    auto& board = root.Add<AdTestObject>();
    board.adType = size;
    // The ad surface shows the default picture too, so a test board has something to show without
    // a network.
    BuildFrameAndFaces<AdTestInfo>(root, board, size, Resources::Load<Texture>(kDefaultPicture), nullptr);
}

// Its face is a view for a native ad, framed by nine pieces.
void BuildAdMyBoard(Object& root, AdCanvasSize size) {
    // Does not go through `BuildFrameAndFaces`: the face has a view object in place of the mesh,
    // bezel and house picture, and its frame is made of separate pieces.
    auto& board = root.Add<AdMyObject>();
    board.adType = size;
    const Shape shape = ShapeOf(size);
    const float middle = kLegHeight + shape.face.y / 2;
    Object& stand = root.AddChild("Stand");
    board.listObBoard.push_back(stand);
    AddBlock(stand, "Post", {0, kLegHeight / 2, 0}, {0.3f, kLegHeight, 0.3f}, Paint(kPostColor));
    Object& face = root.AddChild("Face0", {0, middle, 0});
    Object& holder = face.AddChild("Holder");
    holder.SetLocalEuler({0, 180, 0});
    Object& view = holder.AddChild("View");
    // Here the view itself carries the size, while its holder only turns it to face +z.
    view.SetLocalScale(Vec3(shape.face.x, shape.face.y, 1));
    view.Add<MeshRenderer>(Primitives::Quad(), Material::Create({.shader = "unlit", .color = kBezelColor}));
    board.listAdInfo.push_back({.faceOb = view});
    // A child of the stand, so hiding the stand hides the frame as well.
    Object& frame = stand.AddChild("Frame", {0, middle, 0});
    // Half the face's size, to match the `sizeAd` of 2 by 2 below: 2 * 3 = 6 wide and 2 * 2.5 = 5
    // high.
    frame.SetLocalScale(Vec3(shape.face.x / 2, shape.face.y / 2, 1));
    auto& pieces = frame.Add<AdMyFaceSize>();
    const Ref<Material> wood = Paint(kFrameColor);
    // Goes through the addresses of the component's members, so each new block is stored in its
    // own slot. The blocks all start at the same spot with the same size.
    for (Ref<Object>* piece : {&pieces.center, &pieces.connerTL, &pieces.connerTR, &pieces.connerBL, &pieces.connerBR,
                               &pieces.top, &pieces.buttom, &pieces.left, &pieces.right}) {
        *piece = AddBlock(frame, "Piece", {0, 0, 0.1f}, Vec3(0.25f, 0.25f, kFrameDepthOfPieces), wood);
    }
    pieces.center->SetActive(false);  // the view itself fills the middle
    pieces.sizeAd = {2, 2};
}

// Registration and loading both build the path here, so the two cannot drift apart. Gadsme with
// `Size4x3Video` gives "AdCanvas/GadsmeVideo"; a size other than the video or the three-faced one
// gives "Board".
std::string PathOf(std::string_view network, AdCanvasSize size) {
    const char* shape = size == Size4x3Video ? "Video" : size == Size_3f_6x5 ? "ThreeFaced" : "Board";
    return fmt::format("AdCanvas/{}{}", network, shape);
}

// Binds a builder and a size at compile time, giving a plain function that takes just the root, as
// the table below needs.
template <void (*Build)(Object&, AdCanvasSize), AdCanvasSize size>
void BuildSized(Object& root) {
    Build(root, size);
}

// The combinations that can be loaded. Not every network has every shape: only Gadsme and Adverty
// have a video board. A new combination needs a row here before `AddBoardTemplate` can ask for it.
const TemplateRegistration kBoards[] = {
    {PathOf("Gadsme", Size6x5), BuildSized<BuildGadsmeBoard, Size6x5>},
    {PathOf("Gadsme", Size4x3Video), BuildSized<BuildGadsmeBoard, Size4x3Video>},
    {PathOf("Gadsme", Size_3f_6x5), BuildSized<BuildGadsmeBoard, Size_3f_6x5>},
    {PathOf("Adverty", Size6x5), BuildSized<BuildAdvertyBoard, Size6x5>},
    {PathOf("Adverty", Size4x3Video), BuildSized<BuildAdvertyBoard, Size4x3Video>},
    {PathOf("Adverty", Size_3f_6x5), BuildSized<BuildAdvertyBoard, Size_3f_6x5>},
    {PathOf("Test", Size6x5), BuildSized<BuildTestBoard, Size6x5>},
    {PathOf("Test", Size_3f_6x5), BuildSized<BuildTestBoard, Size_3f_6x5>},
    {PathOf("Google", Size6x5), BuildSized<BuildPlainBoard<GoogleObject, GoogleInfo>, Size6x5>},
    {PathOf("Bidstack", Size6x5), BuildSized<BuildPlainBoard<BidstackObject, BidstackInfo>, Size6x5>},
    {PathOf("AdMy", Size6x5), BuildSized<BuildAdMyBoard, Size6x5>},
};

}  // namespace

// Makes a new board as a child of `provider` and returns its component by the shared base class,
// so the caller need not know the network's own type. The pair of network and size has to be in
// the table above.
Ref<BaseAdCanvasObject> AddBoardTemplate(Object& provider, std::string_view network, AdCanvasSize size) {
    Object& board = Template::Load(PathOf(network, size)).Instantiate({.parent = provider});
    return board.Get<BaseAdCanvasObject>();
}
