// Day and night by the ride's hour: the buildings' atlas and shader, the street lamps' night lights
// (the objects tagged "no") and the swap when the hour crosses dusk or dawn during the ride.
#include "RideFixture.h"

#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "kits/sky/SkyController.h"

using namespace engine;
using game::TheManager;

namespace {

class Lights : public RideFixture {
protected:
    void ExpectNight(bool night, const std::string& at) {
        auto* w = mc()->gpm.get();
        ASSERT_TRUE(w && w->mainBuildingMaterial) << at;
        EXPECT_EQ(w->nightTime, night) << at;
        const Material& m = *w->mainBuildingMaterial;
        EXPECT_EQ(m.shader, night ? "Legacy Shaders/Self-Illumin/Diffuse" : "Mobile/DiffuseCustom") << at;
        EXPECT_EQ(m.mainTexture, Resources::Load<Texture>(night ? "Misc/MainBuildingAtlasNight"
                                                                : "Misc/MainBuildingAtlasDay"))
            << at;
        ASSERT_FALSE(w->nightObjects.empty()) << at;
        for (auto& g : w->nightObjects)
            EXPECT_EQ(Shown(g), night) << at << " " << g->name;
    }
};

} // namespace

TEST_F(Lights, TheRidesHourChoosesDayOrNight) {
    struct Case {
        const char* scene;
        float garageHour; // the hour the last ride left off, once a garage has run; < 0: none
        bool night;
    };
    const Case cases[] = {
        {"Freeroam", -1, false},        // built at two in the afternoon
        {"BackcountryNight", -1, true}, // at half past ten at night
        {"Freeroam", 23, true},         // the garage carries the last ride's hour
        {"BackcountryNight", 9, false},
    };
    for (const Case& c : cases) {
        TheManager::mainGarageOpenedCount = c.garageHour < 0 ? 0 : 1;
        TheManager::theGameHour = c.garageHour;
        LoadScene(c.scene);
        Frames(2);
        ExpectNight(c.night, std::string(c.scene) + " " + std::to_string(c.garageHour));
    }
}

TEST_F(Lights, DuskAndDawnSwapDuringTheRide) {
    MC* m = Ride();
    ASSERT_TRUE(m && m->gpm && m->gpm->sky);
    ExpectNight(false, "at two");
    m->gpm->sky->SetHour(21.5f);
    Frames(1);
    ExpectNight(true, "at half past nine");
    m->gpm->sky->SetHour(8);
    Frames(1);
    ExpectNight(false, "at eight");
}
