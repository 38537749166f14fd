// The settings page and the prompts on the real garage scene: each option's key, colours and labels,
// the camera slider's ends, the rewarded video on the house network (its two failure messages and the
// cool-down), the follow rewards paid once, consent, and Esc walking back.
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/os/OpenUrl.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/ads/Advertisements.h"
#include "game/ads/RewardedAdTimer.h"
#include "game/garage/GaragePages.h"
#include "game/state/SavedKeys.h"
#include "kits/adnet/ConsentDialog.h"
#include "kits/adnet/HouseAdOverlay.h"
#include "kits/adnet/HouseAds.h"
#include "tests/game/garage/GarageFixture.h"

#include <functional>
#include <vector>

using namespace engine;
namespace keys = game::keys;
using game::Advertisements;
using game::RewardedAdTimer;
using kits::HouseAds;

namespace {

// Opens the real garage scene through GarageFixture, works its buttons and methods, and compares
// the saved keys, labels and visible panels with what each action should leave. Ads, page
// addresses and the URL launcher are process-wide statics, so SetUp puts them in a known state and
// TearDown clears them again. The video tests need a fixed order: open the garage, StartAds, start
// the video, then WatchToTheEnd if it is meant to play. Wallet checks compare against a balance
// read just before the action, so they do not depend on what a new player starts with.
class SettingsPrompts : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        HouseAds::Reset();
        HouseAds::Install();
        Advertisements::Instance = nullptr;
        RewardedAdTimer::value = 1;
        RewardedAdTimer::opened = 0;
        game::GaragePages::Reset();
        game::GarageServices::showInterstitial = [](bool) {}; // a garage opened again shows no ad here
        // Records the address instead of opening a browser. Returning true tells the caller that
        // the launch worked, so follow rewards can be tested without leaving the process.
        OpenUrl::SetLauncher([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        GarageFixture::TearDown();
        HouseAds::Reset();
        Advertisements::Instance = nullptr;
        game::GaragePages::Reset();
        // The launcher captured this fixture, which the test framework destroys after each test;
        // left installed, it would write to a dead object.
        OpenUrl::SetLauncher({});
        // The last test really asks to quit, and the request would otherwise still stand for
        // whichever test runs next in this process.
        Application::ClearQuit();
    }

    // Returns null when the garage does not open, which is why callers wrap it in ASSERT_TRUE
    // before they touch gm(). The 30 frames let the page come up before anything on it is clicked.
    M* OpenSettingsPage() {
        M* m = OpenGarage();
        if (!m) return nullptr;
        m->OpenSettings();
        Frames(30);
        return m;
    }

    // The ad controller as the remote configuration would switch it on, with both slots loaded.
    void StartAds() {
        // The failed-video test calls this once per case, so a controller left from the previous
        // case goes first and Instance is emptied before a new one is added.
        if (ads_) Scene::Current().Destroy(ads_.get());
        Advertisements::Instance = nullptr;
        ads_ = GameObject::Create("Ads");
        ads_->AddComponent<Advertisements>();
        // Initialisation and loading run one after the other, so their times add up; the extra 0.2
        // s keeps the check off the exact boundary. With failing loads the same wait ends with no
        // video ready.
        Seconds(HouseAds::initSeconds + HouseAds::loadSeconds + 0.2);
    }
    // Needs a rewarded video on screen, since the overlay is used straight away. It lets the full
    // length pass, closes the overlay as a player would, and gives the result two frames to reach
    // the garage. The final wait means another video can be started at once, but it also uses up
    // part of any cool-down.
    void WatchToTheEnd() {
        Seconds(HouseAds::rewardedSeconds + 0.2);
        HouseAds::overlay()->GetComponent<kits::HouseAdOverlay>()->Close();
        Frames(2);
        Seconds(HouseAds::loadSeconds + 0.1); // the next video loads
    }

    // Addresses handed to the launcher, in order. A test that counts them per case has to clear
    // the list itself.
    std::vector<std::string> opened;
    Ref<GameObject> ads_;
};

TEST_F(SettingsPrompts, EachOptionWritesItsKeyAndLightsOnlyItsButton) {
    ASSERT_TRUE(OpenSettingsPage());
    const Color on = gm()->activeButtonColor, off = gm()->deactiveButtonColor;
    // Buttons are held as pointers to members, so one loop can look them up on the current gm().
    // The key is a function because it has to be read after the click, not while the table is
    // built.
    struct Case {
        Ref<Button> M::*button;
        std::vector<Ref<Button> M::*> group;
        std::function<int()> key;
        int expected;
    };
    const std::vector<Ref<Button> M::*> graphics = {&M::lowGraphicsButton, &M::mediumGraphicsButton,
                                                    &M::highGraphicsButton};
    const std::vector<Ref<Button> M::*> controls = {&M::arrowsActivateButton, &M::steeringactivateButton,
                                                    &M::tiltActivateButton};
    auto level = [] { return keys::CurrentGraphicsLevel.Get(); };
    auto scheme = [] { return keys::CurrentControllerType.Get(); };
    // Each group goes 2, 0, 1 so that every choice differs from the one before. The second and
    // third cases therefore also show that the button lit earlier goes dark again.
    const Case cases[] = {
        {&M::highGraphicsButton, graphics, level, 2},      {&M::lowGraphicsButton, graphics, level, 0},
        {&M::mediumGraphicsButton, graphics, level, 1},    {&M::tiltActivateButton, controls, scheme, 2},
        {&M::steeringactivateButton, controls, scheme, 1}, {&M::arrowsActivateButton, controls, scheme, 0},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Click(gm()->*c.button), "");
        EXPECT_EQ(c.key(), c.expected);
        // The whole group is checked, not just the clicked button: after choosing high graphics,
        // high must have the active colour while low and medium have the inactive one.
        for (auto b : c.group)
            EXPECT_EQ((gm()->*b)->defaultColor(), b == c.button ? on : off)
                << "after choosing " << c.expected;
    }

