// The ride's rewarded videos, with outcomes delivered the way the ad controller delivers them (by the
// riding scene's name, here Freeroam's): free money by how much of the map is done, the cash video and
// its cool-down, double cash with its count-up, and failed videos that grant nothing.
#include "ScoringFixture.h"

#include "engine/content/ReadContext.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads/Advertisements.h"
#include "game/ads/RewardedAdTimer.h"
#include "game/session/ChallengePanels.h"
#include "game/session/ChallengeRecords.h"
#include "kits/adnet/HouseAdOverlay.h"
#include "kits/adnet/HouseAds.h"

#include <nlohmann/json.hpp>

using namespace engine;
using game::Advertisements;
using game::Result;
using game::RewardedAdTimer;
using game::RewardType;
using game::TheManager;
using kits::HouseAds;
namespace keys = game::keys;

namespace {

// Stand-ins for the challenges' status and a free-money pickup's record, reached by registered name as
// the session reaches the real ones.
struct FakeEventStatus : Behaviour {
    static inline Ref<FakeEventStatus> Instance;
    float totalEventCompletedPercentage = 0;
    static void Describe(TypeInfo<FakeEventStatus>& t) {
        t.Static("Instance", &FakeEventStatus::Instance)
            .Field("totalEventCompletedPercentage", &FakeEventStatus::totalEventCompletedPercentage);
    }
};
struct FakeEventRecord : Behaviour {
    std::string eventName = "FreeMoney", eventNo = "0";
    static void Describe(TypeInfo<FakeEventRecord>& t) {
        t.Field("eventName", &FakeEventRecord::eventName).Field("eventNo", &FakeEventRecord::eventNo);
    }
};

} // namespace

class AdRewardsFixture : public ScoringFixture {
protected:
    void SetUp() override {
        ScoringFixture::SetUp();
        auto& r = TypeRegistry::Global();
        if (!r.Find("EventStatus")) r.Register<FakeEventStatus>("EventStatus");
        if (!r.Find("FreeMoneyRecordForTests")) r.Register<FakeEventRecord>("FreeMoneyRecordForTests");
        RewardedAdTimer::value = 1;
        RewardedAdTimer::opened = 0;
        TheManager::rewardedGameplayWatched = false;
    }
    void TearDown() override {
        FakeEventStatus::Instance = nullptr;
        ScoringFixture::TearDown();
        StopAds();
    }
    static void StopAds() {
        if (Advertisements* ads = Advertisements::Instance.get()) Scene::Current().Destroy(ads->gameObject());
        Advertisements::Instance = nullptr;
        HouseAds::Reset();
    }
    // The ad controller on the house network, as the garage leaves it for the ride: both slots loaded.
    void StartAds() {
        HouseAds::Reset();
        HouseAds::Install();
        Scene::Current().Create("Ads")->AddComponent<Advertisements>();
        Seconds(HouseAds::initSeconds + HouseAds::loadSeconds + 0.2);
        ASSERT_TRUE(Advertisements::Instance);
        ASSERT_TRUE(Advertisements::RewardedReady());
    }
    // The house video on screen: watched to its reward and closed, or closed before it.
    void Watch(bool toTheEnd) {
        ASSERT_TRUE(HouseAds::showing());
        Seconds(toTheEnd ? HouseAds::rewardedSeconds + 0.2 : 1);
        HouseAds::overlay()->GetComponent<kits::HouseAdOverlay>()->Close();
        Frames(2);
    }
    static game::ChallengePanels* panels() { return mc()->challengePanels.get(); }
    static bool Click(const Ref<GameObject>& g) {
        auto* b = g ? g->GetComponent<Button>() : nullptr;
        if (!b || !g->activeInHierarchy() || !b->isEnabled) return false;
        b->Click();
        return true;
    }
    // The second time trial's offer taken, so its accept panel is up.
    void OfferTimeTrial() {
        auto* g = Scene::Current().FindByPath("/EventsParent/TimeTrial1/Starter/Trigger", true);
        ASSERT_TRUE(g);
        mc()->eventProperties = g->GetComponent<game::EventProperties>();
        mc()->ActivateEventTriggerParent();
        mc()->ActivateAcceptBetParent();
    }
    // The time trial ridden to its finish and its results counted up: the double-cash offer is on.
    void FinishTimeTrial() {
        OfferTimeTrial();
        mc()->StartEvent();
        Seconds(1.0 + 3.6);
        mc()->checkpoints.resize(1);
        mc()->MoveCheckpointCollider();
        Time::timeScale = 0; // the results run on real time
        Seconds(3.5 + 4.0 + 0.6);
    }
    // Sets the share on the challenges' status the ride has (the stand-in when there is none).
    void CompletedShare(float f) {
        const TypeInfoBase* type = TypeRegistry::Global().Find("EventStatus");
        ASSERT_TRUE(type);
        Object* status = type->FindField("Instance")->target(nullptr);
        if (!status) {
            FakeEventStatus::Instance =
                Scene::Current().Create("EventStatus")->AddComponent<FakeEventStatus>();
            status = FakeEventStatus::Instance.get();
        }
        ReadContext ctx;
        type->FindField("totalEventCompletedPercentage")
            ->set(static_cast<void*>(status), nlohmann::json(f), ctx);
    }
    // A free-money pickup: the pickup object with its record below it, as the map places them.
    GameObject* FreeMoneyPickup(const char* eventNo) {
        auto* pickup = Scene::Current().Create("FreeMoney");
        auto* record = Scene::Current().Create("Trigger");
        record->transform()->SetParent(pickup->transform());
        record->AddComponent<FakeEventRecord>()->eventNo = eventNo;
        return record;
    }
    // The ad controller's delivery of an outcome in the active scene.
    static void Outcome(RewardType kind, Result result) { Advertisements::ReportOutcome(kind, result); }
};

