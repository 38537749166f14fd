// The ad controller on the house network: the slot states, retries, the rewarded flow, consent and
// "npa", and the dispatch of outcomes by the active scene.
#include "tests/game/ads/AdsFixture.h"

#include "kits/adnet/ConsentDialog.h"
#include "kits/adnet/HouseAdOverlay.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace game;
using kits::HouseAds;
using testing::ElementsAre;

namespace adstest {
namespace {

// Drives the ad controller against the house network by stepping frames and game seconds, then
// checks slot states, reported outcomes and log lines. The network's static switches, such as
// failLoads and failShows, are set before the step that should meet them, and its counters and
// overlay are read afterwards. A rewarded ad is shown, left to run, and closed through the
// overlay; its outcome then arrives in the shared calls list. The controller pointer and the
// network's state are static, so tests that start the ads several times clear both, and the scene,
// before each pass.
class AdvertisementsTest : public AdsFixture {
protected:
    // Dereferences without a check, so call it only while the overlay object and its component
    // exist.
    kits::HouseAdOverlay& Overlay() { return *HouseAds::overlay()->GetComponent<kits::HouseAdOverlay>(); }
    // Runs 0.2 s past the rewarded length before closing, because an ad closed earlier is reported
    // as failed. The two frames let the outcome reach its handler.
    void WatchToTheEnd() {
        Seconds(HouseAds::rewardedSeconds + 0.2);
        Overlay().Close();
        Frames(2);
    }
};

// Takes the interstitial slot through a show, a close, a failed load and the retry; the rewarded
// slot is checked only during its first load.
TEST_F(AdvertisementsTest, EachSlotMovesThroughItsStates) {
    LoadScene("MainGarage");
    Advertisements& ads = *Advertisements::Instance;
    EXPECT_EQ(ads.interstitialState(), AdSlotState::Idle);
    // The extra 0.05 s goes past initialisation but not past the load, so Loading can still be
    // seen.
    Seconds(HouseAds::initSeconds + 0.05);
    EXPECT_EQ(ads.interstitialState(), AdSlotState::Loading);
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Loading);
    // The 0.05 s carried over from the wait above brings the time past the end of the load.
    Seconds(HouseAds::loadSeconds);
    EXPECT_EQ(ads.interstitialState(), AdSlotState::Ready);

    // event -> state, in order
    struct Step {
        // Printed when the state after this step is not the expected one.
        const char* event;
        std::function<void()> act;
        AdSlotState expected;
    };
    // The steps run on one controller, each from the state the last one left, so none can be moved
    // or removed alone.
    std::vector<Step> steps = {
        {"show", [&] { ads.ShowInterstitial(false); }, AdSlotState::Showing},
        {"close after 3 s",
         [&] {
             Seconds(3.1);
             // Closing starts the next load by itself, so the slot goes to Loading without passing
             // through a visible Idle.
             Overlay().Close();
             Frames(1);
         },
         AdSlotState::Loading},
        {"load fails",
         [&] {
             // The load began in the step before, so the switch must still count when a load
             // already under way ends.
             HouseAds::failLoads = 1;
             // The failure comes about 0.1 s before this step ends. The next step brings the wait
             // to about 29.1 s, and the 1.1 s after it to about 30.2 s, just past the retry.
             Seconds(HouseAds::loadSeconds + 0.1);
         },
         AdSlotState::Waiting},
        {"29 s of game time", [&] { Seconds(29); }, AdSlotState::Waiting},
        {"30 s of game time", [&] { Seconds(1.1); }, AdSlotState::Loading},
        {"load succeeds", [&] { Seconds(HouseAds::loadSeconds + 0.1); }, AdSlotState::Ready},
    };
    for (auto& s : steps) {
        s.act();
        EXPECT_EQ(ads.interstitialState(), s.expected) << s.event;
    }
}

TEST_F(AdvertisementsTest, AFailedLoadRetriesAfterThirtySecondsOfGameTimeWithOnlyOneRetryPending) {
    // One failure for each slot's first load; both are used up during the start, so later loads
    // succeed unless the switch is set again.
    HouseAds::failLoads = 2;
    HouseAds::failLoadMessage = "no inventory";
    InfoLog log;
    Advertisements& ads = StartAds(); // both first loads fail
    EXPECT_TRUE(log.Contains("Ads: interstitial FAILED to load: no inventory"));
    EXPECT_TRUE(log.Contains("Ads: rewarded FAILED to load: no inventory"));
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Waiting);

