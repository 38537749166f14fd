// The ride's first frames: the scene marked as a ride, time running, the start point's area shown with
// its roads, the far clip of each graphics level, the stored settings read within their ranges.
#include "RideFixture.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/UITexture.h"
#include "game/state/SavedKeys.h"
#include "game/vehicle/MeshShadowEditor.h"
#include "kits/vehicle/VehicleCamera.h"

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

TEST_F(RideFixture, FirstFramesRideTheCityWithTime) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(bike(), nullptr);
    EXPECT_EQ(TheManager::currentScene, "Gameplay");
    EXPECT_EQ(Time::timeScale, 1);
    auto* w = m->gpm.get();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(w->cityParent));
    EXPECT_FALSE(Shown(w->portParent));
    EXPECT_FALSE(Shown(w->airportParent));
    EXPECT_FALSE(Shown(w->offroadParent));
    EXPECT_EQ(keys::CurrentCarID.Get(), "010"); // a store no garage set up rides the first motorcycle
    EXPECT_TRUE(Shown(m->gamePlayParent));
    EXPECT_FALSE(Shown(m->pauseParent));
    EXPECT_NEAR(m->interstitialCooldown, 100 - Time::deltaTime * 4, 1e-3f) << "counts down from 100 s";
    // The motorcycle's shadow switches ran once and went: every part casts its shadow.
    GameObject* car = TheManager::carObject.get();
    EXPECT_EQ(car->GetComponent<game::MeshShadowEditor>(), nullptr);
    for (MeshRenderer* r : car->GetComponentsInChildren<MeshRenderer>(true))
        EXPECT_TRUE(r->castShadows) << r->gameObject()->name;
}

TEST_F(RideFixture, FirstPictureHandsOverToTheScreen) {
    // Until the first frame the interface shows the picture the riding camera drew into a texture; then
    // the camera draws to the screen, and the picture goes 0.1 s later.
    MC* m = Ride();
    ASSERT_TRUE(m && TheManager::mainGamePlayCam && m->renderedTextureObject);
    EXPECT_EQ(TheManager::mainGamePlayCam->targetTexture, nullptr);
    ASSERT_TRUE(m->gameplayRenderTexture);
    ASSERT_TRUE(m->renderedTextureObject->mainTexture);
    EXPECT_NE(m->renderedTextureObject->mainTexture, m->gameplayRenderTexture) << "the first frame's picture";
    EXPECT_TRUE(Shown(m->renderTexturePanel));
    Seconds(0.1);
    EXPECT_FALSE(Shown(m->renderTexturePanel));
}

TEST_F(RideFixture, GraphicsLevelGivesTheFarClip) {
    // Levels outside 0..2 read as the nearest, so the far clip is never 0.
    const std::pair<int, float> table[] = {{0, 250}, {1, 350}, {2, 400}, {-3, 250}, {7, 400}};
    for (auto [level, far] : table) {
        keys::CurrentGraphicsLevel.Set(level);
        MC* m = Ride();
        ASSERT_TRUE(m && TheManager::mainGamePlayCam) << level;
        EXPECT_EQ(m->defaultCameraFar, far) << level;
        EXPECT_EQ(TheManager::mainGamePlayCam->farClipPlane, far) << level;
    }
}

TEST_F(RideFixture, MissingViewDistanceKeepsTheChaseCameraBehind) {
    // A store without the setting reads the slider's lowest value, not 0 (which put the camera ahead).
    Ride();
    auto* rig = TheManager::vehicleCamera.get();
    ASSERT_NE(rig, nullptr);
    EXPECT_NEAR(rig->TPSDistance, TheManager::stockCarViewDistance(), 1e-4f);
    EXPECT_GT(rig->TPSDistance, 0);
}
