// The map's trigger volumes as the motorcycle rides into and out of them: every tag's effect, pickups and
// boosters counted once, trigger forces sized to the motorcycle, restart zones, shops and locked borders.
#include "RideFixture.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEvents.h"
#include "game/garage/MainGarageManager.h"
#include "game/session/InteractiveTrigger.h"
#include "game/session/LockedMapKeeper.h"
#include "game/session/RestartCarPositions.h"
#include "game/session/SpeedBooster.h"
#include "game/session/TriggerRecords.h"
#include "game/state/SavedKeys.h"
#include "game/vehicle/CarCollision.h"
#include "kits/vehicle/VehicleCamera.h"

#include <functional>

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

namespace {

// Triggers are tested here without relying on physics overlap. A test starts the ride, builds a
// tagged volume, calls Enter and Exit by hand on the motorcycle's contact component, and reads the
// effect from the ride's state, the camera rig or the saved keys. Enter, Exit, Body and Rig go
// through TheManager, so Ride() has to come before them. One test rides into a real border
// instead, to cover the path through the physics.
class Triggers : public RideFixture {
protected:
    // A trigger volume far from the ride whose collider the physics never sees: the test says when the
    // motorcycle enters and leaves it, through the motorcycle's own contact component.
    static GameObject* Volume(const std::string& tag, const std::string& name = "Volume") {
        GameObject* v = GameObject::Create(name);
        v->tag = tag;
        v->transform()->SetPosition(vec3(5000, 0, 5000));
        auto* box = v->AddComponent<BoxCollider>();
        box->isTrigger = true;
        // With the collider off, the simulation raises no enter or exit of its own, so the calls
        // made by a test are the only ones counted. Enter and Exit still find the disabled
        // component.
        box->SetEnabled(false);
        return v;
    }
    // Passing active = false gives a child that starts hidden, so a handler that shows it has a
    // visible effect to check.
    static GameObject* Child(GameObject* parent, const std::string& name, bool active = true) {
        GameObject* c = GameObject::Create(name);
        c->transform()->SetParent(parent->transform(), false);
        c->SetActive(active);
        return c;
    }
    // The collider is dereferenced unchecked, so the object must carry one. Calling this twice
    // stands for two of the motorcycle's colliders reaching the same volume.
    static void Enter(GameObject* v) {
        TheManager::carCollision->OnTriggerEnter(*v->GetComponent<Collider>());
    }
    static void Exit(GameObject* v) { TheManager::carCollision->OnTriggerExit(*v->GetComponent<Collider>()); }
    static Rigidbody* Body() { return TheManager::carObject->GetComponent<Rigidbody>(); }
    static kits::VehicleCamera* Rig() { return TheManager::vehicleCamera.get(); }
};

// Taken away at once (and destroyed at the end of the frame).
bool Gone(GameObject* g) {
    // Ask this before running frames: once the frame has ended the object is destroyed and a raw
    // pointer to it must not be read.
    return !g->activeSelf();
}

} // namespace

