// The motorcycle's flare dimmers: each end fades with the camera's distance from its own pivot, and
// only the head flares follow the vehicle's head-flare strength.
#include "game/vehicle/LensFlareDimmer.h"
#include "engine/core/Scene.h"
#include "engine/render/LensFlare.h"
#include "game/state/TheManager.h"

#include <gtest/gtest.h>

namespace game::test {
namespace {

using namespace engine;

template <class Dimmer> LensFlare* Flare(float brightness) {
    GameObject* g = GameObject::Create("Flare");
    auto* flare = g->AddComponent<LensFlare>();
    flare->brightness = brightness;
    auto* dimmer = g->AddComponent<Dimmer>();
    dimmer->Start();
    return flare;
}

TEST(LensFlareDimmer, EachEndFadesFromItsOwnPivotAndOnlyTheHeadTakesTheStrength) {
    Scene::ResetAll();
    GameObject* head = GameObject::Create("HeadLensPivot");
    GameObject* rear = GameObject::Create("RearLensPivot");
    GameObject* camera = GameObject::Create("Camera");
    head->transform()->SetPosition({0, 0, 4});
    rear->transform()->SetPosition({0, 0, -4});
    camera->transform()->SetPosition({0, 0, 6}); // 2 m from the head pivot, 10 m from the rear's
    FrontLens::pivot = head->transform();
    RearLensFlare::pivot = rear->transform();
    TheManager::currentHeadLensFlareStrenght = 0.5f;
    LensFlare* headFlare = Flare<FrontLens>(3);
    LensFlare* rearFlare = Flare<RearLensFlare>(3);
    auto update = [&] {
        headFlare->GetComponent<FrontLens>()->Update();
        rearFlare->GetComponent<RearLensFlare>()->Update();
    };

    TheManager::cameraPosition = camera->transform();
    update();
    EXPECT_FLOAT_EQ(headFlare->brightness, (3 - 4 / 70.0f) * 0.5f);
    EXPECT_FLOAT_EQ(rearFlare->brightness, 3 - 100 / 70.0f);

    camera->transform()->SetPosition({0, 0, -30}); // 26 m behind the rear pivot: out
    update();
    EXPECT_FLOAT_EQ(rearFlare->brightness, 0);

    TheManager::cameraPosition.reset(); // no camera: the flares keep their own brightness
    update();
    EXPECT_FLOAT_EQ(headFlare->brightness, 1.5f);
    EXPECT_FLOAT_EQ(rearFlare->brightness, 3);

    FrontLens::pivot.reset();
    RearLensFlare::pivot.reset();
    Scene::ResetAll();
}

} // namespace
} // namespace game::test
