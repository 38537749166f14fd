// Pickups and zones of the free ride: cash, diamonds and items with their keys and level points, the
// diamonds that come back, extra nitrous, double score, repair, and zones without gravity.
#include "ScoringFixture.h"

#include "engine/core/Scene.h"
#include "engine/ui/Label.h"
#include "game/session/InteractiveTrigger.h"
#include "game/session/TriggerRecords.h"

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

// Exercises the pickup and zone handlers in a held ride, mostly by calling them directly, and
// reads the results from the saved keys, the panels and the motorcycle. The set-up fixes the point
// multiplier and the attraction, so level points can be compared as exact numbers. Panels and
// sounds run on the ride's time, so the tests advance it with Seconds() before checking that they
// have come or gone.
class PickupsFixture : public ScoringFixture {
protected:
    // The base set-up runs first, so nothing it stores can replace the two values written here.
    void SetUp() override {
        ScoringFixture::SetUp();
        keys::CurrentCarPointMultiplier("010").Set(1.0f); // a level point is a level point
        keys::CurrentCarAttraction("010").Set(0.0f);
    }
};

TEST_F(PickupsFixture, CashDiamondsAndItemsAreCreditedWithTheirKeys) {
    keys::Cash.Set(1000);
    keys::Diamond.Set(3);
    keys::LevelPoint.Set(0);
    MC* m = HeldRide();
    m->GeneralCash(200);
    EXPECT_EQ(cash(), 1200);
    // 200 of cash brings 10 level points; the diamond below adds 100 more, hence 110.
    EXPECT_EQ(keys::LevelPoint.Get(), 10);
    EXPECT_TRUE(m->generalCashParent->activeSelf());
    EXPECT_EQ(m->generalCashLabel->text, "+200");
    m->DiamondCollect("512345");
    EXPECT_EQ(keys::Diamond.Get(), 4);
    EXPECT_EQ(keys::DiamondCollected("512345").Get(), 1);
    EXPECT_EQ(keys::LevelPoint.Get(), 110);
    EXPECT_TRUE(m->diamondCollectedParent->activeSelf());
    m->GeneralItem("CollectibleMap", "0");
    EXPECT_EQ(keys::ItemCollected("CollectibleMap", "0").Get(), 1);
    EXPECT_TRUE(m->mapCollectedParent->activeSelf());
    m->GeneralItem("Sticker", "7");
    EXPECT_EQ(keys::ItemCollected("Sticker", "7").Get(), 1);
    // The panels hide themselves when their animations end.
    Seconds(3);
    EXPECT_FALSE(m->generalCashParent->activeSelf());
    EXPECT_FALSE(m->diamondCollectedParent->activeSelf());
    EXPECT_FALSE(m->mapCollectedParent->activeSelf());
}

TEST_F(PickupsFixture, FoundCollectiblesLeaveAndADiamondOfIdZeroComesBack) {
    HeldRide();
    keys::DiamondCollected("777").Set(1);
    keys::ItemCollected("CollectibleMap", "1").Set(1);
    // Returns a Ref because the diamond may remove itself within the next frames; the Ref then
    // tests false, where a plain pointer would dangle.
    auto place = [](const char* id) {
        auto* g = Scene::Current().Create("Diamond");
        g->AddComponent<game::DiamondProperties>()->diamondID = id;
        return Ref<GameObject>(g);
    };
    Ref<GameObject> found = place("777"), fresh = place("0");
    auto* item = Scene::Current().Create("Map");
    auto record = std::make_unique<game::ItemProperties>(); // its fields are set before it wakes
    record->itemType = "CollectibleMap";
    record->itemID = "1";
    item->AddComponentObject(std::move(record));
    Ref<GameObject> itemRef(item);
    Frames(2);
    EXPECT_FALSE(found) << "a diamond found before leaves";
    EXPECT_FALSE(itemRef) << "an item found before leaves";
    ASSERT_TRUE(fresh);
    // An identifier of "0" is replaced by a drawn one, from 125587 up to 999998, and that is the
    // one recorded as collected.
    const std::string drawn = fresh->GetComponent<game::DiamondProperties>()->diamondID;
    const int id = std::stoi(drawn);
    EXPECT_GE(id, 125587);
    EXPECT_LT(id, 999999);
    mc()->DiamondCollect(drawn);
    // The first diamond's drawn identifier is now stored as collected, yet a new "0" draws its own
    // and so stays.
    Ref<GameObject> next = place("0");
    Frames(2);
    EXPECT_TRUE(next) << "a new identifier each ride: the diamond is there again";
}