// The rows share one ride, so what a row changes is still there for the next. A row that alters
// the motorcycle itself, such as the one that disables the bike, has to put it back.
TEST_F(Triggers, EachTagReachesItsHandler) {
    MC* m = Ride();
    ASSERT_TRUE(m);
    struct Case {
        const char* tag;
        std::function<void(GameObject*)> build;
        std::function<void(GameObject*)> entered;
        std::function<void(GameObject*)> left; // null: leaving changes nothing to check
    };
    // These live outside the table because one lambda of a row stores them and another compares
    // against them later.
    float forwardBefore = 0;
    float fovMin = 0, fovMax = 0;
    const int32_t cash = 1000;
    const Case cases[] = {
        {"water", nullptr, [&](GameObject*) { EXPECT_TRUE(Shown(m->waterObj)); },
         [&](GameObject*) { EXPECT_FALSE(Shown(m->waterObj)); }},
        {"jumpx", [](GameObject* v) { v->AddComponent<game::EventProperties>()->requiredMeter = 42; },
         [&](GameObject* v) {
             // Comparing pointers shows that the record comes from this very volume and not from
             // another one with equal values.
             EXPECT_EQ(m->eventProperties.get(), v->GetComponent<game::EventProperties>());
             EXPECT_EQ(m->requiredMeter, 42);
         },
         nullptr},
        {"interactiveTrigger",
         [](GameObject* v) {
             auto* t = v->AddComponent<game::InteractiveTrigger>();
             // The two handlers are given by name as strings. A renamed handler would still
             // compile, and only the headlight checks of this row would notice.
             t->voidEnterName = "EnableHeadLights";
             t->voidExitName = "DisableHeadLights";
         },
         [&](GameObject*) { EXPECT_TRUE(m->headLightsOn); },
         [&](GameObject*) { EXPECT_FALSE(m->headLightsOn); }},
        {"destructibleProp",
         [](GameObject* v) {
             v->AddComponent<game::DestructibleProp>()->objectToInstantiate =
                 Resources::Load<Prefab>("Misc/BrokenCrate");
             // An uneven scale that differs from the default of 1 shows that the replacement takes
             // over the size of the prop it stands in for.
             v->transform()->localScale = vec3(2, 1, 2);
         },
         [&](GameObject* v) {
             ASSERT_TRUE(m->g);
             EXPECT_EQ(m->g->name, "BrokenCrate");
             EXPECT_EQ(m->g->transform()->localScale, vec3(2, 1, 2));
             EXPECT_TRUE(Gone(v));
         },
         nullptr},
        {"pointbox",
         [&](GameObject*) {
             bike()->SetEnabled(false); // the push alone moves it
             Body()->SetVelocity(vec3(0));
             forwardBefore = 0;
         },
         [&](GameObject* v) {
             ASSERT_TRUE(m->g);
             EXPECT_EQ(m->g->name, "Boxes");
             EXPECT_TRUE(Gone(v));
             Frames(3); // one physics step carries the push
             // The push is backwards, so the speed along forward turns negative and 0 minus it is
             // positive: 100000 * 0.02 / 1500 = 1.33 m/s, accepted from 0.98 to 1.68.
             const vec3 forward = TheManager::carObject->transform()->forward();
             // 100,000 N for one step moves a car of 1.5 t back by 1.33 m/s; the motorcycle as much.
             EXPECT_NEAR(forwardBefore - glm::dot(Body()->velocity(), forward), 100000 * 0.02f / 1500, 0.35f);
             // Later rows use the same motorcycle, so it gets its own behaviour back.
             bike()->SetEnabled(true);
         },
         nullptr},
        {"antibox", nullptr,
         [&](GameObject* v) {
             ASSERT_TRUE(m->g);
             EXPECT_TRUE(Gone(v));
         },
         nullptr},
        {"ShopTrigger", nullptr,
         [&](GameObject*) {
             EXPECT_TRUE(Shown(m->shopEnterParent));
             EXPECT_EQ(m->shopTitleLabel->text, "CAR SHOP");
             EXPECT_EQ(m->shopInfoLabel->text, "Enter to buy a new car.");
             EXPECT_EQ(m->shopEnterSceneName, "CarShop");
         },
         [&](GameObject*) { EXPECT_FALSE(Shown(m->shopEnterParent)); }},
        {"event", [](GameObject* v) { v->AddComponent<game::EventProperties>()->eventName = "Cargo"; },
         [&](GameObject* v) {
             EXPECT_EQ(m->eventProperties.get(), v->GetComponent<game::EventProperties>());
         },
         nullptr},
        {"speedCamera",
         [](GameObject* v) {
             v->AddComponent<game::EventProperties>();
             v->AddComponent<game::SpeedCameraKeeper>()->requiredSpeed = 120;
             Child(v, "Icon")->transform()->SetEulerAngles(vec3(0, 90, 0));
         },
         [&](GameObject* v) {
             EXPECT_EQ(m->requiredSpeed, 120);
             EXPECT_NEAR(EulerAngles(m->speedCameraRot).y, 90, 1e-3f);
             EXPECT_EQ(m->eventProperties.get(), v->GetComponent<game::EventProperties>());
         },
         nullptr},
        {"speedBoost",
         [&](GameObject*) {
             // Read before entering, because the checks below are relative: both limits must rise
             // by 7 inside the booster and return to these exact values after it.
             fovMin = Rig()->TPSMinimumFOV;
             fovMax = Rig()->TPSMaximumFOV;
         },
         [&](GameObject*) {
             ASSERT_TRUE(m->boosterObject);
             EXPECT_EQ(m->boosterObject->GetComponent<game::SpeedBooster>()->carRigidbody.get(), Body());
             EXPECT_EQ(Rig()->TPSMinimumFOV, fovMin + 7);
             EXPECT_EQ(Rig()->TPSMaximumFOV, fovMax + 7);
         },
         [&](GameObject*) {
             EXPECT_FALSE(m->boosterObject);
             EXPECT_EQ(Rig()->TPSMinimumFOV, fovMin);
             EXPECT_EQ(Rig()->TPSMaximumFOV, fovMax);
         }},
        {"tnt", nullptr,
         [&](GameObject* v) {
             EXPECT_TRUE(Gone(v));
             // The leading slash looks the effect up at the root of the scene. It must not hang
             // under the volume, which is about to be destroyed.
             EXPECT_TRUE(GameObject::Find("/TntEffect"));
         },
         nullptr},
        {"bigTnt", nullptr, [&](GameObject* v) { EXPECT_TRUE(Gone(v)); }, nullptr},
        {"cash", [&](GameObject*) { keys::Cash.Set(cash); },
         [&](GameObject* v) {
             // 1000 saved before the entry becomes 1200 after it.
             EXPECT_EQ(keys::Cash.Get(), cash + 200);
             EXPECT_TRUE(Gone(v));
         },
         nullptr},
        {"item",
         [](GameObject* v) {
             auto* item = v->AddComponent<game::ItemProperties>();
             item->itemType = "CollectibleMap";
             item->itemID = "7";
         },
         [&](GameObject* v) {
             // The key is built from the type and the ID together, so both fields set above have
             // to reach it.
             EXPECT_EQ(keys::ItemCollected("CollectibleMap", "7").Get(), 1);
             EXPECT_TRUE(Gone(v));
         },
         nullptr},
        {"diamond",
         [](GameObject* v) {
             keys::Diamond.Set(3);
             v->AddComponent<game::DiamondProperties>()->diamondID = "555";
         },
         [&](GameObject* v) {
             // Two things are saved for a diamond: the total, which goes from 3 to 4, and a mark
             // for its own ID.
             EXPECT_EQ(keys::Diamond.Get(), 4);
             EXPECT_EQ(keys::DiamondCollected("555").Get(), 1);
             EXPECT_TRUE(Gone(v));
         },
         nullptr},
        {"detailArea", [](GameObject* v) { Child(v, "Details", false); },
         [&](GameObject* v) { EXPECT_TRUE(v->transform()->GetChild(0)->gameObject()->activeSelf()); },
         [&](GameObject* v) { EXPECT_FALSE(v->transform()->GetChild(0)->gameObject()->activeSelf()); }},
        {"lockedMap", [](GameObject* v) { v->AddComponent<game::LockedMapKeeper>()->mapName = "PORT"; },
         [&](GameObject*) {
             EXPECT_TRUE(Shown(m->lockedMapInfoParent));
             EXPECT_EQ(m->lockedMapTitleLabel->text, "PORT");
             EXPECT_EQ(m->lockedMapInfoLabel->text, "  New maps are coming soon! Wait for the next update!");
         },
         [&](GameObject*) { EXPECT_FALSE(Shown(m->lockedMapInfoParent)); }},
    };
    // A row runs as build, enter, check, then exit and check where leaving matters. The trace
    // names the tag, since the checks sit in lambdas whose line alone does not tell which row was
    // running.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // The shop is recognised by the name of its volume, not only by its tag, so this row needs
        // "CarShop" to get the car shop's texts.
        GameObject* v = Volume(c.tag, std::string(c.tag) == "ShopTrigger" ? "CarShop" : "Volume");
        if (c.build) c.build(v);
        Enter(v);
        c.entered(v);
        // The order of the two conditions matters. The pointbox row runs frames in its check,
        // after which v is destroyed; its null left ends the test before Gone would read v.
        if (c.left && !Gone(v)) {
            Exit(v);
            c.left(v);
        }
        // Ends the frame so that volumes taken away by this row are really destroyed before the
        // next one is built.
        Frames(1);
    }
}

