// Moving between the world's areas: what each move shows and hides, and the far clip it leaves.
#include "RideFixture.h"

#include "engine/render/Camera.h"

using namespace engine;
using game::TheManager;

namespace {

struct Move {
    const char* to;
    bool city, port, airport, offroad;
    bool portCity, cityAirport, cityOffroad, airportOffroad;
    float farFactor;
};

} // namespace

TEST_F(RideFixture, EachAreaShowsItselfAndTheRoadsOutOfIt) {
    const Move moves[] = {
        {"Port", false, true, false, false, true, false, false, false, 1},
        {"Airport", false, false, true, false, false, true, false, true, 3},
        {"Offroad", false, false, false, true, false, false, true, true, 2.2f},
        {"City", true, false, false, false, true, true, true, false, 1},
    };
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    auto* w = m->gpm.get();
    auto check = [&](const Move& mv, const std::string& at) {
        EXPECT_EQ(Shown(w->cityParent), mv.city) << at;
        EXPECT_EQ(Shown(w->portParent), mv.port) << at;
        EXPECT_EQ(Shown(w->airportParent), mv.airport) << at;
        EXPECT_EQ(Shown(w->offroadParent), mv.offroad) << at;
        EXPECT_EQ(Shown(w->cityDetailsParent), mv.city) << at;
        EXPECT_EQ(Shown(w->portCityConnection), mv.portCity) << at;
        EXPECT_EQ(Shown(w->cityAirportConnection), mv.cityAirport) << at;
        EXPECT_EQ(Shown(w->cityOffroadConnection), mv.cityOffroad) << at;
        EXPECT_EQ(Shown(w->airportOffroadConnection), mv.airportOffroad) << at;
        EXPECT_NEAR(TheManager::mainGamePlayCam->farClipPlane, m->defaultCameraFar * mv.farFactor, 1e-3f)
            << at;
    };
    // Out of the city into each area, and back.
    for (const Move& mv : moves) {
        if (std::string(mv.to) == "City") continue;
        m->CheckCurrentArea(mv.to);
        check(mv, std::string("city to ") + mv.to);
        m->CheckCurrentArea("City");
        check(moves[3], std::string(mv.to) + " to city");
    }
    // A name that is no area changes nothing.
    m->CheckCurrentArea("Harbour");
    EXPECT_TRUE(Shown(w->cityParent));
}