TEST_F(AdRewardsFixture, FreeMoneyGrowsWithTheShareOfChallengesDone) {
    for (auto [share, cash] :
         {std::pair{0.0f, 2000}, {0.19f, 2000}, {0.2f, 4000}, {0.45f, 6000}, {0.79f, 8000}, {0.8f, 10000}})
        EXPECT_EQ(MC::FreeMoneyCash(share), cash) << share;
}

TEST_F(AdRewardsFixture, AFreeMoneyVideoPaysWhatTheOfferShowed) {
    keys::Cash.Set(100);
    MC* m = HeldRide();
    CompletedShare(0.45f);
    GameObject* record = FreeMoneyPickup("0");
    m->ShowAdEvent(record);
    EXPECT_TRUE(m->adEventParent->activeSelf());
    EXPECT_TRUE(m->adEventCashView->activeSelf());
    EXPECT_FALSE(m->adEventDiamondView->activeSelf());
    EXPECT_EQ(m->adEventCashLabel->text, "6,000");
    Outcome(RewardType::EventCash, Result::Finished);
    EXPECT_FALSE(m->adEventParent->activeSelf());
    EXPECT_TRUE(m->adEventSuccessParent->activeSelf());
    EXPECT_EQ(m->adEventSuccessCashLabel->text, "6,000");
    EXPECT_EQ(cash(), 6100);
}

TEST_F(AdRewardsFixture, ADiamondVideoGivesOneDiamond) {
    keys::Diamond.Set(2);
    MC* m = HeldRide();
    m->ShowAdEvent(FreeMoneyPickup("1"));
    EXPECT_FALSE(m->adEventCashView->activeSelf());
    EXPECT_TRUE(m->adEventDiamondView->activeSelf());
    Outcome(RewardType::EventDiamond, Result::Finished);
    EXPECT_EQ(keys::Diamond.Get(), 3);
    EXPECT_EQ(m->adEventSuccessDiamondLabel->text, "1");
}