// Three entries and two exits must add up to one payment: cash starts at 0 and ends at 200, where
// a second payment would give 400.
TEST_F(Triggers, APickupIsCreditedOnceHoweverManyEntriesArrive) {
    Ride();
    keys::Cash.Set(0);
    GameObject* pickup = Volume("cash");
    // Both of the motorcycle's colliders reach it in one step, and it is left and entered again before
    // the end of the frame takes it away.
    Enter(pickup);
    // The pickup still exists here, only inactive, so the handler itself has to refuse the repeat.
    Enter(pickup);
    Exit(pickup);
    Exit(pickup);
    Enter(pickup);
    Frames(2);
    EXPECT_EQ(keys::Cash.Get(), 200);
}

// The boost lasts as long as the motorcycle is inside at least one pad. A is entered and left
// twice, B is entered once, so leaving A must not end the boost and the first exit from B must.
TEST_F(Triggers, OverlappingBoostersAreOneBoost) {
    MC* m = Ride();
    const float fovMin = Rig()->TPSMinimumFOV, fovMax = Rig()->TPSMaximumFOV;
    GameObject* a = Volume("speedBoost", "A");
    GameObject* b = Volume("speedBoost", "B");
    Enter(a);
    Enter(a); // the second collider
    // Kept to compare identity: if entering B replaced the booster, the pointer would differ even
    // though the field of view looked right.
    GameObject* booster = m->boosterObject.get();
    Enter(b);
    EXPECT_EQ(m->boosterObject.get(), booster);
    // The widening is applied once for the two pads: 7, not 14.
    EXPECT_EQ(Rig()->TPSMaximumFOV, fovMax + 7);
    Exit(a);
    Exit(a);
    EXPECT_TRUE(m->boosterObject) << "still inside B";
    Exit(b);
    // If exits were merely subtracted, this one would push a count below zero or take the 7 off
    // the field of view a second time.
    Exit(b); // a stray exit changes nothing
    Frames(1);
    EXPECT_FALSE(m->boosterObject);
    EXPECT_EQ(Rig()->TPSMinimumFOV, fovMin);
    EXPECT_EQ(Rig()->TPSMaximumFOV, fovMax);
    // An extra booster that nothing refers to any more would still be found in the scene by its
    // name.
    EXPECT_FALSE(GameObject::Find("/SpeedBooster")) << "one booster, and it is gone";
}

