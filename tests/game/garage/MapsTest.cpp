// The map menu on the real garage scene and the drive start: card sizes, the carousel's keys, drag and
// last map, unlocking at the edge of the wallet through the modal confirmation, the starting map, and a
// ride that leaves through the loading screen for the map's scene.
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "game/garage/MapButton.h"
#include "game/garage/MapKeeper.h"
#include "game/garage/MapParentSizeSetter.h"
#include "game/garage/SceneLoaderManager.h"
#include "game/state/SavedKeys.h"
#include "game/vehicle/VehicleController.h"
#include "tests/game/garage/GarageFixture.h"

#include <cmath>

using namespace engine;
namespace keys = game::keys;
using game::MapKeeper;
using game::SceneLoaderManager;

namespace {

// Checks the scale curve alone, with no scene loaded. A card keeps its full size close to the
// centre, shrinks further out, and stops shrinking at 1/1.8, so far cards stay readable in the
// row.
TEST(MapCardScale, ShrinksWithTheDistanceFromTheCentre) {
    struct Case {
        float x, scale;
    };
    // 0.25 is still inside the full-size zone, and 0.5 and -0.5 must agree because only the
    // distance counts, not the side. 1.35 is the spacing of two cards in the carousel, so a direct
    // neighbour has already reached the smallest size, and 5.4, four cards away, gets no smaller.
    for (Case c : {Case{0, 1}, Case{0.25f, 1}, Case{0.5f, 1 / 1.2f}, Case{-0.5f, 1 / 1.2f},
                   Case{1.35f, 1 / 1.8f}, Case{5.4f, 1 / 1.8f}})
        EXPECT_NEAR(game::MapParentSizeSetter::CardScale(c.x), c.scale, 1e-5f) << "x " << c.x;
}

// Adds the map menu's helpers to the garage fixture. Tests that loop over cases call TearDown and
// SetUp by hand, so SetUp has to give a fresh start however often it runs.
class Maps : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        // These statics outlive a scene and a test: a ride leaves its scene name, its mode and its
        // map ID behind, and the next test would start with them.
        SceneLoaderManager::sceneNameToLoad = "MainGarage";
        game::TheManager::trafficMode = false;
        game::TheManager::currentMapID.clear();
    }
    // The garage, then the showroom's RIDE button; the menu is up once its flash has passed.
    void OpenMaps() {
        // An ASSERT in a helper returns from the helper only, so after a failure here the calling
        // test still runs on and reports further errors.
        ASSERT_TRUE(OpenGarage());
        ASSERT_EQ(Click(gm()->openMapsButton), "");
        // The menu comes up over several frames, and until it has, currentMenu and the cards are
        // not ready to be checked.
        Frames(40);
        ASSERT_EQ(gm()->currentMenu, "Maps");
        ASSERT_TRUE(Shown(gm()->mapsMenuParent));
    }
    MapKeeper* Centred() { return gm()->CentredMap(); }
    // No card may be centred, so the null case becomes a readable "none" in a failed comparison
    // instead of a crash.
    std::string CentredID() { return Centred() ? Centred()->mapID : "none"; }
    void StepRight(int times) {
        for (int i = 0; i < times; ++i) {
            Key(Key::Right);
            // Key itself takes two frames, down and up. The 40 more let the carousel come to rest,
            // so the next press starts from a centred card.
            Frames(40);
        }
    }
    bool ConfirmationShown() { return Shown(gm()->buyConfirmationParent); }
};

TEST_F(Maps, TheCarouselShowsEveryMapWithTheStartingMapFreeAndTheOthersPriced) {
    OpenMaps();
    ASSERT_EQ(gm()->mapKeepers.size(), 4u);
    const char* ids[] = {"010", "020", "030", "040"};
    // Positions are measured from the first card, so the check holds wherever the scroll view
    // sits. Card 3 is expected 1.35 * 3 = 4.05 to its right.
    const float x0 = gm()->mapParents[0]->transform()->position().x;
    for (int i = 0; i < 4; ++i) {
        MapKeeper& k = *gm()->mapKeepers[i];
        EXPECT_EQ(k.mapID, ids[i]);
        EXPECT_NEAR(gm()->mapParents[i]->transform()->position().x - x0, 1.35f * i, 1e-3f);
        EXPECT_EQ(k.unlocked, i == 0) << k.mapID;
        EXPECT_EQ(Shown(k.lockedParent), i != 0);
        EXPECT_FALSE(k.mapSceneName.empty());
        EXPECT_TRUE(k.mapTexture && k.mapTexture->mainTexture) << "picture of " << k.mapID;
    }
    EXPECT_EQ(gm()->mapKeepers[1]->costLabel->text, "15,000");
    // With no distance ridden the label carries the unit alone, without a number.
    EXPECT_EQ(gm()->mapKeepers[0]->totalDriftKMLabel->text, "KM");
    // The centred card is full size and the next one as small as cards get.
    EXPECT_NEAR(gm()->mapParents[0]->transform()->localScale.x, 1, 1e-3f);
    EXPECT_NEAR(gm()->mapParents[1]->transform()->localScale.x, 1 / 1.8f, 1e-3f);
    // nextMapButton is the drive button. It is enabled because the centred map is the free one,
    // while the left arrow is off because nothing lies before the first card.
    EXPECT_TRUE(gm()->nextMapButton->isEnabled);
    EXPECT_FALSE(gm()->leftMapArrow->isEnabled);
    EXPECT_TRUE(gm()->rightMapArrow->isEnabled);
    EXPECT_FALSE(Shown(gm()->carPosition));
}