    // At 10 s a show request loads early and fails again: the rewarded retry moves to 30 s after
    // that, it is not added.
    Seconds(10);
    // The interstitial is still waiting for its retry, so this single failure can fall only on the
    // early rewarded load.
    HouseAds::failLoads = 1;
    ads.ShowRewardedAd(RewardType::Reward);
    Seconds(HouseAds::loadSeconds + 0.1);
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Waiting);
    // Taken after the early load, so that the counts below contain nothing but retries.
    const int before = HouseAds::loadsRequested;

    // Game time stands still at a time scale of 0: no retry.
    Time::timeScale = 0;
    // Longer than what is left of either wait, so a retry that ignored the time scale would show
    // up in the count.
    Seconds(60);
    EXPECT_EQ(HouseAds::loadsRequested, before);
    Time::timeScale = 1;
    // The interstitial's retry is due 30 s after the first failure, the rewarded one at about 41
    // s. If the first rewarded retry were still pending, it would have run too and the count would
    // be before + 2.
    Seconds(24); // about 35 s: only the interstitial's retry has run
    EXPECT_EQ(HouseAds::loadsRequested, before + 1);
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Waiting);
    Seconds(7); // about 42 s: the rewarded retry, 30 s after its second failure
    EXPECT_EQ(HouseAds::loadsRequested, before + 2);
    Seconds(HouseAds::loadSeconds + 0.1);
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Ready);
    // Longer than a full retry wait, so a timer left over after the successful loads would be seen
    // as one more request.
    Seconds(40);
    EXPECT_EQ(HouseAds::loadsRequested, before + 2);
}