TEST_F(PickupsFixture, ExtraNitrousFillsTheTankUpToFull) {
    MC* m = HeldRide();
    struct Case {
        float tank, score, after;
        const char* shown; // nullptr: nothing shown
    };
    // Half the score goes into the tank: 40 adds 20 to 50. At 90 only 10 fits, and the label shows
    // what was added, not what was earned. A full tank shows nothing, but a zero score with room
    // left still shows +0.
    for (const Case& c : {Case{100, 40, 100, nullptr}, Case{50, 40, 70, "+20"}, Case{90, 40, 100, "+10"},
                          Case{60, 0, 60, "+0"}}) {
        // Hidden again before each case, or the panel left on by one case would answer for the
        // next.
        m->extraNosParent->SetActive(false);
        bike()->NoS = c.tank;
        m->scoreToShow = c.score;
        m->ExtraNos();
        EXPECT_FLOAT_EQ(bike()->NoS, c.after) << c.tank;
        EXPECT_EQ(m->extraNosParent->activeSelf(), c.shown != nullptr) << c.tank;
        if (c.shown) {
            EXPECT_EQ(m->extraNosLabel->text, c.shown);
        }
    }
}

TEST_F(PickupsFixture, DoubleScoreAndRepairPickupsAreTakenOnce) {
    MC* m = HeldRide();
    GameObject* doubler = Find("/City/Props/DoubleScorePickup");
    GameObject* repair = Find("/City/Props/RepairPickup");
    ASSERT_TRUE(doubler && repair);
    ASSERT_TRUE(doubler->GetComponent<game::InteractivePickup>());
    m->scoreToShow = 30;
    m->crashWarningParent->SetActive(true);
    // Riding through them: the motorcycle put on each pickup's volume.
    body()->isKinematic = false;
    bikeObject()->transform()->SetPosition(doubler->transform()->position());
    body()->isKinematic = true;
    // Gives the overlap time to reach the pickup. The score must be 30 doubled once to 60, though
    // the motorcycle stays on the spot for several frames.
    Frames(3);
    EXPECT_FALSE(doubler->activeSelf());
    EXPECT_NEAR(m->scoreToShow, 60, 1e-3f);
    EXPECT_TRUE(m->doubleScoreEffect->activeSelf());
    // Brings up the crash smoke, so that the repair below has something to clear along with the
    // warning.
    m->CrashedCarFinished();
    ASSERT_TRUE(m->crashSmoke);
    EXPECT_EQ(m->crashSmoke->transform()->parent(), bikeObject()->transform()) << "the smoke rides along";
    // Called directly with the pickup, unlike the double score, which was reached by contact.
    m->RepairCarTrigger(repair);
    EXPECT_FALSE(m->crashSmoke->activeSelf());
    EXPECT_FALSE(repair->activeSelf());
    EXPECT_TRUE(m->repairedEffect->activeSelf());
    EXPECT_FALSE(m->crashWarningParent->activeSelf());
    Seconds(2);
    EXPECT_FALSE(m->doubleScoreEffect->activeSelf());
}

// Zones may overlap: gravity comes back when the last one is left, and the sound of the first one's
// routine never plays after that.
TEST_F(PickupsFixture, GravityComesBackWhenTheLastZoneIsLeft) {
    MC* m = HeldRide();
    m->EnterNoGravityZone();
    Seconds(0.3);
    // Entered before the first zone's hum has begun, so two entries are open and one exit must not
    // restore gravity.
    m->EnterNoGravityZone();
    EXPECT_FALSE(body()->useGravity);
    Seconds(0.3);
    m->ExitNoGravityZone();
    EXPECT_FALSE(body()->useGravity) << "still inside the second zone";
    m->ExitNoGravityZone();
    EXPECT_TRUE(body()->useGravity);
    // Waits past the moment when the hum would have started, to show that a routine begun inside
    // the zone stays silent after the last exit.
    Seconds(1);
    EXPECT_FALSE(m->gravitySoundObject && m->gravitySoundObject->activeSelf()) << "no hum with gravity on";
    // An unmatched exit must not upset the count of zones, or the entry that follows would not
    // work as a first one.
    m->ExitNoGravityZone(); // a third exit changes nothing
    EXPECT_TRUE(body()->useGravity);
    // A zone ridden long enough hums, and leaving stops it.
    m->EnterNoGravityZone();
    Seconds(1);
    ASSERT_TRUE(m->gravitySoundObject);
    EXPECT_TRUE(m->gravitySoundObject->activeSelf());
    m->ExitNoGravityZone();
    EXPECT_FALSE(m->gravitySoundObject->activeSelf());
}
