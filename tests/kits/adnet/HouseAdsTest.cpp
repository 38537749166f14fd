// The house network as the game's ad controller uses it, on the real overlay and dialog content.
#include "kits/adnet/HouseAds.h"
#include "kits/adnet/AdClient.h"
#include "kits/adnet/ConsentDialog.h"
#include "kits/adnet/HouseAdOverlay.h"
#include "tests/support/HeadlessFixture.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace kits;

namespace {

// Tests call load, show and consent as a client would, move headless time on with Seconds or
// Frames, then check the callbacks and the global state. The network, its failure switches, the
// time scale and the volume are all static, so each test has to start from a known state.
class HouseAdsTest : public testsupport::HeadlessFixture {
protected:
    void RegisterTypes(TypeRegistry& r) override {
        RegisterUiTypes(r);
        RegisterAdNetTypes(r);
    }
    // The base fixture comes first, then fresh preferences and a reset network, so no consent
    // answer carries over. Scale and volume go back to 1 because a showing ad sets both to 0.
    void SetUp() override {
        HeadlessFixture::SetUp();
        Prefs::OpenMemory();
        HouseAds::Reset();
        HouseAds::Install();
        Time::timeScale = 1;
        AudioListener::volume = 1;
    }
    void TearDown() override {
        HouseAds::Reset();
        HeadlessFixture::TearDown();
    }

