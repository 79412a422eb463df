#include "base/math.h"

#include <limits>

namespace {

constexpr float kTiny = 1e-5f;

template <class V>
V NormalizedVector(V v) {
    const float length = Length(v);
    return length > kTiny ? v / length : V(0);
}

template <class V>
V MoveVectorTowards(V from, V to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

template <class V>
V Damp(V from, V to, V& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-omega * deltaTime);
    const V offset = from - to;
    const V drift = (velocity + omega * offset) * deltaTime;
    const V remaining = (offset + drift) * decay;
    const bool overshot = glm::dot(offset, remaining) < 0;
    velocity = overshot ? V(0) : (velocity - omega * drift) * decay;
    return overshot ? to : to + remaining;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

// Float error just below zero must read as 0, not as 360.
float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

}  // namespace

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }
int FloorToInt(double value) { return TruncateToInt(std::floor(value)); }
int CeilToInt(double value) { return TruncateToInt(std::ceil(value)); }

bool Approximately(float a, float b) {
    return std::abs(a - b) <= std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min());
}

float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

Quat Lerp(Quat from, Quat to, float t) {
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - Clamp01(t)) + to * Clamp01(t));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }
float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }
float SmoothStep(float from, float to, float t) { return Lerp(from, to, glm::smoothstep(0.0f, 1.0f, t)); }

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return MoveVectorTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return MoveVectorTowards(from, to, maxStep); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float SmoothDamp(float from, float to, float& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(from, to, velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 v) { return NormalizedVector(v); }
Vec3 Normalized(Vec3 v) { return NormalizedVector(v); }
Vec2 ClampLength(Vec2 v, float longest) { return MoveTowards(Vec2(0), v, longest); }
Vec3 ClampLength(Vec3 v, float longest) { return MoveTowards(Vec3(0), v, longest); }

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) {
    normal = Normalized(normal);
    return v - normal * Dot(v, normal);
}

float Angle(Vec3 a, Vec3 b) { return std::atan2(Length(Cross(a, b)), Dot(a, b) + 0.0f) * kRadiansToDegrees; }
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadiansToDegrees;
}

Quat FromEuler(Vec3 degrees) {
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double level = std::hypot(m[2].x, m[2].z);
    const float pitch = PositiveDegrees(std::atan2(-m[2].y, level));
    // Straight up or down, yaw and roll turn about the same axis; it is all given to yaw.
    if (level < kTiny) return {pitch, PositiveDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2].x, m[2].z)), PositiveDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegreesToRadians, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(Cross(up, forward));
    if (right == Vec3(0)) return FromToRotation(kForward, forward);
    return glm::quat_cast(glm::mat3(right, Cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Cross(from, to);
    return AngleAxis(Angle(from, to), Length(axis) > kTiny ? axis : AnyPerpendicular(from));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}