TEST_F(Maps, RightStepsToTheLastMapAndStopsThereWithTheDriveButtonOnlyForUnlockedMaps) {
    OpenMaps();
    StepRight(1);
    EXPECT_EQ(CentredID(), "020");
    EXPECT_FALSE(gm()->nextMapButton->isEnabled);
    // From card 1, three steps would reach index 4. The index has to stop at 3, the last of the
    // four.
    StepRight(3); // one more than there are
    EXPECT_EQ(gm()->currentMapArrayNo, 3);
    EXPECT_FALSE(gm()->rightMapArrow->isEnabled);
    EXPECT_TRUE(gm()->leftMapArrow->isEnabled);
    EXPECT_NEAR(gm()->mapParents[3]->transform()->localScale.x, 1, 1e-3f);
    Key(Key::Left);
    Frames(40);
    EXPECT_EQ(CentredID(), "030");
}

TEST_F(Maps, AQuickDragCoastsOnToTheNextCardWhereASlowOneSpringsBack) {
    // The same 200 pixels (0.4 of the way to the next card), dragged in 4 frames or in 40.
    for (int frames : {4, 40}) {
        OpenMaps();
        // The drag starts on the first card's own place, converted to screen pixels, so the touch
        // lands on the carousel.
        const vec2 start = UIRoot::Main()->WorldToScreen(gm()->mapParents[0]->transform()->position());
        UIEvents::Touch(0, TouchPhase::Began, start);
        Frames(1);
        for (int i = 1; i <= frames; ++i) {
            // Each position is computed from the start, so both drags end exactly 200 pixels to
            // the left. The fast one covers 50 pixels a frame and the slow one 5, which leaves
            // speed as the only difference.
            UIEvents::Touch(0, TouchPhase::Moved, start - vec2(200.0f * i / frames, 0));
            Frames(1);
        }
        UIEvents::Touch(0, TouchPhase::Ended, start - vec2(200, 0));
        Frames(120);
        // 0.4 of a card is short of halfway, so without momentum the nearest card is still the
        // first. Only the fast drag's speed carries it to card 1.
        EXPECT_EQ(gm()->currentMapArrayNo, frames == 4 ? 1 : 0) << frames << " frames";
        const float centre = gm()->mapScroll->panel()->clipCenterWorld().x;
        EXPECT_NEAR(gm()->mapParents[gm()->currentMapArrayNo]->transform()->position().x, centre, 0.01f);
        // Starts the next round with a fresh save and fresh statics. SetUp has to come last,
        // because the test framework runs its own TearDown after the body.
        TearDown();
        SetUp();
    }
}

TEST_F(Maps, TheLastMapIsCentredOnOpeningAndAMapThatIsGoneLeavesTheFirst) {
    // "030" sits at index 2. "999" matches no card, so the menu falls back to index 0 instead of
    // failing.
    for (auto [last, expected] : {std::pair{"030", 2}, std::pair{"999", 0}}) {
        keys::LastMap.Set(last);
        OpenMaps();
        Frames(60);
        EXPECT_EQ(gm()->currentMapArrayNo, expected) << last;
        TearDown();
        SetUp();
    }
}

TEST_F(Maps, OpeningTheMapsAgainWhileTheyOpenDoesNothing) {
    ASSERT_TRUE(OpenGarage());
    gm()->OpenMaps();
    // Five frames in, the menu is still opening, which is the state in which a second open or a
    // way back must be ignored.
    Frames(5);
    gm()->OpenMaps();
    gm()->BackToCarsButton(); // going back while the menu comes up does nothing either
    Frames(40);
    EXPECT_EQ(gm()->currentMenu, "Maps");
    EXPECT_EQ(gm()->mapParents.size(), 4u);
    int cards = 0;
    // Counts the cards under the parent itself, by names beginning with "Map". A second build
    // could leave duplicates in the scene even while mapParents lists four.
    for (Transform* c : gm()->mapParents[0]->transform()->parent()->children())
        cards += c->gameObject()->name.rfind("Map", 0) == 0 ? 1 : 0;
    EXPECT_EQ(cards, 4);
}

