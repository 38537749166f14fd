// The sun's path and the day's colours. Colours are keyed on the sun's height (sine of its elevation),
// not the clock, so a changed sunrise or a long summer day still gets its dawn and dusk colours.
#include "kits/sky/SkyController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <cmath>

namespace kits {

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;

struct Key {
    float height; // sine of the sun's elevation
    Color top, horizon, ground, light, ambient;
    float lightIntensity, ambientIntensity;
};

// Night, the blue hour, sunrise and sunset, full day. The light is at its dimmest in the blue hour,
// where it changes from the moon to the sun, so the change is not seen.
// clang-format off
const Key kKeys[] = {
    //  height  sky top                 horizon                 below the horizon       light                  ambient                light ambient
    {-0.30f, {0.015f, 0.025f, 0.07f}, {0.05f, 0.07f, 0.14f}, {0.03f, 0.03f, 0.04f}, {0.55f, 0.65f, 0.95f}, {0.19f, 0.22f, 0.34f}, 0.25f, 1.0f},
    {-0.06f, {0.10f, 0.13f, 0.30f},   {0.42f, 0.34f, 0.45f}, {0.10f, 0.09f, 0.11f}, {0.60f, 0.55f, 0.75f}, {0.28f, 0.27f, 0.38f}, 0.03f, 1.0f},
    {0.10f,  {0.28f, 0.40f, 0.68f},   {0.98f, 0.64f, 0.40f}, {0.30f, 0.26f, 0.24f}, {1.00f, 0.66f, 0.40f}, {0.42f, 0.37f, 0.40f}, 1.05f, 1.0f},
    {0.45f,  {0.22f, 0.45f, 0.85f},   {0.68f, 0.80f, 0.94f}, {0.38f, 0.37f, 0.36f}, {1.00f, 0.96f, 0.88f}, {0.36f, 0.40f, 0.48f}, 1.25f, 1.0f},
};
// clang-format on

Key Blend(float h) {
    const int n = static_cast<int>(std::size(kKeys));
    if (h <= kKeys[0].height) return kKeys[0];
    if (h >= kKeys[n - 1].height) return kKeys[n - 1];
    int i = 0;
    while (h > kKeys[i + 1].height)
        ++i;
    const Key &a = kKeys[i], &b = kKeys[i + 1];
    float t = (h - a.height) / (b.height - a.height);
    t = t * t * (3 - 2 * t);
    return {h,
            Lerp(a.top, b.top, t),
            Lerp(a.horizon, b.horizon, t),
            Lerp(a.ground, b.ground, t),
            Lerp(a.light, b.light, t),
            Lerp(a.ambient, b.ambient, t),
            LerpUnclamped(a.lightIntensity, b.lightIntensity, t),
            LerpUnclamped(a.ambientIntensity, b.ambientIntensity, t)};
}

} // namespace

void SkyController::SetHour(float h) {
    hour = Repeat(h, 24.0f);
    Apply();
}

SkyState SkyController::StateAt(float h) const {
    h = Repeat(h, 24.0f);
    float rise = Repeat(sunriseHour, 24.0f);
    float day = Repeat(sunsetHour - rise, 24.0f);
    if (day <= 0) day = 12;
    // The sun's angle along its circle: 0 at sunrise, pi at sunset; the night half runs pi to 2 pi.
    float sinceRise = Repeat(h - rise, 24.0f);
    float angle = sinceRise <= day ? sinceRise / day * kPi : kPi + (sinceRise - day) / (24 - day) * kPi;
    quat compass = AngleAxis(northAngle, math::Up);
    vec3 east = compass * math::Right;
    vec3 south = compass * -math::Forward;
    float tilt = glm::radians(Clamp(noonElevation, 1.0f, 90.0f));
    vec3 overhead = math::Up * std::sin(tilt) + south * std::cos(tilt);
    vec3 dir = glm::normalize(east * std::cos(angle) + overhead * std::sin(angle));

    SkyState s;
    s.sunDirection = dir;
    Key k = Blend(dir.y);
    s.skyTop = k.top;
    s.skyHorizon = k.horizon;
    s.skyGround = k.ground;
    s.ambientColor = k.ambient;
    s.ambientIntensity = k.ambientIntensity;
    s.lightColor = k.light;
    s.lightIntensity = k.lightIntensity;
    // By night the moon lights the world from the other side of the sky.
    bool night = dir.y < -0.04f;
    s.lightDirection = night ? -dir : dir;
    // Shadows fade as the light nears the horizon, where they would stretch across the world.
    s.shadowStrength = Clamp01(s.lightDirection.y / 0.15f) * (night ? 0.5f : 0.9f);
    s.fogColor = Lerp(k.horizon, k.ground, 0.15f);
    return s;
}

bool SkyController::IsDay() const {
    return SunDirection().y > 0;
}

void SkyController::Apply() {
    SkyState s = State();
    RenderSettings::skyTopColor = s.skyTop;
    RenderSettings::skyHorizonColor = s.skyHorizon;
    RenderSettings::skyGroundColor = s.skyGround;
    RenderSettings::ambientLight = s.ambientColor;
    RenderSettings::ambientIntensity = s.ambientIntensity;
    RenderSettings::fog = fog;
    RenderSettings::fogColor = s.fogColor;
    RenderSettings::fogStartDistance = fogStartDistance;
    RenderSettings::fogEndDistance = fogEndDistance;
    if (Light* l = sun.get()) {
        RenderSettings::sun = l;
        l->transform()->SetRotation(LookRotation(
            -s.lightDirection, std::abs(s.lightDirection.y) > 0.999f ? math::Forward : math::Up));
        l->color = s.lightColor;
        l->intensity = s.lightIntensity;
        l->shadowStrength = s.shadowStrength;
    }
}

void SkyController::Awake() {
    Instance = this;
    Apply();
}

void SkyController::Update() {
    if (dayLengthMinutes > 0)
        hour = Repeat(hour + 24.0f * Time::deltaTime / (dayLengthMinutes * 60.0f), 24.0f);
    Apply();
}

void SkyController::Describe(TypeInfo<SkyController>& t) {
    t.Field("hour", &SkyController::hour)
        .Field("dayLengthMinutes", &SkyController::dayLengthMinutes)
        .Field("sunriseHour", &SkyController::sunriseHour)
        .Field("sunsetHour", &SkyController::sunsetHour)
        .Field("noonElevation", &SkyController::noonElevation)
        .Field("northAngle", &SkyController::northAngle)
        .Field("sun", &SkyController::sun)
        .Field("fog", &SkyController::fog)
        .Field("fogStartDistance", &SkyController::fogStartDistance)
        .Field("fogEndDistance", &SkyController::fogEndDistance)
        .Property("enabled", &SkyController::enabled, &SkyController::SetEnabled)
        .ReadOnly("isDay", &SkyController::IsDay)
        .ReadOnly("sunDirection", &SkyController::SunDirection)
        .Method("SetHour", &SkyController::SetHour)
        .Method("IsDay", &SkyController::IsDay)
        .Static("Instance", &SkyController::Instance);
}

} // namespace kits
