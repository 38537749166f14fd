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

#include <nlohmann/json.hpp>

using namespace engine;
using game::Advertisements;
using game::Result;
using game::RewardedAdTimer;
using game::RewardType;
using game::TheManager;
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

TEST_F(AdRewardsFixture, DoubleCashAddsTheRewardAgainCountingUp) {
    keys::Cash.Set(1500); // the challenge's 1,500 already paid
    MC* m = HeldRide();
    auto* label = Scene::Current().Create("ResultsCash");
    m->resultsCashLabel = label->AddComponent<Label>();
    m->totalReward = 1500;
    Outcome(RewardType::Double, Result::Finished);
    EXPECT_EQ(cash(), 3000);
    EXPECT_EQ(m->resultsCashLabel->text, "1,500");
    Seconds(1);
    const int shown = std::stoi(std::string(m->resultsCashLabel->text).erase(1, 1));
    EXPECT_GT(shown, 1900);
    EXPECT_LT(shown, 2600);
    Seconds(1.2);
    EXPECT_EQ(m->resultsCashLabel->text, "3,000");
    EXPECT_EQ(m->cashLabel->text, "3,000");
}

// No ad can show here (the ad controller has not started): every request fails at once.
TEST_F(AdRewardsFixture, AFailedVideoPaysNothingAndThePlayerGoesOn) {
    keys::Cash.Set(700);
    keys::Diamond.Set(1);
    MC* m = HeldRide();
    ASSERT_FALSE(Advertisements::Instance);
    auto object = [](const char* name) { return Ref<GameObject>(Scene::Current().Create(name)); };
    m->doubleCashButton = object("DoubleCash");
    m->resultsPivot = object("ResultsPivot");
    m->resultsContinueButton = object("Continue");
    m->resultsContinueButton->SetActive(false);
    m->totalReward = 1500;
    m->DoubleCashAD();
    EXPECT_FALSE(m->doubleCashButton->activeSelf());
    EXPECT_FALSE(m->resultsPivot->activeSelf());
    EXPECT_TRUE(m->resultsContinueButton->activeSelf()) << "the results screen lets the player go on";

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
