// Cameras: the left-handed world must come out on screen the right way round, and the depth range must be
// OpenGL's.
#include "engine/render/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/os/Screen.h"
#include "engine/render/ClipSpace.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Checks the way from world points to pixels and back, the depth range of the projection matrices,
// and the choice and order of cameras. Tests start from an empty scene, a 1280 by 720 screen and
// one camera at (0, 2, -10), and the expected pixels follow from those numbers.
class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        Screen::width = 1280;
        Screen::height = 720;
        GameObject* g = GameObject::Create("Camera");
        g->transform()->localPosition = {0, 2, -10};
        camera = g->AddComponent<Camera>();
    }
    void TearDown() override { Scene::ResetAll(); }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, RightIsRightAndUpIsUpOnScreen) {
    // The point is straight ahead at the camera's own height, so it lands at 1280 / 2 and 720 / 2.
    // The z returned is the distance along the view: 0 - (-10) = 10.
    vec3 centre = camera->WorldToScreenPoint({0, 2, 0});
    EXPECT_NEAR(centre.x, 640, 0.01);
    EXPECT_NEAR(centre.y, 360, 0.01);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    EXPECT_GT(camera->WorldToScreenPoint({1, 2, 0}).x, 640);
    EXPECT_GT(camera->WorldToScreenPoint({0, 3, 0}).y, 360);
    EXPECT_LT(camera->WorldToScreenPoint({0, 2, -20}).z, 0); // behind
    // Turned to look along +X, the world's +Z is on the left.
    camera->transform()->localRotation = Euler(0, 90, 0);
    // Seen from (0, 2, -10), this point is 10 ahead and 11 towards +Z.
    EXPECT_LT(camera->WorldToScreenPoint({10, 2, 1}).x, 640);
}

TEST_F(CameraTest, ScreenPointsAndDirectionsAgree) {
    camera->transform()->localRotation = Euler(20, 35, 0);
    for (vec2 pixel : {vec2(640, 360), vec2(10, 700), vec2(1270, 15)}) {
        // Points along one ray from the eye share a pixel, so the 25 units are arbitrary and
        // projecting back must return the pixel started from.
        vec3 world = camera->transform()->position() + camera->ScreenPointToDirection(pixel) * 25.0f;
        vec3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, pixel.x, 0.05);
        EXPECT_NEAR(back.y, pixel.y, 0.05);
    }
}

TEST_F(CameraTest, DepthRunsFromMinusOneAtTheNearPlaneToOneAtTheFar) {
    glm::mat4 p = ClipSpace::Perspective(60, 16.0f / 9.0f, 0.5f, 100);
    // View space is left-handed, so points ahead have positive z. The depth is only comparable
    // after the division by w.
    vec4 nearPoint = p * vec4(0, 0, 0.5f, 1), farPoint = p * vec4(0, 0, 100, 1);
    EXPECT_NEAR(nearPoint.z / nearPoint.w, -1, 1e-5);
    EXPECT_NEAR(farPoint.z / farPoint.w, 1, 1e-5);
    glm::mat4 o = ClipSpace::Orthographic(5, 1, 0, 10);
    // A half height of 5 puts y = 5 on the top edge, which is 1 in clip space.
    EXPECT_NEAR((o * vec4(0, 5, 10, 1)).y, 1, 1e-5);
    EXPECT_NEAR((o * vec4(0, 0, 10, 1)).z, 1, 1e-5);
}

TEST_F(CameraTest, MainIsTheTaggedCameraAndDepthOrdersTheRest) {
    GameObject* second = GameObject::Create("Second");
    Camera* back = second->AddComponent<Camera>();
    back->depth = -1;
    EXPECT_EQ(Camera::main(), camera); // untagged: the first one drawing to the window
    second->tag = "MainCamera";
    EXPECT_EQ(Camera::main(), back);
    std::vector<Camera*> order = Camera::SortedByDepth();
    ASSERT_EQ(order.size(), 2u);
    // The lower depth, -1, sorts first although this camera was created second.
    EXPECT_EQ(order[0], back);
    back->SetEnabled(false);
    EXPECT_EQ(Camera::SortedByDepth().size(), 1u);
}

} // namespace