    // Returns null when the load fails, as the error is dropped. The callback writes to a local by
    // reference, so the wait must outlast loadSeconds; the extra 0.1 s is that margin.
    template <class Ad> std::shared_ptr<Ad> LoadOne() {
        std::shared_ptr<Ad> got;
        Ad::Load("unit", AdRequest{}, [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { got = ad; });
        Seconds(HouseAds::loadSeconds + 0.1);
        return got;
    }
    // Dereferences the overlay unchecked, so the tests call it only after a Show.
    HouseAdOverlay* Overlay() { return HouseAds::overlay()->GetComponent<HouseAdOverlay>(); }
};

TEST_F(HouseAdsTest, LoadsAnswerAfterARealDelayAndFailOnDemand) {
    struct Case {
        int failLoads;
        std::string message;
        bool filled;
        std::string error;
    };
    // The middle case fails with an empty message, which reads the same here as no error, so only
    // the null ad tells it from a fill.
    for (const Case& c : {Case{0, "", true, ""}, Case{1, "", false, ""},
                          Case{1, "server said no", false, "server said no"}}) {
        HouseAds::failLoads = c.failLoads;
        HouseAds::failLoadMessage = c.message;
        bool answered = false, filled = false;
        std::string error;
        RewardedAd::Load("unit", AdRequest{{{"npa", "1"}}},
                         [&](std::shared_ptr<RewardedAd> ad, std::optional<AdError> e) {
                             answered = true;
                             filled = ad != nullptr;
                             error = e ? e->message : "";
                         });
        EXPECT_FALSE(answered) << "answered inside the call";
        EXPECT_EQ(HouseAds::lastRequestExtras, "npa=1");
        // Half the delay must bring no answer; the full delay after it makes 1.5 times
        // loadSeconds, safely past it.
        Seconds(HouseAds::loadSeconds * 0.5);
        EXPECT_FALSE(answered) << "answered before its delay";
        Seconds(HouseAds::loadSeconds);
        ASSERT_TRUE(answered);
        EXPECT_EQ(filled, c.filled);
        EXPECT_EQ(error, c.error);
        // failLoads counts down: the failing load uses up the 1, so a later load would fill again.
        EXPECT_EQ(HouseAds::failLoads, 0);
    }
}

TEST_F(HouseAdsTest, ARewardedAdPausesAndMutesThenEarnsBeforeItsCloseAndGivesBackTheOldScale) {
    // Values other than the default 1 prove that closing restores what was there before the ad.
    Time::timeScale = 0.5f;
    AudioListener::volume = 0.8f;
    auto ad = LoadOne<RewardedAd>();
    ASSERT_TRUE(ad);
    AdNetwork::Initialize({});
    Seconds(HouseAds::initSeconds + 0.05);
    std::vector<std::string> events;
    ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
    ASSERT_TRUE(ad->CanShowAd());
    ad->Show([&](AdReward) { events.push_back("reward"); });
    EXPECT_TRUE(HouseAds::showing());
    EXPECT_FALSE(ad->CanShowAd());
    EXPECT_EQ(Time::timeScale, 0);
    EXPECT_EQ(AudioListener::volume, 0);
    // The countdown runs on although the time scale is 0. About 2.5 s of the five remain, shown as
    // 3.
    Seconds(2.5);
    auto* countdown = Overlay()->countdownLabel.get();
    EXPECT_EQ(countdown->text, "REWARD IN 3");
    EXPECT_EQ(Overlay()->closeLabel->text, "CLOSE WITHOUT REWARD");
    // This makes 5.1 s in all. The reward arrives when the countdown ends, without waiting for the
    // close.
    Seconds(2.6);
    EXPECT_EQ(events, std::vector<std::string>{"reward"});
    EXPECT_EQ(countdown->text, "REWARD EARNED");
    Overlay()->Close();
    EXPECT_EQ(Time::timeScale, 0.5f);
    EXPECT_EQ(AudioListener::volume, 0.8f);
    EXPECT_FALSE(HouseAds::overlay()->activeSelf());
    // Close gives back time and sound and hides the overlay at once, but the closed event is only
    // delivered on the next frame.
    EXPECT_EQ(events.size(), 1u) << "the closed event waits for the frame loop";
    Frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(HouseAdsTest, ClosingARewardedAdEarlyEarnsNothing) {
    auto ad = LoadOne<RewardedAd>();
    bool rewarded = false, closed = false;
    ad->OnAdFullScreenContentClosed = [&] { closed = true; };
    ad->Show([&](AdReward) { rewarded = true; });
    Seconds(4.5);
    Overlay()->Close();
    // The total is now 6.5 s, past the moment the reward was due, so a reward that came despite
    // the close would be caught.
    Seconds(2);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(rewarded);
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(HouseAdsTest, AnInterstitialClosesOnlyAfterThreeSeconds) {
    auto ad = LoadOne<InterstitialAd>();
    int closed = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++closed; };
    ad->Show();
    Seconds(1.5);
    EXPECT_FALSE(Overlay()->closeButton->activeSelf());
    EXPECT_EQ(Overlay()->countdownLabel->text, "YOU CAN CLOSE THIS IN 2");
    // Calling Close directly at 1.5 s shows that the overlay itself refuses, not just the hidden
    // button. The two frames give a deferred closed event time to arrive.
    Overlay()->Close();
    Frames(2);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(HouseAds::showing());
    Seconds(1.6);
    EXPECT_TRUE(Overlay()->closeButton->activeSelf());
    Overlay()->Close();
    Frames(1);
    EXPECT_EQ(closed, 1);
}

TEST_F(HouseAdsTest, ShowsFailLaterWhenAskedToWhenAnotherShowsOrWhenShownTwice) {
    auto first = LoadOne<InterstitialAd>();
    auto second = LoadOne<RewardedAd>();
    auto third = LoadOne<RewardedAd>();
    std::vector<std::string> failures;
    // All three ads report into one list, so the order of the failures is checked too.
    for (auto* ad : {static_cast<FullScreenAd*>(first.get()), static_cast<FullScreenAd*>(second.get()),
                     static_cast<FullScreenAd*>(third.get())})
        ad->OnAdFullScreenContentFailed = [&](const AdError& e) { failures.push_back(e.message); };
    // The first show uses up this single failure, which leaves the screen free for the second ad.
    HouseAds::failShows = 1;
    first->Show();
    EXPECT_TRUE(failures.empty()) << "failed inside the call";
    EXPECT_FALSE(HouseAds::showing());
    second->Show({});
    third->Show({});
    // A failed show still spends the ad: it reports that it was already shown, even though another
    // ad is on screen as well.
    first->Show();
    Frames(1);
    EXPECT_EQ(failures, (std::vector<std::string>{"the ad could not be shown", "another ad is showing",
                                                  "the ad was already shown"}));
    EXPECT_TRUE(HouseAds::showing());
    second->Destroy(); // dropping the ad on screen takes its card away and gives time back
    EXPECT_FALSE(HouseAds::showing());
    EXPECT_EQ(Time::timeScale, 1);
}

TEST_F(HouseAdsTest, ConsentIsAskedOnceKeptAndReviewable) {
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Unknown);
    // Starts out holding an error, so finding it empty proves the callback ran and reported none.
    std::optional<AdError> updateError{AdError{}};
    ConsentInformation::Update({}, [&](std::optional<AdError> e) { updateError = e; });
    Seconds(0.2);
    EXPECT_FALSE(updateError);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Required);

