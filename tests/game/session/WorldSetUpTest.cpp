// What the world set-up leaves for the ride: the city's detail areas shown only around the rider, and
// the free-money pickups, three in each spawn group, offering cash, a diamond and one of the two.
#include "RideFixture.h"

#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "game/session/ChallengeRecords.h"

#include <map>
#include <set>

using namespace engine;
using game::EventProperties;
using game::TheManager;

namespace {

class WorldSetUp : public RideFixture {
protected:
    // The detail area whose details are shown, by name; every other must be hidden.
    static std::set<std::string> DetailsShown() {
        std::set<std::string> shown;
        for (auto& a : mc()->gpm->detailAreas)
            if (a && a->transform()->childCount() > 0 &&
                a->transform()->GetChild(0)->gameObject()->activeSelf())
                shown.insert(a->name);
        return shown;
    }
    static void SetDown(vec3 at) {
        Transform* t = bike()->transform();
        t->SetPosition(at);
        if (auto* rb = bike()->GetComponent<Rigidbody>()) rb->SetVelocity(vec3(0));
    }
};

} // namespace

TEST_F(WorldSetUp, DetailAreasShowAroundTheRiderOnly) {
    MC* m = Ride();
    ASSERT_NE(m, nullptr);
    ASSERT_GT(m->gpm->detailAreas.size(), 4u);
    // The start (0, -40) lies in the areas of the middle of the city, not in those of its corners.
    std::set<std::string> atStart = DetailsShown();
    EXPECT_FALSE(atStart.empty());
    EXPECT_LT(atStart.size(), m->gpm->detailAreas.size() / 2);
    // Set down in a corner of the city: its areas come, the start's go.
    SetDown({-330, 0.4f, 330});
    Frames(5);
    std::set<std::string> inCorner = DetailsShown();
    EXPECT_FALSE(inCorner.empty());
    for (const std::string& name : atStart)
        EXPECT_FALSE(inCorner.count(name)) << name << " stayed shown after the rider left it";
}

TEST_F(WorldSetUp, EachFreeMoneyGroupOffersCashGoldAndEither) {
    for (int ride = 0; ride < 3; ++ride) {
        MC* m = Ride();
        ASSERT_NE(m, nullptr);
        std::vector<EventProperties*> pickups;
        Transform* parent = m->gpm->eventsParent->transform();
        for (int i = 0; i < parent->childCount(); ++i) {
            Transform* copy = parent->GetChild(i);
            if (copy->childCount() == 0) continue;
            auto* rec = copy->GetChild(0)->gameObject()->GetComponent<EventProperties>();
            if (rec && rec->eventName == "FreeMoney") pickups.push_back(rec);
        }
        ASSERT_EQ(pickups.size(), 12u) << "three in each of the four groups";
        for (size_t g = 0; g < 4; ++g) {
            EXPECT_EQ(pickups[g * 3]->eventNo, "0") << g;
            EXPECT_EQ(pickups[g * 3 + 1]->eventNo, "1") << g;
            EXPECT_TRUE(pickups[g * 3 + 2]->eventNo == "0" || pickups[g * 3 + 2]->eventNo == "1") << g;
        }
        // Riding into a gold one offers the diamond, into a cash one the cash.
        for (EventProperties* rec : {pickups[1], pickups[0]}) {
            SetDown(rec->transform()->position() + vec3(0, 0.4f, 0));
            Frames(5);
            const bool gold = rec->eventNo == "1";
            EXPECT_EQ(Shown(m->adEventDiamondView), gold);
            EXPECT_EQ(Shown(m->adEventCashView), !gold);
            SetDown({0, 0.4f, -40});
            Frames(5);
        }
    }
}