    // Units: the key, the multiplier and the unit labels of the records card.
    struct Unit {
        Ref<Button> M::*button;
        const char *saved, *distance, *speed;
        float multiplier;
    };
    // One kilometre is 0.621371 miles, so kilometres keep a factor of 1. Miles come first, which
    // leaves kilometres chosen at the end and lets the check after the loop see the mile button go
    // dark.
    for (const Unit& u :
         {Unit{&M::mileButton, "Mile", "MI", "MPH", 0.621371f}, Unit{&M::kmButton, "KM", "KM", "KMH", 1}}) {
        ASSERT_EQ(Click(gm()->*u.button), "");
        EXPECT_EQ(keys::DistanceUnit.Get(), u.saved);
        EXPECT_FLOAT_EQ(game::TheManager::mileMultiplier, u.multiplier);
        EXPECT_EQ(game::TheManager::currentDistanceUnit, u.distance);
        EXPECT_EQ(gm()->KMLabels.at(0)->text, u.distance);
        EXPECT_EQ(gm()->KMHLabels.at(0)->text, u.speed);
        EXPECT_EQ((gm()->*u.button)->defaultColor(), on);
    }
    EXPECT_EQ(gm()->mileButton->defaultColor(), off);
}

TEST_F(SettingsPrompts, TheCameraSliderRunsFromPointNineToOnePointOneFiveAndOpeningItWritesNothing) {
    keys::GameStatus.Set(1);                    // not a first run: the stored values stay as set here
    keys::CarViewDistanceMultiplier.Set(1.37f); // the pause screen's far end, beyond the garage's
    keys::AudioVolume.Set(0.25f);
    ASSERT_TRUE(OpenSettingsPage());
    // The garage's slider covers 0.9 to 1.15, so 1.37 would sit at (1.37 - 0.9) / 0.25 = 1.88 and
    // is held at 1. Placing the handle must not count as a change by the player, or merely opening
    // the page would cut the stored 1.37 down to 1.15.
    EXPECT_FLOAT_EQ(gm()->cameraViewDistanceSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(gm()->audioVolumeSlider->value(), 0.25f);
    EXPECT_FLOAT_EQ(keys::CarViewDistanceMultiplier.Get(), 1.37f);
    // The stored value is 0.9 + 0.25 * slider, so 0.5 gives 1.025. Since the slider opened at 1,
    // starting with 0 makes each step a real change.
    for (auto [slider, stored] : {std::pair{0.0f, 0.9f}, {1.0f, 1.15f}, {0.5f, 1.025f}}) {
        gm()->cameraViewDistanceSlider->SetValue(slider);
        EXPECT_FLOAT_EQ(keys::CarViewDistanceMultiplier.Get(), stored) << "slider at " << slider;
    }
    // Volume is stored as the slider shows it, with no rescaling.
    gm()->audioVolumeSlider->SetValue(0.8f);
    EXPECT_FLOAT_EQ(keys::AudioVolume.Get(), 0.8f);
}

TEST_F(SettingsPrompts, AFailedVideoSaysWhyAndPaysNothing) {
    struct Case {
        const char* name;
        std::function<void()> fail;
        bool network;
        const char* message;
    };
    const char* later = "Loading video... Please try again later.";
    const char* offline = "Failed to show video. Check your internet connection please.";
    // The message follows the network, not the kind of failure: a video that loaded but would not
    // show gets the same text online as one that never loaded.
    const Case cases[] = {
        {"no video loaded, online", [] { HouseAds::failLoads = 1000; }, true, later},
        {"no video loaded, offline", [] { HouseAds::failLoads = 1000; }, false, offline},
        {"the video fails to show", [] { HouseAds::failShows = 1; }, true, later},
    };
    for (const Case& c : cases) {
        HouseAds::Reset();
        HouseAds::Install();
        // Set after Reset and Install, which start the case afresh, and before StartAds, because
        // loading begins there.
        c.fail();
        game::GarageServices::networkReachable = [&c] { return c.network; };
        ASSERT_TRUE(OpenGarage());
        StartAds();
        const int diamonds = keys::Diamond.Get();
        ASSERT_EQ(Click(gm()->rewardedVideoButton), "") << c.name;
        Seconds(1);
        EXPECT_TRUE(Shown(gm()->mainWarningParent)) << c.name;
        EXPECT_EQ(gm()->mainWarningLabel->text, c.message) << c.name;
        // The loading panel has to go as well, or the player would be left waiting behind the
        // warning.
        EXPECT_FALSE(Shown(gm()->adLoadingParent)) << c.name;
        EXPECT_FALSE(Shown(gm()->rewardAdSuccesParent)) << c.name;
        EXPECT_EQ(keys::Diamond.Get(), diamonds) << c.name;
        gm()->CloseMainWarning();
    }
}

TEST_F(SettingsPrompts, AWatchedVideoPaysADiamondOnlyOnceTheCoolDownHasRunOut) {
    ASSERT_TRUE(OpenGarage());
    EXPECT_FALSE(gm()->rewardedVideoButton->gameObject()
                     ->activeInHierarchy()); // no ad service yet: no button that could only fail
    // The garage is already open at this point, so the button has to appear by itself once the ads
    // are ready, without the scene being opened again.
    StartAds();
    ASSERT_TRUE(gm()->rewardedVideoButton->gameObject()->activeInHierarchy());
    const int diamonds = keys::Diamond.Get();

    ASSERT_EQ(Click(gm()->rewardedVideoButton), "");
    WatchToTheEnd();
    EXPECT_EQ(keys::Diamond.Get(), diamonds + 1);
    EXPECT_TRUE(Shown(gm()->rewardAdSuccesParent));
    EXPECT_EQ(gm()->rewardAdSuccesLabel->text, "+1 DIAMOND");
    // Compared with some slack because WatchToTheEnd lets more time pass after the video ends,
    // including the next load.
    EXPECT_NEAR(game::TheManager::lastWatchedRewarded, Time::time, 7.0);
    EXPECT_EQ(gm()->diamondLabel->text, std::to_string(diamonds + 1));
    gm()->CloseRewardedAdSucces();

    // Cooling down: the button is off, and a video watched from elsewhere in the meantime pays nothing.
    EXPECT_FALSE(gm()->rewardedVideoButton->isEnabled);
    EXPECT_NE(Click(gm()->rewardedVideoButton), "");
    // Calling the method directly goes round the disabled button, so this shows that the payment
    // itself checks the cool-down.
    gm()->ShowRewardedVideo();
    WatchToTheEnd();
    EXPECT_EQ(keys::Diamond.Get(), diamonds + 1);
    EXPECT_TRUE(Shown(gm()->rewardAdSuccesParent));
    EXPECT_EQ(gm()->rewardAdSuccesLabel->text, "THANKS FOR WATCHING");
    gm()->CloseRewardedAdSucces();

    // That video started the 100 s again; once they have passed the button pays again.
    Seconds(95);
    // The load wait inside WatchToTheEnd already counts towards the 100 s, and 95 s more must
    // still fall short. Another 6 s brings the total past 101, so the button has to be back.
    EXPECT_FALSE(gm()->rewardedVideoButton->isEnabled);
    Seconds(6);
    ASSERT_EQ(Click(gm()->rewardedVideoButton), "");
    WatchToTheEnd();
    EXPECT_EQ(keys::Diamond.Get(), diamonds + 2);
}

TEST_F(SettingsPrompts, EachFollowRewardIsPaidOnceAndEitherWayInHidesBothOffers) {
    game::GaragePages::youtubeURL = "https://example.org/channel";
    game::GaragePages::instagramURL = "https://example.org/photos";
    game::GarageServices::networkReachable = [] { return true; };
    // The small offer pays 10 diamonds and the large one 10,000 cash, but both share one claim.
    // Whichever is pressed first decides the reward, and the second press adds nothing.
    struct Case {
        const char* name;
        std::vector<void (M::*)()> presses;
        int diamonds, cash;
    };
    const Case cases[] = {
        {"small, then the large offer",
         {&M::OpenYoutubeFromRewarded, &M::OpenYoutubeFromRewardedMain},
         10,
         0},
        {"large offer, then small", {&M::OpenYoutubeFromRewardedMain, &M::OpenYoutubeFromRewarded}, 0, 10000},
        {"small twice", {&M::OpenYoutubeFromRewarded, &M::OpenYoutubeFromRewarded}, 10, 0},
        {"photo page twice", {&M::OpenInstagramFromRewarded, &M::OpenInstagramFromRewarded}, 10, 0},
    };
    for (const Case& c : cases) {
        // Claims are saved, so each case needs empty storage; otherwise the second case would find
        // its offers already hidden.
        Prefs::OpenMemory();
        ASSERT_TRUE(OpenGarage()) << c.name;
        ASSERT_TRUE(Shown(gm()->youtubeButtonParent)) << c.name;
        ASSERT_TRUE(Shown(gm()->youtubeFollowMain)) << c.name;
        EXPECT_FALSE(Shown(gm()->instagramButtonParent)) << c.name; // one offer at a time
        const int diamonds = keys::Diamond.Get(), cash = keys::Cash.Get();
        opened.clear();
        for (size_t i = 0; i < c.presses.size(); ++i) {
            (gm()->*c.presses[i])();
            // Visibility is checked after the first press only. The second press calls the method
            // although its offer is gone, which tests that the payment itself refuses a repeat.
            if (i > 0) continue;
            const bool youtube = c.presses[0] != &M::OpenInstagramFromRewarded;
            if (youtube) {
                EXPECT_FALSE(Shown(gm()->youtubeButtonParent) || Shown(gm()->youtubeFollowMain)) << c.name;
            } else {
                EXPECT_FALSE(Shown(gm()->instagramButtonParent)) << c.name;
            }
        }
        EXPECT_EQ(keys::Diamond.Get() - diamonds, c.diamonds) << c.name;
        EXPECT_EQ(keys::Cash.Get() - cash, c.cash) << c.name;
        EXPECT_EQ(opened.size(), 2u) << c.name; // the page opens each time; only the reward is once
        // The channel claimed, the photo page is offered next.
        if (c.presses[0] != &M::OpenInstagramFromRewarded) {
            EXPECT_TRUE(Shown(gm()->instagramButtonParent)) << c.name;
        }
    }
    // Without a network, or without the channel's address, nothing is offered.
    Prefs::OpenMemory();
    game::GarageServices::networkReachable = [] { return false; };
    ASSERT_TRUE(OpenGarage());
    EXPECT_FALSE(Shown(gm()->youtubeButtonParent) || Shown(gm()->instagramButtonParent));
    game::GarageServices::networkReachable = [] { return true; };
    game::GaragePages::youtubeURL.clear();
    ASSERT_TRUE(OpenGarage());
    EXPECT_FALSE(Shown(gm()->youtubeButtonParent));
    // With no channel to offer, the photo page takes its place at once instead of waiting for a
    // claim.
    EXPECT_TRUE(Shown(gm()->instagramButtonParent));
}

TEST_F(SettingsPrompts, TheConsentPromptIsTheAdsDialogAndEitherAnswerIsRecorded) {
    ASSERT_TRUE(OpenSettingsPage());
    gm()->ActivateGDPR();
    Seconds(0.3);
    GameObject* dialog = HouseAds::consentDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->activeInHierarchy());
    // Showing the dialog must record nothing; the key changes only with an answer.
    EXPECT_EQ(keys::GDPR.Get(), 0);
    gm()->DeclineGDPRButton();
    Frames(1);
    EXPECT_FALSE(dialog->activeInHierarchy());
    // A refusal stores 1 too, so this key says that the question was answered and must not be read
    // as consent given.
    EXPECT_EQ(keys::GDPR.Get(), 1);
    EXPECT_EQ(gm()->currentAltMenu, "SettingsMenu"); // the page stays under it
}