TEST_F(AdRewardsFixture, TheCashVideoPaysOnlyWhenItsCoolDownIsFull) {
    struct Case {
        float coolDown;
        int32_t paid;
    };
    for (const Case& c : {Case{1, 1000}, Case{0.5f, 0}}) {
        keys::Cash.Set(0);
        MC* m = HeldRide();
        m->rewardedGameplayButton->SetActive(true);
        TheManager::rewardedGameplayWatched = false;
        RewardedAdTimer::value = c.coolDown;
        Outcome(RewardType::Reward, Result::Finished);
        EXPECT_EQ(cash(), c.paid) << c.coolDown;
        EXPECT_FALSE(m->rewardedGameplayButton->activeSelf()) << "watched once in the run";
        EXPECT_TRUE(TheManager::rewardedGameplayWatched);
        EXPECT_TRUE(m->rewardAdSuccesParent->activeSelf());
    }
    // The next ride of the run does not offer it again.
    EXPECT_FALSE(HeldRide()->rewardedGameplayButton->activeSelf());
    // From the pause screen's button: its cool-down starts again and the button waits for it.
    keys::Cash.Set(0);
    MC* m = HeldRide();
    RewardedAdTimer::value = 1;
    m->PauseGame();
    Outcome(RewardType::Reward, Result::Finished);
    EXPECT_EQ(cash(), 1000);
    EXPECT_EQ(RewardedAdTimer::value, 0);
    EXPECT_FALSE(m->rewardedVideoButton->isEnabled);
    EXPECT_EQ(m->cashLabel->text, "1,000");
}

TEST_F(AdRewardsFixture, DoubleCashOnTheResultsScreenPaysTheRewardAgainCountingUp) {
    keys::Cash.Set(5000);
    Ride();
    StartAds();
    FinishTimeTrial();
    game::ChallengePanels* p = panels();
    ASSERT_EQ(mc()->totalReward, 1000);
    EXPECT_EQ(cash(), 6000);
    EXPECT_EQ(p->resultsCashLabel->text, "1,000");
    ASSERT_TRUE(Click(p->doubleCashButton)) << "offered while an ad is ready";
    EXPECT_FALSE(p->doubleCashButton->activeSelf());
    Watch(true);
    EXPECT_EQ(cash(), 7000) << "the reward once more";
    EXPECT_LT(std::stoi(std::string(p->resultsCashLabel->text).erase(1, 1)), 1050) << "counting from 1,000";
    Seconds(1);
    const int shown = std::stoi(std::string(p->resultsCashLabel->text).erase(1, 1));
    EXPECT_GT(shown, 1350);
    EXPECT_LT(shown, 1650);
    Seconds(1.2);
    EXPECT_EQ(p->resultsCashLabel->text, "2,000");
    EXPECT_EQ(mc()->cashLabel->text, "7,000");
    // A second outcome for the same offer pays nothing.
    Outcome(RewardType::Double, Result::Finished);
    EXPECT_EQ(cash(), 7000);
    EXPECT_TRUE(p->continueButton->activeSelf());
}

