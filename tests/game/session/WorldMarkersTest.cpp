// The world's markers on the open world: the challenge icons' level labels, the speed-camera and jump-X
// icon texts, the free-money icon's two faces, the near-camera rule at its boundary and the arrow.
#include "game/session/WorldMarkers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "game/state/SavedKeys.h"
#include "tests/game/session/RideFixture.h"

#include <gtest/gtest.h>

namespace {

using game::EventIconSpawner;
using game::GameEventType;
namespace keys = game::keys;

// Icons are read back from the scene the ride has loaded, or from spawners a test adds itself.
// Labels are reached partly by name and partly by child index, so the order of children in the
// icon prefabs is part of what these tests depend on.
class WorldMarkers : public RideFixture {
protected:
    // Gives null when the starter, its spawner or the icon is missing, so callers assert on the
    // result before using it.
    static engine::GameObject* IconOf(const std::string& starter) {
        auto* g = engine::Scene::Current().FindByPath("/EventsParent/" + starter + "/Starter/Trigger", true);
        auto* s = g ? g->GetComponent<EventIconSpawner>() : nullptr;
        return s ? s->icon.get() : nullptr;
    }
    // The label on the icon's child "Body" and its child of that name.
    static std::string LabelText(engine::GameObject* icon, const std::string& name) {
        // Takes the first child whatever it is called, and stays null for a missing or childless
        // icon, which skips the loop below.
        engine::Transform* body =
            icon && icon->transform()->childCount() ? icon->transform()->GetChild(0) : nullptr;
        for (int i = 0; body && i < body->childCount(); ++i)
            if (body->GetChild(i)->gameObject()->name == name)
                if (auto* l = body->GetChild(i)->gameObject()->GetComponent<engine::Label>()) return l->text;
        // A visible marker tells a missing label apart from one whose text is empty.
        return "<none>";
    }
};

TEST_F(WorldMarkers, IconsShowTheLevelToRideAndWhatACameraOrARampAsks) {
    // Saved before the ride starts, so that the value is there when the icons are built.
    // TimeTrial0 gets no level here and serves as the contrast.
    keys::ChallengeLevel(GameEventType::TimeTrial, "1").Set(1);
    Ride();
    engine::GameObject* tt0 = IconOf("TimeTrial0");
    ASSERT_NE(tt0, nullptr);
    EXPECT_EQ(tt0->transform()
                  ->GetChild(0)
                  ->GetChild(0)
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<engine::Label>()
                  ->text,
              "1");
    engine::GameObject* tt1 = IconOf("TimeTrial1");
    ASSERT_NE(tt1, nullptr);
    // Saved levels count from 0 and the badge from 1: level 1 is shown as "2", and the untouched
    // TimeTrial0 as "1".
    EXPECT_EQ(tt1->transform()
                  ->GetChild(0)
                  ->GetChild(0)
                  ->GetChild(0)
                  ->gameObject()
                  ->GetComponent<engine::Label>()
                  ->text,
              "2");
    engine::GameObject* cam = IconOf("SpeedCamera7");
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(LabelText(cam, "Name"), "SPEED CAMERA");
    EXPECT_EQ(LabelText(cam, "Purpose"), "140 KPH");
    EXPECT_EQ(LabelText(cam, "Cash"), "500");
    engine::GameObject* jump = IconOf("JumpX4");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(LabelText(jump, "Name"), "JUMP-X");
    EXPECT_EQ(LabelText(jump, "Purpose"), "22.5M");
}

// Number "0" must show the cash face and number "1" the gold one, in the label as well as in the
// picture.
TEST_F(WorldMarkers, FreeMoneyShowsCashOrGold) {
    Ride();
    for (const char* number : {"0", "1"}) {
        engine::GameObject* pickup = engine::Scene::Current().Create("Pickup");
        // The record is filled in before InstantiateIcon is called, because the icon's face
        // depends on its type and number.
        auto* rec = pickup->AddComponent<game::EventProperties>();
        rec->eventType = GameEventType::FreeMoney;
        rec->eventNo = number;
        auto* spawner = pickup->AddComponent<EventIconSpawner>();
        spawner->iconNameToSpawn = "FreeMoney";
        spawner->InstantiateIcon();
        engine::GameObject* icon = spawner->icon.get();
        ASSERT_NE(icon, nullptr);
        const bool gold = std::string(number) == "1";
        EXPECT_EQ(icon->transform()
                      ->GetChild(0)
                      ->GetChild(0)
                      ->GetChild(0)
                      ->gameObject()
                      ->GetComponent<engine::Label>()
                      ->text,
                  gold ? "GOLD" : "CASH");
        // The two pictures are children 3 and 4 of the icon, and exactly one may be active.
        // Checking both catches an icon that shows the two on top of each other.
        EXPECT_EQ(icon->transform()->GetChild(3)->gameObject()->activeSelf(), !gold);
        EXPECT_EQ(icon->transform()->GetChild(4)->gameObject()->activeSelf(), gold);
    }
}

TEST_F(WorldMarkers, NearCameraObjectsShowWithinTheirDistanceAndTheArrowPoints) {
    Ride();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    engine::GameObject* holder = engine::Scene::Current().Create("Near");
    engine::GameObject* shown = engine::Scene::Current().Create("Shown");
    auto* near = holder->AddComponent<game::DistanceDisableObject>();
    near->distance = 50;
    near->objectToDisable = shown;
    // No frame runs between here and the end of the loop, so the camera stays put and the
    // distances are exact.
    const engine::vec3 eye = cam->transform()->position();
    // At exactly 50 the object is hidden and at 49.9 it is shown, so the limit itself counts as
    // outside. Starting with 50 also makes the object change both ways, since it begins active.
    for (float d : {50.0f, 49.9f}) {
        holder->transform()->SetPosition(eye + engine::vec3(d, 0, 0));
        near->Update();
        EXPECT_EQ(shown->activeSelf(), d < 50) << d;
    }
    engine::GameObject* target = engine::Scene::Current().Create("Target");
    target->transform()->SetPosition(engine::vec3(500, 2, -40));
    mc()->InstantiateNavArrow(target->transform(), game::TheManager::carObject->transform());
    ASSERT_TRUE(mc()->navArrow);
    // The arrow takes its place and direction in a frame update, so one has to pass before it is
    // measured.
    Frames(1);
    const engine::vec3 bike = game::TheManager::carObject->transform()->position();
    EXPECT_NEAR(glm::length(mc()->navArrow->transform()->position() - (bike + engine::vec3(0, 2, 0))), 0,
                0.05f);
    // The arrow's own forward axis is +Z; turning it by the rotation gives the direction in the
    // world. An x above 0.99 allows about 8 degrees off due east.
    const engine::vec3 forward = mc()->navArrow->transform()->rotation() * engine::vec3(0, 0, 1);
    EXPECT_GT(forward.x, 0.99f) << "points at the target, due east";
}

// Every kind of starter shows the level to ride on its badge and its kind's name under it; each shop its
// name.
TEST_F(WorldMarkers, EachKindOfIconSaysWhatItIs) {
    struct Case {
        const char* starter;
        GameEventType kind;
        const char* name;
    } cases[] = {{"TimeTrial2", GameEventType::TimeTrial, "TIME TRIAL"},
                 {"Parkour1", GameEventType::Parkour, "PARKOUR"},
                 {"StreetShow0", GameEventType::StreetShow, "SMASH-X"},
                 {"DriftExtreme3", GameEventType::DriftExtreme, "DRIFT-X"}};
    for (const auto& c : cases) {
        // The challenge number is the last character of the starter's name, "2" for "TimeTrial2".
        // This works for single digits only: a name ending in 10 would give "0".
        const std::string n(1, c.starter[std::string(c.starter).size() - 1]);
        // With level 2 saved, the badges below must read "3". The levels are stored in a loop of
        // their own because one ride serves the four kinds.
        keys::ChallengeLevel(c.kind, n).Set(2);
    }
    Ride();
    for (const auto& c : cases) {
        engine::GameObject* icon = IconOf(c.starter);
        ASSERT_NE(icon, nullptr) << c.starter;
        engine::Transform* body = icon->transform()->GetChild(0);
        // The first child of the body holds the badge with the level, the second the name. Both
        // labels sit one step deeper.
        EXPECT_EQ(body->GetChild(0)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text, "3")
            << c.starter;
        EXPECT_EQ(body->GetChild(1)->GetChild(0)->gameObject()->GetComponent<engine::Label>()->text, c.name);
    }
    for (auto [shop, name] : {std::pair{"TuningShop", "TUNING"}, std::pair{"CarShop", "CARS"}}) {
        auto* g = engine::Scene::Current().FindByPath(std::string("/City/Shops/") + shop, true);
        ASSERT_NE(g, nullptr) << shop;
        auto* spawner = g->GetComponent<game::ShopIconSpawner>();
        ASSERT_TRUE(spawner && spawner->icon) << shop;
        EXPECT_EQ(LabelText(spawner->icon.get(), "Text"), name);
    }
}

// Two icons on one line of sight: the nearer reads, the farther is hidden until they part on screen.
TEST_F(WorldMarkers, AFartherIconBehindANearerOneIsHidden) {
    Ride();
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // Both icons use the same prefab, so distance is the only thing that can decide which of them
    // is hidden.
    auto spawn = [](const char* name) {
        engine::GameObject* g = engine::Scene::Current().Create(name);
        auto* s = g->AddComponent<game::ShopIconSpawner>();
        s->iconNameToSpawn = "TuningShopIcon";
        s->InstantiateIcon();
        return s;
    };
    game::ShopIconSpawner* nearer = spawn("Near");
    game::ShopIconSpawner* farther = spawn("Far");
    ASSERT_TRUE(nearer->icon && farther->icon);
    // Visibility is read from the widget's alpha, because a hidden icon is made transparent and
    // its object is not necessarily inactive.
    auto shown = [](game::ShopIconSpawner* s) { return s->icon->GetComponent<engine::Widget>()->alpha > 0; };
    engine::Transform* eye = cam->transform();
    const engine::vec3 ahead = eye->rotation() * engine::vec3(0, 0, 1);
    const engine::vec3 side = eye->rotation() * engine::vec3(1, 0, 0);
    // The icons stand 7 m over their places: the places sit that far below the line of sight.
    const engine::vec3 down(0, -7, 0);
    // Both places lie on the ray through the middle of the view, at 40 m and 120 m, so the icons
    // cover the same spot on the screen.
    nearer->transform()->SetPosition(eye->position() + ahead * 40.0f + down);
    farther->transform()->SetPosition(eye->position() + ahead * 120.0f + down);
    // Gives the icons time to follow their moved places and to be compared with each other.
    Frames(2);
    EXPECT_TRUE(shown(nearer));
    EXPECT_FALSE(shown(farther)) << "behind the nearer icon";
    // 60 m sideways at 120 m ahead is about 27 degrees off the line of sight, enough to part the
    // icons while the nearer one stays where it was.
    farther->transform()->SetPosition(eye->position() + ahead * 120.0f + side * 60.0f + down);
    Frames(2);
    EXPECT_TRUE(shown(nearer));
    EXPECT_TRUE(shown(farther)) << "apart on screen";
}

// What is missing is said in the log, and the rest goes on: an info volume without a camera's record,
// a ride without the info panel, a near-camera object or the icons without a main camera.
TEST_F(WorldMarkers, AMissingRecordPanelOrCameraIsLoggedAndSkipped) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    {
        // Each capture has its own scope, so a message from one step cannot satisfy the check of
        // another.
        engine::LogCapture log;
        m->EventInfo(engine::Scene::Current().Create("Bare"));
        EXPECT_TRUE(log.Contains("carries no record"));
    }
    {
        auto* holder = engine::Scene::Current().FindByPath("/EventsParent/SpeedCamera2/Starter", true);
        ASSERT_NE(holder, nullptr);
        // The panel is kept in a reference and put back after the check, since the ride goes on
        // using it.
        engine::Ref<engine::GameObject> panel = m->challengePanels->cameraInfoParent;
        m->challengePanels->cameraInfoParent = nullptr;
        engine::LogCapture log;
        m->EventInfo(holder);
        EXPECT_TRUE(log.Contains("no info panel"));
        m->challengePanels->cameraInfoParent = panel;
    }
    engine::GameObject* holder = engine::Scene::Current().Create("Near");
    engine::GameObject* shown = engine::Scene::Current().Create("Shown");
    auto* near = holder->AddComponent<game::DistanceDisableObject>();
    near->objectToDisable = shown;
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    // With this camera disabled no main camera is found. The pointer was fetched beforehand, as it
    // is needed to switch the camera on again.
    cam->SetEnabled(false);
    engine::LogCapture log;
    Frames(2);
    // Without a camera there is no distance to judge by, so the object keeps its state and is not
    // hidden.
    EXPECT_TRUE(shown->activeSelf()) << "left as it is";
    EXPECT_TRUE(log.Contains("near-camera object \"Near\": no main camera"));
    EXPECT_TRUE(log.Contains("no main camera; the world's icons are hidden"));
    cam->SetEnabled(true);
    Frames(1);
}

// The check takes only a point and the screen size, so it needs no ride. On a 1280 by 720 screen y
// grows upwards, which puts 680 in the top bar. The side margins are bracketed: x = 20 and 1270
// are refused, 90 and 1190 accepted.
TEST(WorldAnchorArea, IconsKeepClearOfTheScreensEdgesTheTopBarAndTheControls) {
    struct Case {
        float x, y;
        bool shown;
    } cases[] = {{640, 360, true},
                 {100, 680, false} /* the wallet */,
                 {1200, 680, false} /* the buttons */,
                 {640, 150, false} /* the speedometer */,
                 {20, 360, false},
                 {1270, 360, false},
                 {90, 400, true},
                 {1190, 600, true}};
    for (const auto& c : cases)
        EXPECT_EQ(game::WorldAnchor::InIconArea(engine::vec2(c.x, c.y), engine::vec2(1280, 720)), c.shown)
            << c.x << ", " << c.y;
}

} // namespace
