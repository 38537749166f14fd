// The wheel, vinyl and stance editors on the real garage: prices by class, the rim size's ends and the
// tyre ids, the selector's ends, the two wheel anchors of a motorcycle, a saved choice that matches no
// entry, the saved look back after leaving unpaid, and the desktop keys.
#include "engine/content/Asset.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/TuningStanceSetter.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/VehicleController.h"
#include "game/vehicle/WheelMount.h"
#include "tests/game/garage/PartsFixture.h"

using namespace engine;
namespace keys = game::keys;

namespace {

TEST_F(PartsFixture, PricesOfRimsVinylsAndStanceByClass) {
    // Rims keep their own price; vinyls are 600 or 700 a class level; the stance is 1,200 a squared level.
    struct Case {
        const char* id;
        int level;
    };
    for (Case c : {Case{"010", 1}, Case{"020", 2}, Case{"040", 3}}) {
        SCOPED_TRACE(c.id);
        engine::Prefs::OpenMemory();
        OpenOn(c.id);
        gm()->OpenRims();
        for (int step = 0; step < 3; ++step) {
            auto* rim =
                gm()->currentShowingArray[gm()->currentArrayNumber]->GetComponent<game::PartProperties>();
            EXPECT_EQ(gm()->currentCustomizationPrice, rim->price);
            EXPECT_EQ(gm()->customizationCostLabel->text, game::WithThousands(int64_t{rim->price}));
            ClickDown();
        }
        gm()->BackButton();
        gm()->OpenTuningStance();
        EXPECT_EQ(gm()->currentCustomizationPrice, 1200 * c.level * c.level);
        gm()->BackButton();
        gm()->OpenVinyls();
        EXPECT_EQ(gm()->currentCustomizationPrice, 700 * c.level);
        gm()->OpenPlainVinyls();
        EXPECT_EQ(gm()->currentCustomizationPrice, 600 * c.level);
        gm()->OpenColorfulVinyls();
        EXPECT_EQ(gm()->currentCustomizationPrice, 700 * c.level);
        EXPECT_EQ(gm()->customizationCostLabel->text, game::WithThousands(int64_t{700 * c.level}));
        gm()->BackButton();
        gm()->BackButton();
    }
    EXPECT_EQ(keys::Cash.Get(), 1000000); // looking is free
}

TEST_F(PartsFixture, TheStanceOfAClassTwoMotorcycleCosts4800) {
    OpenOn("020");
    gm()->OpenTuningStance();
    EXPECT_EQ(gm()->customizationCostLabel->text, "4,800");
    ASSERT_EQ(Click(gm()->installButton), "");
    ASSERT_EQ(Click(YesButton()), "");
    EXPECT_EQ(keys::Cash.Get(), 1000000 - 4800);
}

TEST_F(PartsFixture, TheRimSizeStopsAtBothEndsAndEachLevelShowsItsTyre) {
    EXPECT_EQ(M::getTireSizeID(-1), "040");
    EXPECT_EQ(M::getTireSizeID(7), "040");
    EXPECT_EQ(M::getRimSizeLevel("abc"), 3);
    for (int level = 0; level <= 6; ++level)
        EXPECT_EQ(M::getRimSizeLevel(M::getTireSizeID(level)), level);

    OpenOn("010");
    gm()->OpenRims();
    EXPECT_EQ(gm()->tireIDs, (std::vector<std::string>{"010", "020", "030", "040", "050", "060", "070"}));
    EXPECT_EQ(gm()->currentRimSizeLevel, 3); // the factory size "040"
    for (int i = 0; i < 5; ++i)
        gm()->LargerRimButton();
    EXPECT_EQ(gm()->currentRimSizeLevel, 6);
    EXPECT_EQ(gm()->selectedTireSizeID, "010");
    EXPECT_NEAR(gm()->rimSizeBar->value(), 1.0f, 1e-3f);
    EXPECT_FALSE(gm()->largerRimButton->isEnabled);
    EXPECT_TRUE(gm()->smallerRimButton->isEnabled);
    // The shown tyre is the size's, and the rims grow to the largest scale.
    for (auto* list : {&gm()->tiresFL, &gm()->tiresRL})
        for (size_t i = 0; i < list->size(); ++i)
            EXPECT_EQ((*list)[i]->activeSelf(), gm()->tireIDs[i] == "010");
    EXPECT_FLOAT_EQ(gm()->showingRimsFL[0]->transform()->localScale.y, 1.21f);
    for (int i = 0; i < 8; ++i)
        gm()->SmallerRimButton();
    EXPECT_EQ(gm()->currentRimSizeLevel, 0);
    EXPECT_EQ(gm()->selectedTireSizeID, "070");
    EXPECT_FLOAT_EQ(gm()->rimSizeBar->value(), 0.0f);
    EXPECT_FALSE(gm()->smallerRimButton->isEnabled);
}

TEST_F(PartsFixture, TheWheelEditorFitsRimsOnTheTwoAnchorsOfAMotorcycle) {
    OpenOn("010");
    gm()->OpenRims();
    GameObject* car = game::TheManager::carObject.get();
    const auto anchors = game::WheelAnchors(*car);
    ASSERT_EQ(anchors.size(), 2u);
    const size_t rims = gm()->showingRims.size();
    EXPECT_GE(rims, 6u);
    EXPECT_EQ(gm()->showingRimsFL.size(), rims);
    EXPECT_EQ(gm()->showingRimsRL.size(), rims);
    EXPECT_TRUE(gm()->showingRimsFR.empty() && gm()->showingRimsRR.empty());
    for (size_t i = 0; i < rims; ++i) {
        EXPECT_EQ(gm()->showingRimsFL[i]->transform()->parent(), anchors[0]->transform());
        EXPECT_EQ(gm()->showingRimsRL[i]->transform()->parent(), anchors[1]->transform());
    }
    // The motorcycle's own rims and tyres make way; the saved (factory) rim is the one on show.
    for (const auto& g : gm()->scp->rimsFirst)
        EXPECT_TRUE(!g || !g->activeSelf());
    EXPECT_EQ(ShownRim(), gm()->scp->stockRimID);
}

// What is on the motorcycle reads as installed and offers no sale; another rim or another size offers one.
TEST_F(PartsFixture, TheFittedWheelReadsInstalledAndAnyOtherRimOrSizeIsOffered) {
    OpenOn("010");
    gm()->OpenRims();
    auto offered = [&] { return Shown(gm()->installButton) && Shown(gm()->customizationCostParent); };
    EXPECT_FALSE(offered());
    EXPECT_TRUE(Shown(gm()->installedSprite));
    ClickDown();
    EXPECT_TRUE(offered());
    EXPECT_FALSE(Shown(gm()->installedSprite));
    Click(gm()->selectorUpArrow);
    Frames(1);
    EXPECT_FALSE(offered()) << "back on the fitted rim";
    gm()->LargerRimButton();
    EXPECT_TRUE(offered()) << "the fitted rim a size larger";
    gm()->SmallerRimButton();
    EXPECT_FALSE(offered());
    gm()->ConfirmationAskCustomization();
    EXPECT_FALSE(gm()->confirmationOpen()) << "nothing to sell";
}

TEST_F(PartsFixture, ASelectorNeverStepsPastEitherEnd) {
    OpenOn("010");
    for (bool wheels : {true, false}) {
        SCOPED_TRACE(wheels ? "wheels" : "vinyls");
        if (wheels)
            gm()->OpenRims();
        else
            gm()->OpenVinyls();
        const int count =
            static_cast<int>(wheels ? gm()->currentShowingArray.size() : gm()->currentShowingTextures.size());
        ASSERT_EQ(gm()->currentArrayNumber, 0);
        EXPECT_FALSE(gm()->selectorUpArrow->isEnabled);
        gm()->currentDirection = -1;
        gm()->SelectorArrow(); // past the first entry, whatever calls it
        EXPECT_EQ(gm()->currentArrayNumber, 0);
        for (int i = 0; i < count + 2; ++i)
            ClickDown();
        EXPECT_EQ(gm()->currentArrayNumber, count - 1);
        EXPECT_FALSE(gm()->selectorDownArrow->isEnabled);
        gm()->currentDirection = 1;
        gm()->SelectorArrow();
        EXPECT_EQ(gm()->currentArrayNumber, count - 1);
        gm()->BackButton();
    }
}

TEST_F(PartsFixture, ASavedRimOrVinylThatMatchesNoEntryStartsAtTheFirst) {
    OpenOn("010");
    keys::CurrentRimID("010").Set("999");
    keys::CurrentVinylType("010").Set("Camouflage");
    keys::CurrentVinylName("010").Set("zzz");
    game::TheManager::GetCurrentCarValues(true);
    gm()->OpenRims();
    ClickDown();
    ClickDown();
    gm()->BackButton();
    gm()->OpenRims(); // a previous editor's position is not where an unknown rim starts
    EXPECT_EQ(gm()->currentArrayNumber, 0);
    ClickDown();
    ClickDown();
    gm()->BackButton();
    gm()->OpenVinyls();
    EXPECT_EQ(gm()->currentArrayNumber, 0);
    EXPECT_EQ(gm()->currentArrayNumberToRemember, -1000);
    EXPECT_TRUE(Shown(gm()->installButton)); // nothing of this list is on the motorcycle
}

TEST_F(PartsFixture, LeavingAnEditorUnpaidBringsTheSavedLookBack) {
    OpenOn("010");
    game::VehicleController* bike = game::TheManager::vehicleController.get();
    const float travel = bike->frontWheelCollider->suspensionDistance;
    gm()->OpenRims();
    ClickDown();
    ClickDown();
    gm()->LargerRimButton();
    gm()->BackButton();
    EXPECT_EQ(ShownRim(), "010");
    EXPECT_EQ(ShownTire(), "040");

    gm()->OpenVinyls();
    gm()->OpenPlainVinyls();
    ClickDown();
    EXPECT_EQ(game::TheManager::carMainMaterial->mainTexture->resourcePath, "Vinyls/Plain/001");
    gm()->BackButton();
    EXPECT_EQ(game::TheManager::carMainMaterial->mainTexture->resourcePath, "Vinyls/Camouflage/000");

    gm()->OpenTuningStance();
    gm()->tuningStanceSetter->heightSlider->SetValue(1);
    Frames(2);
    EXPECT_FLOAT_EQ(bike->frontWheelCollider->suspensionDistance, 0.22f * game::kStandTravelShare);
    gm()->BackButton();
    EXPECT_FLOAT_EQ(bike->frontWheelCollider->suspensionDistance, travel);
    EXPECT_EQ(keys::Cash.Get(), 1000000);
    EXPECT_EQ(keys::CurrentRimID("010").Get(), "010");
    EXPECT_EQ(keys::CurrentVinylName("010").Get(), "000");
}

TEST_F(PartsFixture, NothingIsChargedThatIsNotSaved) {
    OpenOn("010");
    // The customisation menu itself has no change to confirm: yes reached from there charges nothing.
    gm()->currentCustomizationPrice = 5000;
    gm()->ApplyChanges();
    EXPECT_EQ(keys::Cash.Get(), 1000000);
    // An install button off screen confirms nothing either.
    gm()->OpenVinyls(); // entry 0 is the vinyl already on: no install button
    ASSERT_FALSE(Shown(gm()->installButton));
    gm()->ConfirmationAskCustomization();
    EXPECT_FALSE(gm()->confirmationOpen());
}

TEST_F(PartsFixture, TheDesktopKeysStepSizeInstallAndWalkBack) {
    OpenOn("010");
    Frames(40);
    ASSERT_EQ(Click(gm()->allPartButtons[0]), ""); // WHEELS
    Frames(40);
    Key(Key::Down);
    EXPECT_EQ(gm()->currentArrayNumber, 1);
    Key(Key::Up);
    Key(Key::Up);
    EXPECT_EQ(gm()->currentArrayNumber, 0);
    Key(Key::PageUp);
    EXPECT_EQ(gm()->currentRimSizeLevel, 4);
    Key(Key::PageDown);
    Key(Key::PageDown);
    EXPECT_EQ(gm()->currentRimSizeLevel, 2);
    Key(Key::Enter);
    EXPECT_TRUE(gm()->confirmationOpen());
    Key(Key::Escape); // the confirmation's no
    EXPECT_FALSE(gm()->confirmationOpen());
    Key(Key::Escape);
    EXPECT_EQ(gm()->currentMenu, "Visual");
    EXPECT_EQ(gm()->currentCustomizationMenu, "Main");
    // In the stance editor Up and Down move the ride height.
    Frames(40);
    ASSERT_EQ(Click(gm()->allPartButtons[2]), ""); // STANCE
    const float start = gm()->tuningStanceSetter->heightSlider->value();
    Key(Key::Down);
    Key(Key::Down);
    EXPECT_NEAR(gm()->tuningStanceSetter->heightSlider->value(), start - 0.1f, 1e-5f);
    EXPECT_EQ(gm()->heightPercentage->text,
              "% " + std::to_string(engine::RoundHalfEven((start - 0.1f) * 100)));
    Key(Key::Escape);
    EXPECT_EQ(gm()->currentCustomizationMenu, "Main");
    Key(Key::Escape);
    EXPECT_EQ(gm()->currentMenu, "Garage");
    EXPECT_EQ(keys::Cash.Get(), 1000000);
}

} // namespace