TEST_F(Triggers, BoosterPushesAsItWouldACar) {
    Ride();
    // Without its own driving and braking forces the change of speed comes from the booster.
    bike()->SetEnabled(false);
    Body()->SetVelocity(vec3(0));
    GameObject* pad = Volume("speedBoost");
    Enter(pad);
    const vec3 forward = TheManager::carObject->transform()->forward();
    Seconds(0.2); // ten steps of 50,000 N: a car of 1.5 t gains 6.7 m/s, and so does the motorcycle
    // 10 * 50000 * 0.02 / 1500 = 6.67 m/s, accepted from 5.67 to 7.67. The tolerance leaves room
    // for drag and contact with the ground.
    EXPECT_NEAR(glm::dot(Body()->velocity(), forward), 10 * 50000 * 0.02f / 1500, 1.0f);
}

// A restart is followed from the entry to the landing: choosing the position, placing the
// motorcycle 3 m above it at rest, leaving the odometer alone, and clearing restartingCar once it
// has landed.
TEST_F(Triggers, RestartZonePutsTheRiderAboveTheNearestPositionAtRest) {
    MC* m = Ride();
    GameObject* car = TheManager::carObject.get();
    const vec3 at = car->transform()->position();
    GameObject* zone = Volume("restartZone");
    auto* positions = zone->AddComponent<game::RestartCarPositions>();
    // 40 m away, 50 m and 40 m (a tie: the first listed wins), then one far off.
    const vec3 spots[] = {at + vec3(40, 0, 0), at + vec3(0, 0, 50), at + vec3(-40, 0, 0),
                          at + vec3(300, 0, 0)};
    // The spots are set in world space around the motorcycle, although their parent stands far
    // away. The choice has to be measured from the motorcycle, not from the zone.
    for (const vec3& p : spots) {
        GameObject* s = Child(zone, "Spot");
        s->transform()->SetPosition(p);
        positions->restartPositions.push_back(s->transform());
    }
    EXPECT_EQ(positions->Nearest(at), positions->restartPositions[0].get());
    // From 1 m further towards negative x the first spot is 41 m away and the third 39 m, so the
    // tie is broken and the third wins.
    EXPECT_EQ(positions->Nearest(at + vec3(-1, 0, 0)), positions->restartPositions[2].get());
    // Brings the odometer up to date first, so that the difference taken later covers the restart
    // and not distance ridden before it.
    m->UpdateDriveKM();
    const float ridden = m->driveKM;
    Enter(zone);
    EXPECT_TRUE(m->restartingCar);
    EXPECT_TRUE(TheManager::carCollision->touched);
    Exit(zone);
    Enter(zone); // while the restart runs, the zone is passed by
    bool placed = false;
    // The placement comes some frames after the entry, so it is polled for. Stopping at the first
    // frame that matches x and z catches the height before the motorcycle has dropped noticeably.
    for (int i = 0; i < 120 && !placed; ++i) {
        Frames(1);
        const vec3 p = car->transform()->position();
        if (std::abs(p.x - spots[0].x) < 0.1f && std::abs(p.z - spots[0].z) < 0.1f) {
            placed = true;
            EXPECT_NEAR(p.y, spots[0].y + 3, 0.05f);
            EXPECT_LT(glm::length(Body()->velocity()), 0.5f);
        }
    }
    ASSERT_TRUE(placed);
    m->UpdateDriveKM();
    // The move is 40 m, or 0.04 km, and would break the limit of 0.005 km if it were counted.
    EXPECT_LT(m->driveKM - ridden, 0.005f) << "the odometer does not count the move";
    // The restart stays active during the fall, so the wait is bounded at 300 frames and ends as
    // soon as the flag clears.
    for (int i = 0; i < 300 && m->restartingCar; ++i)
        Frames(1);
    EXPECT_FALSE(m->restartingCar) << "landing on both wheels ends the restart";
}

