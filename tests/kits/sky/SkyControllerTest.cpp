// The time of day: the sun's path and the day/night test over the hours, the clock at a day length, the
// light that follows, and colours that change smoothly through dawn and dusk.
#include "kits/sky/SkyController.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace engine;
using kits::SkyController;
using kits::SkyState;

class SkyControllerTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
        RenderSettings::ResetToDefaults();
        GameObject* sunObject = GameObject::Create("Sun");
        sun = sunObject->AddComponent<Light>();
        sun->type = LightType::Directional;
        sky = GameObject::Create("Sky")->AddComponent<SkyController>();
        sky->sun = sun;
    }
    void TearDown() override {
        Scene::ResetAll();
        RenderSettings::ResetToDefaults();
    }
    static float Elevation(vec3 d) { return glm::degrees(std::asin(Clamp(d.y, -1.0f, 1.0f))); }

    Light* sun = nullptr;
    SkyController* sky = nullptr;
};

TEST_F(SkyControllerTest, TheSunRisesInTheEastPeaksInTheSouthAtNoonAndSetsInTheWest) {
    struct Case {
        float hour;
        bool day;
    };
    for (auto [hour, day] : {Case{0, false}, Case{5.9f, false}, Case{6.1f, true}, Case{12, true},
                             Case{17.9f, true}, Case{18.1f, false}, Case{23.5f, false}}) {
        sky->SetHour(hour);
        EXPECT_EQ(sky->IsDay(), day) << "hour " << hour;
    }
    sky->SetHour(6);
    EXPECT_NEAR(Elevation(sky->SunDirection()), 0, 0.1);
    EXPECT_GT(sky->SunDirection().x, 0.99f); // east is +X
    sky->SetHour(12);
    EXPECT_NEAR(Elevation(sky->SunDirection()), sky->noonElevation, 0.1);
    EXPECT_LT(sky->SunDirection().z, 0); // south is -Z
    sky->SetHour(18);
    EXPECT_LT(sky->SunDirection().x, -0.99f);
    sky->SetHour(0);
    EXPECT_NEAR(Elevation(sky->SunDirection()), -sky->noonElevation, 0.1); // lowest at midnight
    // Turning the compass turns the whole path.
    sky->northAngle = 90;
    sky->SetHour(6);
    EXPECT_LT(sky->SunDirection().z, -0.99f);
}

TEST_F(SkyControllerTest, TheLightFollowsTheSunByDayAndTheMoonByNight) {
    sky->SetHour(15);
    SkyState s = sky->State();
    EXPECT_LT(glm::length(sun->directionToLight() - s.sunDirection), 1e-4f);
    EXPECT_EQ(sun->color, s.lightColor);
    EXPECT_FLOAT_EQ(sun->intensity, s.lightIntensity);
    EXPECT_EQ(RenderSettings::sun, sun);
    EXPECT_EQ(RenderSettings::skyTopColor, s.skyTop);
    sky->SetHour(1);
    EXPECT_GT(sun->directionToLight().y, 0.5f); // the moon, high in the sky
    EXPECT_LT(sun->intensity, 0.3f);
    EXPECT_LT(RenderSettings::skyTopColor.b, 0.2f);
}

TEST_F(SkyControllerTest, TheClockRunsAtTheDayLengthAndWrapsPastMidnight) {
    sky->hour = 23.5f;
    sky->dayLengthMinutes = 24;    // one game hour per real minute
    FrameLoop::RunFrames(60 * 60); // a minute at 60 frames a second
    EXPECT_NEAR(sky->hour, 0.5f, 0.01f);
    sky->dayLengthMinutes = 0;
    FrameLoop::RunFrames(60);
    EXPECT_NEAR(sky->hour, 0.5f, 0.01f);
}

TEST_F(SkyControllerTest, ColoursChangeSmoothlyThroughTheDay) {
    auto distance = [](Color a, Color b) {
        return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    };
    SkyState previous = sky->StateAt(0);
    for (int minute = 5; minute <= 24 * 60; minute += 5) {
        SkyState s = sky->StateAt(minute / 60.0f);
        for (auto [a, b] :
             {std::pair{s.skyTop, previous.skyTop}, std::pair{s.skyHorizon, previous.skyHorizon},
              std::pair{s.ambientColor, previous.ambientColor}, std::pair{s.fogColor, previous.fogColor}})
            ASSERT_LT(distance(a, b), 0.15f) << "a jump at " << minute / 60.0f << " h";
        // The sun comes up fast at dawn; a step is a few minutes of it, never a switch.
        ASSERT_LT(std::abs(s.lightIntensity - previous.lightIntensity), 0.25f) << minute / 60.0f;
        // Where the light changes from the moon to the sun (and back), it is too dim to see the change.
        if (glm::dot(s.lightDirection, previous.lightDirection) < 0) {
            EXPECT_LT(s.lightIntensity, 0.1f) << minute / 60.0f;
        }
        previous = s;
    }
    // Noon is bright and blue, midnight dark, sunset warm at the horizon.
    EXPECT_GT(sky->StateAt(12).skyTop.b, 0.7f);
    EXPECT_LT(sky->StateAt(0).skyTop.b, 0.1f);
    Color dusk = sky->StateAt(17.8f).skyHorizon;
    EXPECT_GT(dusk.r, dusk.b);
}

} // namespace