TEST_F(Maps, UnlockingAtTheEdgeOfTheWallet) {
    struct Case {
        int32_t cash;
        bool unlocks;
    };
    // The price is 15,000: a wallet holding exactly that is enough, and one unit less leads to the
    // market instead of the confirmation.
    for (Case c : {Case{15000, true}, Case{14999, false}}) {
        keys::Cash.Set(c.cash);
        // Set again in each round, because SetUp resets the services.
        game::GarageServices::createMarketPanel = [] { return GameObject::Create("TestMarket"); };
        OpenMaps();
        StepRight(1);
        ASSERT_EQ(Click(gm()->mapParents[1]), "");
        Frames(5);
        EXPECT_EQ(ConfirmationShown(), c.unlocks) << c.cash;
        EXPECT_EQ(game::TheManager::marketParent && game::TheManager::marketParent->activeSelf(), !c.unlocks);
        if (c.unlocks) {
            EXPECT_EQ(gm()->buyPriceLabel->text, "15,000");
            ASSERT_EQ(Click(Find("/UI Root/BuyConfirmation/Pivot/YesButton")), "");
            EXPECT_EQ(keys::Cash.Get(), 0);
            EXPECT_EQ(keys::MapUnlocked("020").Get(), 1);
            EXPECT_TRUE(gm()->nextMapButton->isEnabled) << "at once, without waiting for a frame";
            EXPECT_TRUE(Shown(gm()->mapUnlockedParent));
            EXPECT_EQ(gm()->cashLabel->text, "0");
        } else {
            EXPECT_EQ(keys::Cash.Get(), c.cash);
            EXPECT_NE(keys::MapUnlocked("020").Get(), 1);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(Maps, YesBuysTheCardTheConfirmationShowedAndChecksTheWalletAgain) {
    keys::Cash.Set(100000);
    OpenMaps();
    StepRight(1);
    // UnlockMap is called directly here, not through a click on the card, so the test supplies the
    // price itself.
    gm()->currentPrice = gm()->mapKeepers[1]->mapPrice;
    gm()->UnlockMap();
    ASSERT_TRUE(ConfirmationShown());
    // The carousel moves on under the open confirmation: yes still buys what it showed, at its price.
    gm()->CenterMap(2);
    Frames(40);
    ASSERT_EQ(CentredID(), "030");
    gm()->ConfirmYes();
    EXPECT_EQ(keys::MapUnlocked("020").Get(), 1);
    EXPECT_NE(keys::MapUnlocked("030").Get(), 1);
    EXPECT_EQ(keys::Cash.Get(), 100000 - 15000);
    EXPECT_FALSE(gm()->nextMapButton->isEnabled) << "the centred map is still locked";
    gm()->CloseMapUnlocked();

    // The wallet shrinks while the confirmation is open: yes charges nothing.
    gm()->currentPrice = gm()->mapKeepers[2]->mapPrice;
    gm()->UnlockMap();
    ASSERT_TRUE(ConfirmationShown());
    // The price was affordable when the confirmation opened, but 39,999 no longer covers it. Yes
    // must compare against the wallet as it is now, and leave both the cash and the lock alone.
    keys::Cash.Set(39999);
    gm()->ConfirmYes();
    EXPECT_EQ(keys::Cash.Get(), 39999);
    EXPECT_NE(keys::MapUnlocked("030").Get(), 1);
}

TEST_F(Maps, TheStartingMapAndAnUncentredCardOfferNothing) {
    // With this much cash, a missing confirmation cannot be put down to the price.
    keys::Cash.Set(1000000);
    OpenMaps();
    ASSERT_EQ(Click(gm()->mapParents[0]), ""); // "010", centred and free
    gm()->UnlockMap();
    EXPECT_FALSE(ConfirmationShown());
    // Calls the handler directly, so it is the button's own check for the centred card that is
    // tested, not whether a click could land there.
    gm()->mapParents[2]->GetComponent<game::MapButton>()->OnClick(); // not in the centre
    Frames(2);
    EXPECT_FALSE(ConfirmationShown());
    EXPECT_EQ(keys::Cash.Get(), 1000000);
    EXPECT_TRUE(MapKeeper::IsUnlocked("010"));
    EXPECT_FALSE(MapKeeper::IsUnlocked("020"));
}

TEST_F(Maps, ALockedMapCannotBeRidden) {
    OpenMaps();
    StepRight(1);
    gm()->SelectMap(); // what a key or the console could reach past the disabled button
    Key(Key::Enter);   // Enter on a locked card offers it instead
    // Longer than the fade before a ride, so a load that had wrongly been started would show by
    // now.
    Frames(40);
    EXPECT_FALSE(SceneManager::hasPendingLoad());
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGarage");
    EXPECT_EQ(keys::LastMap.Get(), "");
}

TEST_F(Maps, DriveStoresTheMapAndModeAndRidesItThroughTheLoadingScreen) {
    OpenMaps();
    ASSERT_EQ(Click(Find("/UI Root/Maps/BottomCorner/Modes/Traffic")), "");
    EXPECT_TRUE(game::TheManager::trafficMode);
    EXPECT_EQ(gm()->trafficModeButtons[1]->color, gm()->activeButtonColor);
    // Copied before the click, since the keeper belongs to the garage scene and that scene is gone
    // once the loader is active.
    const std::string scene = Centred()->mapSceneName;
    ASSERT_EQ(Click(gm()->nextMapButton), "");
    // Both are stored at the click, before the fade, so they are in place whichever scene comes
    // next.
    EXPECT_EQ(keys::LastMap.Get(), "010");
    EXPECT_EQ(game::TheManager::currentMapID, "010");
    Frames(25); // the fade
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneLoader");
    EXPECT_EQ(SceneLoaderManager::sceneNameToLoad, scene);
    auto* bar = Get<ProgressBar>("/UI Root/Screen/Centre/Bar");
    ASSERT_TRUE(bar);
    float last = bar->value();
    bool moved = false;
    // The scene is tested before each read of the bar, because the bar goes away with the loading
    // screen. The frame limit turns a load that never finishes into a failure instead of an
    // endless loop.
    while (SceneManager::activeSceneName() == "SceneLoader") {
        moved = moved || bar->value() > last;
        last = bar->value();
        Frames(1);
        ASSERT_LT(engine::Time::frameCount, 100000);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(SceneManager::activeSceneName(), scene);
    Frames(5);
    EXPECT_TRUE(game::TheManager::vehicleController);
    EXPECT_TRUE(game::TheManager::trafficMode);
}

TEST_F(Maps, TheLoadingScreenOpensTheGarageForANameThatIsNoScene) {
    // An unknown name, the loading screen's own name, which would load itself again, and no name
    // at all. Each must end in the garage with exactly one logged error, so the collector is made
    // anew in each round.
    for (const char* name : {"NoSuchMap", "SceneLoader", ""}) {
        keys::CurrentCarID.Set("010");
        LogErrorCollector errors;
        SceneLoaderManager::sceneNameToLoad = name;
        LoadScene("SceneLoader");
        Frames(60);
        EXPECT_EQ(SceneManager::activeSceneName(), "MainGarage") << '"' << name << '"';
        ASSERT_EQ(errors.errors().size(), 1u);
        EXPECT_NE(errors.errors()[0].find("the garage opens instead"), std::string::npos);
    }
}

TEST_F(Maps, TheDrivePanelShowsTheCompletionShareAndZeroWithoutChallenges) {
    struct Case {
        std::function<float()> share;
        const char* label;
        float fill;
    };
    // An empty std::function throws when called, so the missing share must be caught before the
    // call. 0.375 gives 37.5 with the percent sign in front, and a NaN share is shown as zero and
    // must not reach the fill.
    for (const Case& c : {Case{nullptr, "%0.0", 0}, Case{[] { return 0.375f; }, "%37.5", 0.375f},
                          Case{[] { return NAN; }, "%0.0", 0}}) {
        ASSERT_TRUE(OpenGarage());
        auto image = GameObject::Create("Share")->AddComponent<Sprite>();
        auto label = GameObject::Create("ShareLabel")->AddComponent<Label>();
        gm()->eventCompletedPercentageImage = image;
        gm()->eventCompletedPercentageLabel = label;
        game::GarageServices::totalEventCompletedPercentage = c.share;
        gm()->DriveButton();
        EXPECT_EQ(gm()->currentMenu, "Drive");
        EXPECT_EQ(label->text, c.label);
        EXPECT_FLOAT_EQ(image->fillAmount, c.fill);
        TearDown();
        SetUp();
    }
}

// The way back also goes through the loading screen, which is already active a few frames after
// the key.
TEST_F(Maps, EscOnTheTestRideGoesBackToTheGarage) {
    LoadScene("TestTrack");
    Key(Key::Escape);
    Frames(2);
    EXPECT_EQ(SceneManager::activeSceneName(), "SceneLoader");
    Frames(60);
    EXPECT_EQ(SceneManager::activeSceneName(), "MainGarage");
}

} // namespace