// A volume whose data is missing must leave a message and no other trace: no restart, no challenge
// record and no jump in position. The first two rows differ in that one has no component and the
// other has one with an empty list.
TEST_F(Triggers, TriggersWithoutTheirRecordsAreLoggedAndPassedBy) {
    MC* m = Ride();
    const vec3 at = TheManager::carObject->transform()->position();
    struct Case {
        const char* tag;
        std::function<void(GameObject*)> build;
        const char* logged;
    } cases[] = {
        {"restartZone", nullptr, "has no restart positions"},
        {"restartZone", [](GameObject* v) { v->AddComponent<game::RestartCarPositions>(); },
         "has no restart positions"},
        {"jumpx", nullptr, "has no challenge record"},
        {"event", nullptr, "has no challenge record"},
        {"speedCamera", nullptr, "has no challenge record"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // A capture for each row keeps a message from an earlier row from satisfying this one.
        LogCapture log;
        GameObject* v = Volume(c.tag);
        if (c.build) c.build(v);
        Enter(v);
        // A restart that was wrongly begun gets time to act before the position is compared.
        Frames(2);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_FALSE(m->restartingCar);
        EXPECT_FALSE(m->eventProperties);
        EXPECT_NEAR(glm::length(TheManager::carObject->transform()->position() - at), 0, 0.5f);
    }
}

// Going through a shop must save the ride before the scene changes, and the garage must then open
// on the menu that fits the shop. One pass uses the mouse and the other the keyboard.
TEST_F(Triggers, ShopButtonSavesTheRideAndOpensTheGarageOnTheShopsMenu) {
    struct Case {
        const char* shop;
        bool byKey; // Enter instead of a click
        const char* title;
    } cases[] = {{"TuningShop", false, "TUNING SHOP"}, {"CarShop", true, "CAR SHOP"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shop);
        // Set again on each pass, because the pass before saved its own totals and left the ride
        // for the garage.
        keys::Cash.Set(1000);
        keys::DriveKM.Set(2.0f);
        MC* m = Ride();
        m->driveKM = 0.5f;
        m->totalCollectedCash = 300;
        GameObject* entrance = Volume("ShopTrigger", c.shop);
        Enter(entrance);
        EXPECT_EQ(m->shopTitleLabel->text, c.title);
        if (c.byKey)
            Tap(Key::Enter);
        else
            EXPECT_EQ(UIEvents::Click(GameObject::Find(
                          "/RideSession/UI Root/GamePlay/ShopEnter/Panel/Pivot/EnterButton")),
                      "");
        Frames(30);
        // The ride's earnings are added to the saved cash, 1000 + 300, and its distance to the
        // saved distance, 2.0 + 0.5. Both are checked before the wait for the garage.
        EXPECT_EQ(keys::Cash.Get(), 1300);
        EXPECT_NEAR(keys::DriveKM.Get(), 2.5f, 1e-3f);
        // The scene changes after a delay, so this waits up to 600 frames; the assertion after it
        // reports a change that did not come.
        for (int i = 0; i < 600 && SceneManager::activeSceneName() != "MainGarage"; ++i)
            Frames(1);
        ASSERT_EQ(SceneManager::activeSceneName(), "MainGarage");
        // Gives the garage's objects a few frames to start and choose their menu.
        Frames(3);
        auto* garage = game::MainGarageManager::Instance.get();
        ASSERT_TRUE(garage);
        if (std::string(c.shop) == "TuningShop") {
            EXPECT_EQ(garage->currentMenu, "Upgrade");
            EXPECT_TRUE(Shown(garage->upgradeParent));
        } else {
            EXPECT_EQ(garage->currentMenu, "Garage");
            EXPECT_TRUE(Shown(garage->carsMenuParent));
        }
    }
}

TEST_F(Triggers, RidingIntoTheCitysBorderShowsItsNoticeAndTheBarrierHolds) {
    MC* m = Ride();
    GameObject* notice = GameObject::Find("/LockedBorders/Border BUY A CAR/BUY A CAR");
    ASSERT_TRUE(notice);
    Transform* t = TheManager::carObject->transform();
    const vec3 at = notice->transform()->position();
    // Turns the motorcycle the way the notice faces, which is the direction it is ridden in below.
    t->SetEulerAngles(notice->transform()->eulerAngles());
    t->SetPosition(vec3(at.x, 0.4f, at.z));
    // No Enter call here: the overlap has to be found by the physics, with the border's own
    // collider.
    Frames(30);
    EXPECT_TRUE(Shown(m->lockedMapInfoParent));
    EXPECT_EQ(m->lockedMapTitleLabel->text, "BUY A CAR");
    EXPECT_GT(t->position().y, -0.5f) << "the notice stands on the ground";
    // Ridden on at 15 m/s, the motorcycle meets the barrier before the ground ends.
    Body()->SetVelocity(notice->transform()->forward() * 15.0f);
    // Unhindered, 1.5 s at 15 m/s would cover 22.5 m. Staying under 4 m past the notice therefore
    // means the barrier stopped it.
    Seconds(1.5);
    EXPECT_GT(t->position().y, -0.5f);
    EXPECT_LT(glm::dot(t->position() - at, notice->transform()->forward()), 4.0f);
}

// Checks the world's own objects instead of volumes built by the test, so a border or shop that
// lost its tag or texts in the scene is noticed.
TEST_F(Triggers, TheWorldsBordersAndShopsCarryWhatTheirHandlersRead) {
    MC* m = Ride();
    for (const char* border : {"PORT", "COUNTRYSIDE", "BUY A CAR"}) {
        SCOPED_TRACE(border);
        GameObject* b = GameObject::Find(std::string("/LockedBorders/Border ") + border + "/" + border);
        ASSERT_TRUE(b);
        Enter(b);
        EXPECT_TRUE(Shown(m->lockedMapInfoParent));
        EXPECT_EQ(m->lockedMapTitleLabel->text, border);
        // Searching backwards from position 0 can match only at the start, so this reads as
        // "begins with two spaces".
        EXPECT_EQ(m->lockedMapInfoLabel->text.rfind("  ", 0), 0u);
        Exit(b);
        // Behind the notice a solid barrier: no trigger, a collider the motorcycle cannot pass.
        auto* barrier = GameObject::Find(std::string("/LockedBorders/Border ") + border + "/Barrier");
        ASSERT_TRUE(barrier);
        EXPECT_FALSE(barrier->GetComponent<BoxCollider>()->isTrigger);
    }
    // Leaving a border hides the panel but keeps its text, so this reads the last border of the
    // list. "BUY A CAR" has to stay last.
    EXPECT_NE(m->lockedMapInfoLabel->text.find("CAR SHOP"), std::string::npos);
    for (const char* shop : {"/City/Shops/TuningShop", "/City/Shops/CarShop"}) {
        GameObject* s = GameObject::Find(shop);
        ASSERT_TRUE(s) << shop;
        EXPECT_EQ(s->tag, "ShopTrigger");
    }
}
