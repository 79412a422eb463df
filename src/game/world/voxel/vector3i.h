// Integer vectors: a Vector3i names a cell of the block grid, a Vector2i a column of chunks (x, z).
#pragma once

#include <functional>
#include <string>

#include "base/math.h"

// A plain value of three ints. It turns into a Vec3 implicitly, but the way back is explicit,
// because dropping the fraction needs a choice between truncating and Floor.
struct Vector3i {
    static constexpr int X_INDEX = 0, Y_INDEX = 1, Z_INDEX = 2;
    // The six orders of the three axes, as axis indices: {2, 1, 0} stands for z, y, x.
    static constexpr int loopCoords[6][3] = {{2, 1, 0}, {2, 0, 1}, {0, 2, 1}, {1, 2, 0}, {1, 0, 2}, {0, 1, 2}};
    // Only declared here, as the type is still incomplete inside its own body; the values are
    // defined below the struct.
    static const Vector3i Back, Forward, Down, Up, Left, Right, One, Zero;

    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3i() = default;
    constexpr Vector3i(int x, int y, int z) : x(x), y(y), z(z) {}
    // Truncates towards zero. The cell that holds a point is Floor(point).
    explicit Vector3i(Vec3 v) : x(TruncateToInt(v.x)), y(TruncateToInt(v.y)), z(TruncateToInt(v.z)) {}
    // Differs from the constructor below zero: -0.5 floors to -1, the cell that holds it, but
    // truncates to 0.
    static Vector3i Floor(Vec3 v) { return {FloorToInt(v.x), FloorToInt(v.y), FloorToInt(v.z)}; }

    operator Vec3() const { return Vec3(x, y, z); }
    // The middle of the cell.
    Vec3 Center() const { return Vec3(x, y, z) + 0.5f; }

    constexpr Vector3i operator+(Vector3i b) const { return {x + b.x, y + b.y, z + b.z}; }
    constexpr Vector3i operator-(Vector3i b) const { return {x - b.x, y - b.y, z - b.z}; }
    constexpr Vector3i operator-() const { return {-x, -y, -z}; }
    constexpr Vector3i operator*(int n) const { return {x * n, y * n, z * n}; }
    friend constexpr Vector3i operator*(int n, Vector3i v) { return v * n; }
    // Towards zero; dividing by zero gives Zero.
    constexpr Vector3i operator/(int n) const { return n == 0 ? Vector3i() : Vector3i(x / n, y / n, z / n); }
    bool operator==(const Vector3i&) const = default;

    // Different cells may share a code: z from 0 to 3 gives 0 when x and y are 0. The std::hash
    // below is computed separately.
    int GetHashCode() const { return x ^ (y << 2) ^ (z >> 2); }
    std::string ToString() const;

    // Visits from..to without the upper ends, x outermost and z innermost.
    static void CubeLoop(Vector3i from, Vector3i to, const std::function<void(Vector3i)>& body);
};

inline constexpr Vector3i Vector3i::Back{0, 0, -1}, Vector3i::Forward{0, 0, 1}, Vector3i::Down{0, -1, 0},
    Vector3i::Up{0, 1, 0}, Vector3i::Left{-1, 0, 0}, Vector3i::Right{1, 0, 0}, Vector3i::One{1, 1, 1}, Vector3i::Zero{};

// When it names a column of chunks, y holds the chunk's z coordinate, not a height.
struct Vector2i {
    static constexpr int X_INDEX = 0, Y_INDEX = 1;
    static const Vector2i Down, Up, Left, Right, One, Zero;

    int x = 0;
    int y = 0;

    constexpr Vector2i() = default;
    constexpr Vector2i(int x, int y) : x(x), y(y) {}
    // Truncates towards zero.
    explicit Vector2i(Vec2 v) : x(TruncateToInt(v.x)), y(TruncateToInt(v.y)) {}

    constexpr Vector2i operator+(Vector2i b) const { return {x + b.x, y + b.y}; }
    constexpr Vector2i operator-(Vector2i b) const { return {x - b.x, y - b.y}; }
    constexpr Vector2i operator-() const { return {-x, -y}; }
    // Orders by x and then by y, so (1, 9) comes before (2, 0). This also supplies == and lets the
    // type be the key of a std::map, which Vector3i, having only ==, cannot be without a
    // comparator.
    auto operator<=>(const Vector2i&) const = default;

    float sqrMagnitude() const { return LengthSquared(Vec2(x, y)); }
    float magnitude() const { return Length(Vec2(x, y)); }
    // In the units of the vectors, so chunks for columns: (0, 0) and (3, 4) are 5 apart.
    static float Distance(Vector2i a, Vector2i b) { return (a - b).magnitude(); }

    // Codes can coincide: (1, 0) and (0, 64) both give 64.
    int GetHashCode() const { return (x << 6) ^ y; }
    std::string ToString() const;

    // Visits from..to without the upper ends, x outermost.
    static void RectLoop(Vector2i from, Vector2i to, const std::function<void(Vector2i)>& body);
};

inline constexpr Vector2i Vector2i::Down{0, -1}, Vector2i::Up{0, 1}, Vector2i::Left{-1, 0}, Vector2i::Right{1, 0},
    Vector2i::One{1, 1}, Vector2i::Zero{};

template <>
struct std::hash<Vector3i> {
    // Negative coordinates wrap when converted to size_t, and unsigned overflow is well defined,
    // so equal cells get equal hashes. It must use the same fields as ==, or lookups in unordered
    // containers would miss.
    size_t operator()(Vector3i v) const { return (size_t(v.x) * 73856093 + size_t(v.y)) * 19349663 + size_t(v.z); }
};

template <>
struct std::hash<Vector2i> {
    // Both coordinates take part in turn, so (1, 0) gives 73856093 and (0, 1) gives 1.
    size_t operator()(Vector2i v) const { return size_t(v.x) * 73856093 + size_t(v.y); }
};