TEST_F(SettingsPrompts, EscClosesThePromptOnTopThenTheSettingsPageAndQuitLeavesTheGame) {
    ASSERT_TRUE(OpenSettingsPage());
    gm()->ExitGameButton();
    Frames(20);
    ASSERT_TRUE(Shown(gm()->exitGameConfirmation));
    // One press closes one layer: the confirmation goes, and the settings page beneath it stays
    // open.
    Key(Key::Escape);
    EXPECT_FALSE(Shown(gm()->exitGameConfirmation));
    EXPECT_EQ(gm()->currentAltMenu, "SettingsMenu");
    gm()->OpenPrivacyPanel();
    Frames(20);
    Key(Key::Escape);
    EXPECT_FALSE(Shown(gm()->PrivacyPolicyPanel));
    // Leaving the privacy panel with Esc still leaves the policy marked as accepted.
    EXPECT_EQ(keys::AcceptPrivacyPolicy.Get(), 1);
    Key(Key::Escape);
    EXPECT_TRUE(gm()->currentAltMenu.empty());
    EXPECT_FALSE(Shown(gm()->settingsParent));

    gm()->OpenSettings();
    gm()->ExitGameButton();
    Frames(30);
    // The button is found by its name under the pivot, so renaming it in the scene breaks this
    // step. Confirming only raises a request that can be read back, which lets the test carry on.
    ASSERT_EQ(Click(gm()->exitGamePivot->transform()->Find("YesButton")->gameObject()), "");
    EXPECT_TRUE(Application::quitRequested());
}

} // namespace
