// Math helpers: rotations in the game's Z-X-Y Euler order and the usual interpolation helpers.
#include "engine/core/Math.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

namespace engine {
namespace {

// Builds and reads back rotations, measures angles, and moves or blends values towards a target.
// Angles are in degrees at every interface and radians only inside. Plain interpolation clamps t
// to 0..1 and the Unclamped forms do not. The angle helpers build on Repeat and DeltaAngle to take
// the shorter way round, and the quaternion helpers treat q and -q as the same rotation.
// Degenerate input such as a zero-length axis or direction gives the identity or 0 instead of a
// division by zero.
double WrapDegrees(double d) {
    d = std::fmod(d, 360.0);
    if (d < 0) d += 360.0;
    // Values a rounding step below 360 read back as 0, so a full turn never shows as 360.
    if (d >= 360.0 - 1e-4) d = 0;
    return d + 0.0; // no negative zero in read-back angles
}

} // namespace

quat AngleAxis(float degrees, vec3 axis) {
    float len = glm::length(axis);
    if (len < 1e-12f) return quat(1, 0, 0, 0);
    return glm::angleAxis(degrees * math::Deg2Rad, axis / len);
}

quat Euler(float x, float y, float z) {
    // The rightmost factor acts first: z, then x, then y. EulerAngles undoes exactly this product,
    // so the two must change together.
    return AngleAxis(y, math::Up) * AngleAxis(x, math::Right) * AngleAxis(z, math::Forward);
}

quat Euler(vec3 d) {
    return Euler(d.x, d.y, d.z);
}

vec3 EulerAngles(quat qf) {
    // Decompose M = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    glm::dquat q(qf.w, qf.x, qf.y, qf.z);
    q = glm::normalize(q);
    glm::dmat3 m = glm::mat3_cast(q);
    double m12 = m[2][1];
    // Rounding can push the element slightly past 1, where asin would give NaN.
    double x = std::asin(std::clamp(-m12, -1.0, 1.0));
    double y, z;
    if (std::abs(m12) < 0.9999999) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: roll and yaw share an axis, so all of it goes to yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    const double r2d = 180.0 / 3.14159265358979323846;
    return vec3(static_cast<float>(WrapDegrees(x * r2d)), static_cast<float>(WrapDegrees(y * r2d)),
                static_cast<float>(WrapDegrees(z * r2d)));
}

quat LookRotation(vec3 forward, vec3 up) {
    if (glm::length(forward) < 1e-9f) return quat(1, 0, 0, 0);
    vec3 z = glm::normalize(forward);
    // Up cross forward gives right: (0,1,0) x (0,0,1) = (1,0,0). Swapping the operands would
    // mirror the basis.
    vec3 x = glm::cross(up, z);
    if (glm::length(x) < 1e-6f) {
        // Forward parallel to up: any right works; take one that keeps the rotation defined.
        x = glm::cross(std::abs(z.x) < 0.9f ? math::Right : math::Forward, z);
    }
    x = glm::normalize(x);
    vec3 y = glm::cross(z, x);
    glm::mat3 m(x, y, z);
    return glm::normalize(glm::quat_cast(m));
}

float Angle(vec3 from, vec3 to) {
    float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denom < 1e-15f) return 0;
    float d = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(d) * math::Rad2Deg;
}

float Angle(quat a, quat b) {
    // The absolute value makes q and -q, which are the same rotation, measure as 0 apart.
    float d = std::min(std::abs(glm::dot(a, b)), 1.0f);
    // The dot product is the cosine of half the angle, hence the doubling. Near 1 acos magnifies
    // rounding, so rotations closer than about 0.16 degrees read as equal.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * math::Rad2Deg;
}

float SignedAngle(vec3 from, vec3 to, vec3 axis) {
    float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

float DeltaAngle(float current, float target) {
    // The result lies in (-180, 180]: from 350 to 10 Repeat(-340) gives 20, and from 10 to 350 it
    // gives 340, which becomes -20.
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float Clamp(float v, float lo, float hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
int Clamp(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
vec3 Lerp(vec3 a, vec3 b, float t) {
    return a + (b - a) * Clamp01(t);
}
vec3 LerpUnclamped(vec3 a, vec3 b, float t) {
    return a + (b - a) * t;
}
vec4 Lerp(vec4 a, vec4 b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpAngle(float a, float b, float t) {
    // The result is not wrapped: halfway from 350 to 10 is 360.
    return a + DeltaAngle(a, b) * Clamp01(t);
}

quat QuatLerp(quat a, quat b, float t) {
    t = Clamp01(t);
    // Flipping b keeps its rotation but blends along the shorter arc.
    if (glm::dot(a, b) < 0) b = -b;
    return glm::normalize(
        quat(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t));
}

quat Slerp(quat a, quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}

float Repeat(float t, float length) {
    // Floor makes negative input wrap upwards: Repeat(-30, 360) = -30 + 360 = 330. The clamp
    // catches rounding just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    // One period is there and back: PingPong(5, 3) gives 3 - |5 - 3| = 1.
    t = Repeat(t, length * 2.0f);
    return length - std::abs(t - length);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

vec3 MoveTowards(vec3 current, vec3 target, float maxDistance) {
    vec3 d = target - current;
    float dist = glm::length(d);
    // The zero test still matters when maxDistance is negative, as the division below needs a
    // nonzero distance.
    if (dist <= maxDistance || dist == 0.0f) return target;
    return current + d / dist * maxDistance;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // On arrival the target is returned as given, which may differ from current + delta by whole
    // turns. Until then the value runs on unwrapped: 350 towards 10 by 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

quat RotateTowards(quat from, quat to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // The step becomes a fraction of the whole arc: 30 of 90 degrees is t = 1/3. A negative step
    // clamps to 0 in Slerp and leaves the rotation where it is.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Critically damped spring approximation, as game code commonly expects of this helper.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // When the change was limited, the spring chases this nearer point; the real target stays in
    // original for the overshoot test.
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // Both sides agree when the step has passed the target or started on it. The result then snaps
    // to the target, which makes the velocity 0.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = (out - original) / std::max(deltaTime, 1e-9f);
    }
    return out;
}

vec3 SmoothDamp(vec3 current, vec3 target, vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
    vec3 out;
    // Each axis runs on its own, so maxSpeed limits every component and not the length of the
    // motion.
    for (int i = 0; i < 3; ++i)
        out[i] = SmoothDamp(current[i], target[i], velocity[i], smoothTime, deltaTime, maxSpeed);
    return out;
}

float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

bool Approximately(float a, float b) {
    // The tolerance is relative, with a tiny floor so that 0 and 0 pass the strict comparison.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8.0f);
}

int32_t RoundHalfEven(double x) {
    // nearbyint honours the current rounding mode; the game always runs in round-to-nearest-even.
    // NaN reads as 0 and values beyond the 32-bit range saturate, so no amount ever wraps.
    if (std::isnan(x)) return 0;
    double r = std::nearbyint(x);
    // Saturates before the cast, because converting an out-of-range double to an integer is
    // undefined.
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(r);
}

std::string FormatGrouped(int64_t n) {
    bool negative = n < 0;
    // Work in unsigned so the most negative value does not overflow.
    uint64_t u = negative ? uint64_t(0) - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    std::string digits = std::to_string(u);
    std::string out;
    // Size of the short first group: 1234567 has 7 digits, so lead is 1 and commas fall before
    // indices 1 and 4, giving 1,234,567. With lead 0 the i > 0 test prevents a leading comma.
    int lead = static_cast<int>(digits.size() % 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (static_cast<int>(i) - lead) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

} // namespace engine
