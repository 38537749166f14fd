// Moving between the world's areas: from each area to each other, what is shown and hidden and the far
// clip it leaves, and the area each riding scene starts in.
#include "RideFixture.h"

#include "engine/render/Camera.h"

using namespace engine;
using game::TheManager;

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
