// Math helpers with the game's conventions: left-handed world (+X right, +Y up, +Z forward), Euler
// angles in degrees applied Z, then X, then Y, angles read back in [0, 360).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string>

namespace engine {

using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace math {
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;
inline constexpr vec3 Right{1, 0, 0};
inline constexpr vec3 Up{0, 1, 0};
inline constexpr vec3 Forward{0, 0, 1};
} // namespace math

// Rotation of `degrees` about `axis` (left-hand rule in the game's world).
quat AngleAxis(float degrees, vec3 axis);
// Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
quat Euler(float x, float y, float z);
quat Euler(vec3 degrees);
// The Euler angles of a rotation, each in [0, 360).
vec3 EulerAngles(quat q);
// A rotation whose forward is `forward` and whose up is as close to `up` as possible.
quat LookRotation(vec3 forward, vec3 up = math::Up);

float Angle(vec3 from, vec3 to);                  // unsigned degrees between two directions
float Angle(quat a, quat b);                      // degrees between two rotations
float SignedAngle(vec3 from, vec3 to, vec3 axis); // sign from the axis (left-hand rule)
float DeltaAngle(float current, float target);    // shortest difference in (-180, 180]

float Clamp(float v, float lo, float hi);
int Clamp(int v, int lo, int hi);
float Clamp01(float v);
float Lerp(float a, float b, float t); // t clamped to [0, 1]
float LerpUnclamped(float a, float b, float t);
vec3 Lerp(vec3 a, vec3 b, float t);
vec3 LerpUnclamped(vec3 a, vec3 b, float t);
vec4 Lerp(vec4 a, vec4 b, float t);
float LerpAngle(float a, float b, float t);
quat QuatLerp(quat a, quat b, float t);       // normalised, shortest way, t clamped
quat Slerp(quat a, quat b, float t);          // t clamped
float InverseLerp(float a, float b, float v); // 0 when a == b
float Repeat(float t, float length);          // t wrapped into [0, length)
float PingPong(float t, float length);
float MoveTowards(float current, float target, float maxDelta);
vec3 MoveTowards(vec3 current, vec3 target, float maxDistance);
float MoveTowardsAngle(float current, float target, float maxDelta);
quat RotateTowards(quat from, quat to, float maxDegrees);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = 1e30f);
vec3 SmoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = 1e30f);
float Sign(float v); // 1 for zero and positive, -1 for negative
bool Approximately(float a, float b);

// Nearest integer, exact halves to the even neighbour; the one rounding of scores, prices and points.
int32_t RoundHalfEven(double x);
// A whole number with thousands separators: 1,234,567 / -1,234 / 0.
std::string FormatGrouped(int64_t n);

} // namespace engine
