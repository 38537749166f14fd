// The garage's start on the real scene: the first run's keys and a second start that changes none, the
// opening count's prompts and interstitial, and the back walk from every menu to the showroom.
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "game/state/SavedKeys.h"
#include "game/state/SavedValues.h"
#include "tests/game/garage/GarageFixture.h"

using namespace engine;
namespace keys = game::keys;

namespace {

class GarageStart : public GarageFixture {};

TEST_F(GarageStart, AFirstRunWritesItsKeysAndASecondStartChangesNone) {
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(keys::GameStatus.Get(), 1);
    EXPECT_EQ(keys::CurrentGraphicsLevel.Get(), 1);
    EXPECT_EQ(keys::DistanceUnit.Get(), "KM");
    EXPECT_EQ(keys::AudioVolume.Get(), 1.0f);
    EXPECT_EQ(keys::CarViewDistanceMultiplier.Get(), 1.0f);
    EXPECT_EQ(keys::CurrentCarID.Get(), "010");
    EXPECT_EQ(keys::CarOwned("010").Get(), 1);
    // The per-vehicle defaults from the catalogue record of 010.
    EXPECT_EQ(keys::CurrentRimID("010").Get(), "010");
    EXPECT_EQ(keys::CurrentTireSizeID("010").Get(), "040");
    EXPECT_EQ(keys::CurrentVinylName("010").Get(), "000");
    EXPECT_EQ(keys::CurrentBodyColor("010").Get(), (Color{0.85f, 0.12f, 0.1f, 1}));
    EXPECT_FLOAT_EQ(keys::CurrentRimMetallic("010").Get(), 0.6f);
    EXPECT_FLOAT_EQ(keys::CurrentWeight("010").Get(), 205.0f);
    EXPECT_EQ(keys::CurrentWindowStickerType("010").Get(), "First");
    EXPECT_EQ(gm()->currentMenu, "Garage");

    // The player changes things; the next garage keeps them.
    keys::CurrentGraphicsLevel.Set(2);
    keys::CurrentRimID("010").Set("030");
    keys::CurrentBodyColor("010").Set(Color{0, 0, 1, 1});
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(keys::CurrentGraphicsLevel.Get(), 2);
    EXPECT_EQ(keys::CurrentRimID("010").Get(), "030");
    EXPECT_EQ(keys::CurrentBodyColor("010").Get(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(keys::MainGarageOpenedNew.Get(), 2);
}

TEST_F(GarageStart, OnlyTheFifthOpeningSinceInstallationAsksForARating) {
    for (int before : {3, 4, 5}) {
        keys::MainGarageOpenedNew.Set(before);
        ASSERT_TRUE(OpenGarage());
        EXPECT_EQ(Shown(gm()->askForEnyingParent), before == 4) << "opened before: " << before;
    }
}

TEST_F(GarageStart, EveryGarageButTheFirstOfARunAsksForAnInterstitial) {
    int asked = 0;
    game::GarageServices::showInterstitial = [&](bool online) {
        EXPECT_FALSE(online);
        ++asked;
    };
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(gm()->fadeStart->activeSelf());
    EXPECT_FALSE(gm()->fadeLoading->activeSelf());
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(gm()->fadeStart->activeSelf());
    EXPECT_TRUE(gm()->fadeLoading->activeSelf());

    // Without an ad controller the garage opens the same and asks nobody.
    game::GarageServices::Reset();
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(gm()->currentMenu, "Garage");
}

TEST_F(GarageStart, BackWalksOneLevelAtATimeFromThePaintEditorToTheShowroom) {
    ASSERT_TRUE(OpenGarage());
    gm()->currentMenu = "Visual";
    gm()->currentCustomizationMenu = "Paint";
    for (const char* expected : {"PaintMain", "Main"}) {
        gm()->BackButton();
        EXPECT_EQ(gm()->currentMenu, "Visual");
        EXPECT_EQ(gm()->currentCustomizationMenu, expected);
    }
    gm()->BackButton();
    EXPECT_EQ(gm()->currentMenu, "Garage");
    EXPECT_TRUE(Shown(gm()->selectCarParent));
    EXPECT_FALSE(Shown(gm()->backButtonObject));
}

TEST_F(GarageStart, LookModeTheCustomisationMenuAndTheSettingsOverlayEachHaveAWayBack) {
    ASSERT_TRUE(OpenGarage());
    gm()->LookButton();
    EXPECT_EQ(gm()->currentMenu, "LookCar");
    EXPECT_TRUE(Shown(gm()->lookMenuParent));
    Key(Key::Escape); // the look menu's own back button
    EXPECT_EQ(gm()->currentMenu, "Garage");
    EXPECT_FALSE(Shown(gm()->lookMenuParent));

    gm()->OpenVisual();
    EXPECT_EQ(gm()->currentMenu, "Visual");
    gm()->BackButton();
    EXPECT_EQ(gm()->currentMenu, "Garage");

    // Settings over the drive panel: back restores that panel and takes the backdrop away.
    gm()->currentMenu = "Drive";
    gm()->driveParent = GameObject::Create("Drive"); // the drive panel joins with the maps menu
    gm()->OpenSettings();
    Frames(3);
    EXPECT_EQ(gm()->currentAltMenu, "SettingsMenu");
    EXPECT_FALSE(gm()->mainCamera->enabled()); // the frozen picture stands in for the scene
    gm()->BackButton();
    EXPECT_EQ(gm()->currentMenu, "Drive");
    EXPECT_TRUE(gm()->currentAltMenu.empty());
    EXPECT_TRUE(Shown(gm()->driveParent));
    EXPECT_FALSE(Shown(gm()->settingsParent));
    EXPECT_TRUE(gm()->mainCamera->enabled());
    EXPECT_FALSE(gm()->mainCamera->targetTexture);
}

TEST_F(GarageStart, ASecondFreezeFrameStopsTheFirstAndLetsGoOfItsPicture) {
    ASSERT_TRUE(OpenGarage());
    gm()->OpenSettings();
    Frames(1);
    std::weak_ptr<RenderTexture> first = gm()->renderTexture;
    ASSERT_FALSE(first.expired());
    game::GarageServices::createMarketPanel = [] { return GameObject::Create("Market"); };
    gm()->OpenMarket(); // a second backdrop while the first still holds its picture
    EXPECT_TRUE(first.expired());
    Frames(3);
    EXPECT_TRUE(gm()->renderTexture);
    EXPECT_EQ(gm()->mainCamera->targetTexture, gm()->renderTexture);
    gm()->CloseMarket();
    EXPECT_FALSE(gm()->renderTexture);
    EXPECT_TRUE(gm()->mainCamera->enabled());
}

} // namespace