TEST_F(AdvertisementsTest, TheRewardedFlowReportsFinishedOnlyForAWatchedAd) {
    struct Case {
        const char* name;
        // Runs after the first loads have succeeded and just before the show request.
        std::function<void(Advertisements&)> setUp;
        std::function<void()> watch;
        // The complete list of expected calls. The number at the end is the result: 0 for
        // Finished, 2 for Failed.
        std::vector<std::string> calls;
    };
    std::vector<Case> cases = {
        {"ready and watched",
         [](Advertisements&) {},
         [this] { WatchToTheEnd(); },
         {"MainGarageManager.HandleShowResult 0"}},
        {"none ready",
         [](Advertisements&) { HouseAds::failLoads = 1; },
         [this] { Frames(1); },
         {"MainGarageManager.HandleShowResult 2"}},
        {"show fails",
         [](Advertisements&) { HouseAds::failShows = 1; },
         [this] { Frames(2); },
         {"MainGarageManager.HandleShowResult 2"}},
        {"closed early",
         [](Advertisements&) {},
         [this] {
             Seconds(HouseAds::rewardedSeconds - 1);
             Overlay().Close();
             Frames(2);
         },
         {"MainGarageManager.HandleShowResult 2"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old controller has to go first: while Instance points to one, a second controller
        // destroys itself.
        Advertisements::Instance = nullptr;
        Scene::ResetAll();
        HouseAds::Reset();
        HouseAds::Install();
        calls.clear();
        Advertisements& ads = StartAds();
        if (std::string(c.name) == "none ready") {
            // Use the held ad up first, so the next request finds none.
            ads.rewardedAd->Destroy();
            ads.rewardedAd = nullptr;
        }
        c.setUp(ads);
        ads.ShowRewardedAd(RewardType::Reward);
        c.watch();
        EXPECT_EQ(calls, c.calls);
        // A mark left standing could make the next ad count as watched even when it is closed
        // early.
        EXPECT_FALSE(ads.rewardEarned);
        // The game must run at normal speed again after every outcome, including the ones where no
        // ad appeared.
        EXPECT_EQ(Time::timeScale, 1);
    }
}

TEST_F(AdvertisementsTest, ARequestWhileAnAdShowsFailsAloneAndTheShowingAdKeepsItsReward) {
    Advertisements& ads = StartAds();
    ads.ShowRewardedAd(RewardType::StoreFreeCash);
    Seconds(1);
    ads.ShowRewardedAd(RewardType::Reward);
    // The refused request is answered at once with its own failure, while the first ad is still on
    // screen.
    EXPECT_THAT(calls, ElementsAre("MainGarageManager.HandleShowResult 2"));
    EXPECT_EQ(ads.rewardType, RewardType::StoreFreeCash);
    // A load that completes meanwhile does not replace the ad on screen.
    ads.interstitialLoadInFlight = false;
    ads.LoadRewardedVideo();
    // The second ad arrives while the first is up; the slot stays at Showing and takes the new ad
    // only after the close.
    Seconds(HouseAds::loadSeconds + 0.1);
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Showing);
    // Waits the whole rewarded length again on top of the time already shown, so the first ad is
    // certainly watched through.
    WatchToTheEnd();
    EXPECT_THAT(calls, ElementsAre("MainGarageManager.HandleShowResult 2",
                                   "MainGarageManager.HandleShowResultFreeCash 0"));
    // The ad that came while the other showed is held at once, without another load.
    EXPECT_EQ(ads.rewardedState(), AdSlotState::Ready);
}

TEST_F(AdvertisementsTest, OutcomesGoToTheActiveScenesController) {
    struct Row {
        const char* scene;
        RewardType kind;
        Result result;
        const char* call; // "" when dropped
    };
    // In the garage both failures go to HandleShowResult, and a finished StoreFreeCash has a call
    // of its own. Freeroam has no call for StoreFreeCash, so both of its outcomes are dropped. The
    // last number of ShowAdEventCompleted tells the event kinds apart, 2 for cash and 3 for
    // diamonds.
    const Row rows[] = {
        {"MainGarage", RewardType::Reward, Result::Finished, "MainGarageManager.HandleShowResult 0"},
        {"MainGarage", RewardType::Double, Result::Finished, "MainGarageManager.HandleShowResult 0"},
        {"MainGarage", RewardType::StoreFreeCash, Result::Finished,
         "MainGarageManager.HandleShowResultFreeCash 0"},
        {"MainGarage", RewardType::StoreFreeCash, Result::Failed, "MainGarageManager.HandleShowResult 2"},
        {"MainGarage", RewardType::EventCash, Result::Failed, "MainGarageManager.HandleShowResult 2"},
        {"Freeroam", RewardType::Reward, Result::Failed, "MenuController.HandleShowResult 2"},
        {"Freeroam", RewardType::Double, Result::Finished, "MenuController.HandleShowResultDoubleCash 0"},
        {"Freeroam", RewardType::EventCash, Result::Finished, "MenuController.ShowAdEventCompleted 0 2"},
        {"Freeroam", RewardType::EventDiamond, Result::Finished, "MenuController.ShowAdEventCompleted 0 3"},
        {"Freeroam", RewardType::EventDiamond, Result::Failed, "MenuController.ShowAdEventClose 2"},
        {"Freeroam", RewardType::StoreFreeCash, Result::Finished, ""},
        {"Freeroam", RewardType::StoreFreeCash, Result::Failed, ""},
        {"Elsewhere", RewardType::Reward, Result::Finished, ""},
    };
    for (const Row& row : rows) {
        if (SceneManager::activeSceneName() != row.scene) LoadScene(row.scene);
        // Cleared after the load, so that a call made while the scene starts is not taken for this
        // row's outcome.
        calls.clear();
        // A static call that needs no ad on screen, so the dispatch is tested apart from the ad
        // flow.
        Advertisements::ReportOutcome(row.kind, row.result);
        if (*row.call)
            EXPECT_THAT(calls, ElementsAre(row.call)) << row.scene << " " << int(row.kind);
        else
            EXPECT_TRUE(calls.empty()) << row.scene << " " << int(row.kind);
    }
}

TEST_F(AdvertisementsTest, WithoutTheControllerRequestsFailSafely) {
    LoadScene("Freeroam"); // no ad controller in this run
    ASSERT_FALSE(Advertisements::Instance);
    Advertisements::RequestRewardedAd(RewardType::EventCash);
    Advertisements::RequestInterstitial();
    EXPECT_FALSE(Advertisements::RewardedReady());
    EXPECT_FALSE(Advertisements::InterstitialReady());
    // Only the rewarded request is answered, so the menu that asked learns that no ad will come;
    // the interstitial request reports nothing.
    EXPECT_THAT(calls, ElementsAre("MenuController.ShowAdEventClose 2"));
}

TEST_F(AdvertisementsTest, ASecondControllerDestroysItselfAndTheFirstKeepsItsAds) {
    Advertisements& first = StartAds();
    auto held = first.rewardedAd;
    LoadScene("MainGarage"); // its inactive Ads object is switched on by its own fetch
    Seconds(1);
    EXPECT_EQ(Advertisements::Instance.get(), &first);
    EXPECT_EQ(first.rewardedAd, held);
    int controllers = 0;
    // An object marked for destruction can still be visited here, so it is left out of the count.
    Scene::Current().ForEachObject(
        [&](GameObject& g) { controllers += g.GetComponent<Advertisements>() && !g.IsPendingDestroy(); });
    EXPECT_EQ(controllers, 1);
}

TEST_F(AdvertisementsTest, RequestsAreNonPersonalisedUntilConsentIsObtained) {
    InfoLog log;
    Advertisements& ads = StartAds();
    EXPECT_EQ(HouseAds::lastRequestExtras, "npa=1"); // the first loads go before any answer
    GameObject* dialog = HouseAds::consentDialog();
    ASSERT_TRUE(dialog && dialog->activeSelf());
    dialog->GetComponent<kits::ConsentDialog>()->Accept();
    Frames(1);
    EXPECT_TRUE(log.Contains("Ads: CMP consent state = Obtained"));
    // Consent shows only in requests built after it, so a new load is needed to see the extras
    // change.
    ads.LoadInterstitial();
    EXPECT_EQ(HouseAds::lastRequestExtras, "");
    Seconds(1);
    // A status that cannot be read is treated as no answer.
    HouseAds::consentStatusError = true;
    ads.interstitial->Destroy();
    ads.interstitial = nullptr;
    ads.LoadInterstitial();
    // The consent obtained earlier does not carry over: the status is read again for this request.
    EXPECT_EQ(HouseAds::lastRequestExtras, "npa=1");
}

TEST_F(AdvertisementsTest, ConsentFailuresAreLoggedAndAdsGoOn) {
    struct Case {
        // The network switch that this case fills with the error text.
        std::string* sw;
        const char* line;
    };
    for (Case c :
         {Case{&HouseAds::consentUpdateError, "Ads: CMP update failed (ignored, ads unaffected): boom"},
          Case{&HouseAds::consentFormError, "Ads: CMP form error (ignored, ads unaffected): boom"}}) {
        Advertisements::Instance = nullptr;
        Scene::ResetAll();
        HouseAds::Reset();
        HouseAds::Install();
        *c.sw = "boom";
        InfoLog log;
        Advertisements& ads = StartAds();
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        // The rewarded ad must be ready although the consent step failed.
        EXPECT_TRUE(ads.IsRewardedRedy());
    }
    HouseAds::privacyOptionsError = "nope";
    InfoLog log;
    // Uses the controller left by the last pass of the loop, so the loop must not clear it at its
    // end.
    Advertisements::Instance->ShowPrivacyOptions();
    Seconds(0.2);
    EXPECT_TRUE(log.Contains("Ads: CMP privacy options error: nope"));
}

} // namespace
} // namespace adstest