    int answered = 0;
    // Success adds 1 and an error 100, so the totals 1, 2 and 3 below mean one clean answer per
    // request.
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<AdError> e) { answered += e ? 100 : 1; });
    Seconds(0.2);
    ASSERT_TRUE(HouseAds::consentDialog());
    auto* dialog = HouseAds::consentDialog()->GetComponent<ConsentDialog>();
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(answered, 0);
    // The answer arrives inside the call, with no frame in between. Declining stores 2 and still
    // counts as consent obtained; accepting stores 1.
    dialog->Decline();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(Prefs::GetInt(HouseAds::kConsentKey), 2);
    EXPECT_EQ(ConsentInformation::consentStatus(), ConsentStatus::Obtained);

    // Answered: the form is not shown again.
    ConsentForm::LoadAndShowConsentFormIfRequired([&](std::optional<AdError> e) { answered += e ? 100 : 1; });
    Seconds(0.2);
    // The callback still comes when no form is needed, so a caller waiting on it can go on.
    EXPECT_EQ(answered, 2);
    EXPECT_FALSE(dialog->isOpen());

    // Unlike the call above, this opens the form after an answer was given, and the new choice
    // overwrites the stored one.
    ConsentForm::ShowPrivacyOptionsForm([&](std::optional<AdError> e) { answered += e ? 100 : 1; });
    Seconds(0.2);
    EXPECT_TRUE(dialog->isOpen());
    EXPECT_EQ(dialog->currentChoiceLabel->text, "Your current choice: declined");
    dialog->Accept();
    EXPECT_EQ(Prefs::GetInt(HouseAds::kConsentKey), 1);
    EXPECT_EQ(answered, 3);
}

TEST_F(HouseAdsTest, EveryConsentStepFailsOnDemand) {
    HouseAds::consentUpdateError = "no consent server";
    HouseAds::consentFormError = "form broke";
    HouseAds::privacyOptionsError = "options broke";
    std::vector<std::string> errors;
    // A success would be recorded as "none", so it shows up in the comparison instead of going
    // missing.
    auto keep = [&](std::optional<AdError> e) { errors.push_back(e ? e->message : "none"); };
    ConsentInformation::Update({}, keep);
    // Each step reports its own error, even though the update before it was set to fail.
    ConsentForm::LoadAndShowConsentFormIfRequired(keep);
    ConsentForm::ShowPrivacyOptionsForm(keep);
    Seconds(0.2);
    EXPECT_EQ(errors, (std::vector<std::string>{"no consent server", "form broke", "options broke"}));
    // The status is returned directly, with no callback to carry an error, so this failure is
    // thrown.
    HouseAds::consentStatusError = true;
    EXPECT_THROW(ConsentInformation::consentStatus(), std::runtime_error);
}

} // namespace
