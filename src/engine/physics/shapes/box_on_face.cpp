#include "engine/physics/shapes/box_on_face.h"

#include <limits>

namespace physics {
namespace {

// A face is ignored while it overlaps the box's side by less than the skin, as does a wall whose top is level with the
// floor that the box stands on.
constexpr float kThickestSkin = 0.02f;
constexpr float kSkinShareOfSize = 0.1f;

// A convex polygon that has room for a quad cut by the six sides of a box.
class Polygon {
public:
    void Add(Vec3 corner) {
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }
    std::span<const Vec3> Corners() const { return {corners_.data(), count_}; }

    // Keeps what lies on the side of the plane to which `inward` points.
    void Clip(Vec3 inward, Vec3 onPlane) {
        const Polygon whole = std::exchange(*this, {});
        for (size_t i = 0; i < whole.count_; ++i) {
            const Vec3 from = whole.corners_[i];
            const Vec3 to = whole.corners_[(i + 1) % whole.count_];
            const float fromDepth = Dot(inward, from - onPlane);
            const float toDepth = Dot(inward, to - onPlane);
            if (fromDepth >= 0) Add(from);
            if ((fromDepth >= 0) != (toDepth >= 0)) Add(Lerp(from, to, fromDepth / (fromDepth - toDepth)));
        }
    }

private:
    std::array<Vec3, 10> corners_;
    size_t count_ = 0;
};

struct Gap {
    Vec3 normal;  // towards the box
    float width = -std::numeric_limits<float>::infinity();
};

// Everything here is in the box's own space.
class BoxAndFace {
public:
    BoxAndFace(const Solid& box, std::span<const Vec3> corners) : axes_(box.axes) {
        for (Vec3 corner : corners) face_.Add(corner * axes_);
        const std::span<const Vec3> local = face_.Corners();
        normal_ = Normalized(Cross(local[1] - local[0], local[2] - local[0]));
        facingAxis_ = LargestAxis(normal_);

        const Vec3 halfSize = box.shape->halfSize;
        skin_ = std::min(kThickestSkin, kSkinShareOfSize * std::min({halfSize.x, halfSize.y, halfSize.z}));
        core_ = halfSize - skin_;
        core_[facingAxis_] = halfSize[facingAxis_];
    }

    void Find(float reach, std::vector<ContactPoint>& found) const {
        const float centerHeight = HeightAboveFace({});
        const float faceGap = centerHeight - Dot(glm::abs(normal_), core_);
        if (centerHeight <= 0 || faceGap > reach) return;

        // The bias keeps the two faces of a corner from each leaving the contact to the other.
        const Gap sideGap = WidestGapAtASide();
        if (sideGap.width <= faceGap + 2 * skin_) {
            FindBoxCornersOnFace(reach, found);
        } else if (sideGap.width < 0 && Dot(sideGap.normal, normal_) > kLeastEdgeFacing) {
            FindFaceEdgesInBox(sideGap.normal, found);
        }
    }

private:
    float HeightAboveFace(Vec3 point) const { return Dot(normal_, point - face_.Corners()[0]); }

    Gap WidestGapAtASide() const {
        Bounds extent{face_.Corners()[0], face_.Corners()[0]};
        for (Vec3 corner : face_.Corners()) extent.Include(corner);
        Gap widest;
        for (int axis = 0; axis < 3; ++axis) {
            const float width = std::max(extent.min[axis], -extent.max[axis]) - core_[axis];
            if (width > widest.width) widest = {AlongAxis(axis, -extent.Center()), width};
        }
        return widest;
    }

    Polygon SideTowardsFace() const {
        const Vec3 middle = AlongAxis(facingAxis_, -normal_) * core_;
        const Vec3 u = AlongAxis((facingAxis_ + 1) % 3, core_) * core_;
        const Vec3 v = AlongAxis((facingAxis_ + 2) % 3, core_) * core_;
        Polygon side;
        for (Vec3 corner : {u + v, u - v, -u - v, v - u}) side.Add(middle + corner);
        return side;
    }

    void FindBoxCornersOnFace(float reach, std::vector<ContactPoint>& found) const {
        Polygon side = SideTowardsFace();
        const std::span<const Vec3> rim = face_.Corners();
        for (size_t i = 0; i < rim.size(); ++i) side.Clip(Cross(normal_, rim[(i + 1) % rim.size()] - rim[i]), rim[i]);
        for (Vec3 corner : side.Corners()) {
            const float height = HeightAboveFace(corner);
            if (height <= reach) found.push_back({axes_ * (corner - normal_ * height), axes_ * normal_, height});
        }
    }

    void FindFaceEdgesInBox(Vec3 normal, std::vector<ContactPoint>& found) const {
        Polygon inside = face_;
        for (Vec3 axis : {kRight, kUp, kForward, -kRight, -kUp, -kForward}) inside.Clip(-axis, axis * core_);
        for (Vec3 corner : inside.Corners()) {
            found.push_back({axes_ * corner, axes_ * normal, -Dot(normal, corner) - core_[LargestAxis(normal)]});
        }
    }

    const glm::mat3& axes_;
    Polygon face_;
    Vec3 normal_;
    int facingAxis_;
    float skin_;
    Vec3 core_;  // the half size, less the skin on the four sides that do not look at the face
};

}  // namespace

void FindBoxOnFace(const Solid& box, std::span<const Vec3> corners, float reach, std::vector<ContactPoint>& found) {
    BoxAndFace(box, corners).Find(reach, found);
}

}  // namespace physics
