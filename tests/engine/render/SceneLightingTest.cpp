// Which lights a view shades with: the sun the sky names, and the point and spot lights that matter most
// to what the camera sees, as many as the quality level allows.
#include "engine/render/SceneLighting.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/os/QualitySettings.h"
#include "engine/render/ClipSpace.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Checks which lights BuildSceneLighting chooses for an eye, a view frustum and a maximum count.
// Lights are not passed in: Add puts them in the scene, where they are found, and the preferred
// sun is read from RenderSettings. Scene, settings and quality level are all global, so the
// fixture resets them between tests. The quality table is tested by itself, as the other tests
// give the count directly.
class SceneLightingTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        RenderSettings::ResetToDefaults();
        // A camera at the origin looking along +Z.
        view = Frustum::FromMatrix(ClipSpace::Perspective(60, 16.0f / 9.0f, 0.3f, 500) *
                                   ClipSpace::View(vec3(0), quat(1, 0, 0, 0)));
    }
    void TearDown() override {
        Scene::ResetAll();
        RenderSettings::ResetToDefaults();
        // The quality test ends on the lowest level, which would otherwise carry over to later
        // tests in the process.
        QualitySettings::SetQualityLevel(2);
    }
    Light* Add(LightType type, vec3 at, float intensity = 1, float range = 10) {
        GameObject* g = GameObject::Create("Light");
        g->transform()->localPosition = at;
        auto* l = g->AddComponent<Light>();
        l->type = type;
        l->intensity = intensity;
        l->range = range;
        return l;
    }
    Frustum view;
};

TEST_F(SceneLightingTest, TheSkysSunWinsOverABrighterDirectionalLight) {
    Light* bright = Add(LightType::Directional, vec3(0), 3);
    Light* sun = Add(LightType::Directional, vec3(0), 1);
    // With no sun named, the stronger directional light is taken, 3 against 1.
    EXPECT_EQ(BuildSceneLighting(vec3(0), view, 8).sun, bright);
    RenderSettings::sun = sun;
    SceneLighting s = BuildSceneLighting(vec3(0), view, 8);
    EXPECT_EQ(s.sun, sun);
    EXPECT_EQ(s.sunDirection, sun->directionToLight());
    // RenderSettings still points to this light, but an inactive one does not count and the choice
    // falls back to the brightest.
    sun->gameObject()->SetActive(false);
    EXPECT_EQ(BuildSceneLighting(vec3(0), view, 8).sun, bright);
}

TEST_F(SceneLightingTest, LightsOutOfViewAreDroppedAndTheNearestStrongestKept) {
    // With a range of 10 it reaches no further forward than z = -40, while the view starts at 0.3.
    Add(LightType::Point, {0, 0, -50}); // behind the camera, out of reach of the view
    Light* nearLamp = Add(LightType::Point, {0, 0, 8});
    Light* farLamp = Add(LightType::Point, {0, 0, 120});
    Light* headLight = Add(LightType::Spot, {1, 0, 3}, 2);
    headLight->spotAngle = 60;
    // Three lights reach the view but two fit. The spot is about 3.2 away with intensity 2, the
    // near lamp 8 away and the far lamp 120, so the far lamp is dropped.
    SceneLighting s = BuildSceneLighting(vec3(0), view, 2);
    ASSERT_EQ(s.lights.size(), 2u);
    EXPECT_EQ(s.lights[0].light, headLight);
    EXPECT_TRUE(s.lights[0].spot);
    // spotAngle is the full cone, so 60 degrees is compared as the cosine of 30, about 0.866.
    EXPECT_NEAR(s.lights[0].cosHalfAngle, std::cos(glm::radians(30.0f)), 1e-5);
    EXPECT_EQ(s.lights[1].light, nearLamp);
    // With room for 8 the far lamp returns, which shows that the limit removed it before and not
    // the view.
    EXPECT_EQ(BuildSceneLighting(vec3(0), view, 8).lights.size(), 3u);
    (void)farLamp;
}

TEST_F(SceneLightingTest, QualityLevelsSwitchShadowsEffectsAndLightCounts) {
    struct Case {
        int level;
        bool shadows, effects;
        int lights;
    };
    // Levels outside the table are held at its ends: 7 behaves as 2, and -3 as 0.
    for (auto c : {Case{0, false, false, 2}, Case{1, false, true, 8}, Case{2, true, true, 8},
                   Case{7, true, true, 8}, Case{-3, false, false, 2}}) {
        QualitySettings::SetQualityLevel(c.level);
        EXPECT_EQ(QualitySettings::shadows(), c.shadows) << c.level;
        EXPECT_EQ(QualitySettings::imageEffects(), c.effects) << c.level;
        EXPECT_EQ(QualitySettings::pixelLightCount(), c.lights) << c.level;
    }
}

} // namespace