TEST_F(AdRewardsFixture, AFailedDoubleCashVideoPaysNothingAndThePlayerGoesOn) {
    struct Case {
        const char* name;
        bool loaded;   // a video was loaded when the button was pressed
        bool watched;  // the video ran to its reward
        int failShows; // the network fails to show it
    };
    for (const Case& c :
         {Case{"none loaded", false, false, 0}, Case{"closed before the reward", true, false, 0},
          Case{"failed to show", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        keys::Cash.Set(5000);
        keys::ChallengeLevel(game::GameEventType::TimeTrial, "1").Set(0);
        Ride();
        StartAds();
        FinishTimeTrial();
        game::ChallengePanels* p = panels();
        const int32_t paid = cash();
        const std::string shownReward = p->resultsCashLabel->text;
        ASSERT_GT(paid, 5000);
        p->continueButton->SetActive(false); // before the results' own wait shows it
        if (!c.loaded) Advertisements::Instance->rewardedAd.reset();
        HouseAds::failShows = c.failShows;
        ASSERT_TRUE(Click(p->doubleCashButton));
        EXPECT_FALSE(p->doubleCashButton->activeSelf());
        if (!c.loaded) {
            EXPECT_TRUE(p->continueButton->activeSelf())
                << "a video that cannot start lets the player on at once";
        } else if (HouseAds::showing()) {
            Watch(c.watched);
        }
        Seconds(3);
        EXPECT_EQ(cash(), paid);
        EXPECT_EQ(p->resultsCashLabel->text, shownReward);
        EXPECT_TRUE(p->continueButton->activeSelf());
        mc()->FinishedContinue();
        mc()->FinishedContinue();
        Seconds(0.5);
        EXPECT_FALSE(p->resultsParent->activeSelf()) << "back to the ride";
        EXPECT_EQ(Time::timeScale, 1);
        StopAds();
    }
}

TEST_F(AdRewardsFixture, ThePanelsVideoButtonsWaitForTheirCoolDown) {
    keys::Cash.Set(0);
    Ride();
    StartAds();
    OfferTimeTrial();
    game::ChallengePanels* p = panels();
    ASSERT_TRUE(p->acceptVideoButton->GetComponent<RewardedAdTimer>()) << "the accept panel's video";
    EXPECT_FALSE(p->acceptButton->isEnabled) << "too little cash to join";
    Frames(1);
    ASSERT_TRUE(Click(p->acceptVideoButton));
    Watch(true);
    EXPECT_EQ(cash(), 1000);
    EXPECT_TRUE(p->acceptButton->isEnabled) << "the video's cash lets the rider join";
    EXPECT_LT(RewardedAdTimer::value, 0.01f);
    Seconds(HouseAds::loadSeconds + 0.2); // the next video loaded; the game's time stands still here
    EXPECT_FALSE(Click(p->acceptVideoButton)) << "cooling down";
    EXPECT_FALSE(HouseAds::showing());
    // The pause screen's button shares the cool-down.
    mc()->DisableAcceptBetParent();
    mc()->PauseGame();
    Frames(1);
    EXPECT_FALSE(mc()->rewardedVideoButton->isEnabled);
    mc()->PlayGame();
    // 95 of its 100 seconds gone: still waiting, though a reward finished now would pay.
    RewardedAdTimer::startedTime -= 95;
    keys::Cash.Set(0);
    mc()->ActivateAcceptBetParent();
    Frames(1);
    EXPECT_FALSE(Click(p->acceptVideoButton));
    RewardedAdTimer::startedTime -= 6;
    Frames(2);
    ASSERT_TRUE(Click(p->acceptVideoButton)) << "ready again";
    Watch(true);
    EXPECT_EQ(cash(), 1000);
}

// No ad can show here (the ad controller has not started): every request fails at once.
TEST_F(AdRewardsFixture, AFailedVideoPaysNothingAndThePlayerGoesOn) {
    keys::Cash.Set(700);
    keys::Diamond.Set(1);
    MC* m = HeldRide();
    ASSERT_FALSE(Advertisements::Instance);
    m->totalReward = 1500;
    Outcome(RewardType::Double, Result::Finished);
    EXPECT_EQ(cash(), 700) << "no double cash without its offer";

    GameObject* record = FreeMoneyPickup("0");
    m->ShowAdEvent(record);
    m->ShowAdEventOkey();
    EXPECT_FALSE(m->adEventParent->activeSelf()) << "the offer closes";
    EXPECT_FALSE(record->transform()->parent()->gameObject()->activeSelf())
        << "the pickup is gone for the ride";
    EXPECT_FALSE(m->adEventSuccessParent->activeSelf());

    m->ShowRewardedVideo();
    EXPECT_FALSE(m->rewardAdSuccesParent->activeSelf());
    EXPECT_EQ(cash(), 700);
    EXPECT_EQ(keys::Diamond.Get(), 1);
    EXPECT_FALSE(m->paused);
    EXPECT_EQ(Time::timeScale, 1);
}
