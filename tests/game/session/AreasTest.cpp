// Moving between the world's areas: from each area to each other, what is shown and hidden and the far
// clip it leaves, and the area each riding scene starts in.
#include "RideFixture.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/session/ChallengeRecords.h"
#include "game/state/SavedKeys.h"

using namespace engine;
using game::EventProperties;
using game::TheManager;
namespace keys = game::keys;

namespace {

// What the rider finds in an area, however they came: the area alone, the roads out of it, its far clip.
struct Arrival {
    const char* area;
    bool city, port, airport, offroad;
    bool portCity, cityAirport, cityOffroad, airportOffroad;
    float farFactor;
};
const Arrival kArrivals[] = {
    {"City", true, false, false, false, true, true, true, false, 1},
    {"Port", false, true, false, false, true, false, false, false, 1},
    {"Airport", false, false, true, false, false, true, false, true, 3},
    {"Offroad", false, false, false, true, false, false, true, true, 2.2f},
};

class Areas : public RideFixture {
protected:
    static const engine::Ref<GameObject>& AreaParent(const std::string& area) {
        auto* w = mc()->gpm.get();
        return area == "City"      ? w->cityParent
               : area == "Port"    ? w->portParent
               : area == "Airport" ? w->airportParent
                                   : w->offroadParent;
    }
    void Check(const Arrival& a, const std::string& at) {
        auto* w = mc()->gpm.get();
        EXPECT_EQ(Shown(w->cityParent), a.city) << at;
        EXPECT_EQ(Shown(w->portParent), a.port) << at;
        EXPECT_EQ(Shown(w->airportParent), a.airport) << at;
        EXPECT_EQ(Shown(w->offroadParent), a.offroad) << at;
        EXPECT_EQ(Shown(w->cityDetailsParent), a.city) << at;
        EXPECT_EQ(Shown(w->portCityConnection), a.portCity) << at;
        EXPECT_EQ(Shown(w->cityAirportConnection), a.cityAirport) << at;
        EXPECT_EQ(Shown(w->cityOffroadConnection), a.cityOffroad) << at;
        EXPECT_EQ(Shown(w->airportOffroadConnection), a.airportOffroad) << at;
        EXPECT_NEAR(TheManager::mainGamePlayCam->farClipPlane, mc()->defaultCameraFar * a.farFactor, 1e-3f)
            << at;
    }
};

} // namespace

TEST_F(Areas, FromEachAreaToEachOther) {
    // A challenge's start may put the rider in any area from any other: two outer areas apart included
    // (that left the far clip of the area before, three times too far in the Port after the Airport).
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    for (const Arrival& from : kArrivals)
        for (const Arrival& to : kArrivals) {
            if (&from == &to) continue;
            m->CheckCurrentArea(from.area);
            m->CheckCurrentArea(to.area);
            Check(to, std::string(from.area) + " to " + to.area);
        }
    // A name that is no area changes nothing.
    m->CheckCurrentArea("Harbour");
    Check(kArrivals[2], "after an unknown name"); // the last move went to the Airport
}

TEST_F(Areas, EachRidingSceneStartsInItsArea) {
    // The world as built shows every area; the start leaves the start point's own.
    const std::pair<const char*, int> scenes[] = {
        {"Freeroam", 0}, {"HarbourDusk", 1}, {"AirfieldNoon", 2}, {"BackcountryNight", 3}};
    for (auto [scene, arrival] : scenes) {
        LoadScene(scene);
        Frames(2);
        ASSERT_TRUE(mc() && mc()->gpm) << scene;
        Check(kArrivals[arrival], scene);
    }
}

// A restart or a challenge's start may set the rider down in an area the session hides: the rider must
// come to rest on that area's ground, and the area must be shown, not fall through where it would be.
TEST_F(Areas, ASetDownInAHiddenAreaLandsOnItsGround) {
    struct Case {
        const char* what;
        const char* area;
        const char* place; // a restart position, or a challenge's starter
        bool challenge;
    } cases[] = {
        {"the quarry's restart", "Offroad", "/Offroad/QuarryRestartZone/Restart0", false},
        {"the sea's restart", "Port", "/Port/Sea/RestartZone/Restart0", false},
        {"a time trial on the airfield", "Airport", "/EventsParent/TimeTrial6", true},
    };
    for (const Case& c : cases) {
        keys::Cash.Set(100000); // enough for any stake
        MC* m = Ride();
        ASSERT_NE(m, nullptr);
        ASSERT_FALSE(Shown(AreaParent(c.area))) << c.what;
        GameObject* place = Scene::Current().FindByPath(c.place, true);
        ASSERT_TRUE(place) << c.what;
        const vec3 target = place->transform()->position();
        if (c.challenge) {
            GameObject* trigger =
                Scene::Current().FindByPath(std::string(c.place) + "/Starter/Trigger", true);
            ASSERT_TRUE(trigger) << c.what;
            m->eventProperties = trigger->GetComponent<EventProperties>();
            ASSERT_TRUE(m->eventProperties) << c.what;
            m->ActivateEventTriggerParent();
            m->ActivateAcceptBetParent();
            m->StartEvent();
        } else {
            m->RestartZone(place->transform());
        }
        Seconds(4);
        const vec3 p = bike()->transform()->position();
        EXPECT_TRUE(Shown(AreaParent(c.area))) << c.what;
        EXPECT_NEAR(p.x, target.x, 6) << c.what;
        EXPECT_NEAR(p.z, target.z, 6) << c.what;
        EXPECT_NEAR(p.y, target.y, 2.5) << c.what << ": at " << p.y << " for " << target.y;
    }
}
