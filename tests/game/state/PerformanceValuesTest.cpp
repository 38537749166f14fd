// Performance values from the catalogue records of the test vehicle templates (content/CarPrefabs) and
// the saved upgrade levels.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "tests/game/state/StateTest.h"

#include <bit>

namespace game::test {
namespace {

// Checks how a vehicle's catalogue record and its saved upgrade levels combine into the static
// values of TheManager. A test selects a vehicle through currentCarID and saves levels;
// GetStockPerformanceValues then loads the record's values and GetPerformanceValues adds the
// upgrades to them. That order matters, since the second call adds to whatever the fields hold.
// The fields are shared by the whole program, so the fixture puts those used here back before each
// test.
class PerformanceValuesTest : public StateTest {
protected:
    // Saves the five levels under the vehicle's own keys and leaves the fields of TheManager
    // alone. All five are plain ints, so a swapped pair compiles without complaint: the order is
    // engine, transmission, turbo, tire, suspension.
    static void Levels(const char* car, int engine, int transmission, int turbo, int tire, int suspension) {
        keys::CurrentEngineLevel(car).Set(engine);
        keys::CurrentTransmissionLevel(car).Set(transmission);
        keys::CurrentTurboLevel(car).Set(turbo);
        keys::CurrentTireLevel(car).Set(tire);
        keys::CurrentSuspensionLevel(car).Set(suspension);
    }
};

TEST_F(PerformanceValuesTest, FactoryLevelsGiveExactlyTheCatalogueValues) {
    for (const char* car : {"010", "020"}) {
        TheManager::currentCarID = car;
        TheManager::turboToSet = 5; // left over from another vehicle
        // The stock values have to be in place first. On the second vehicle the fields still hold
        // the results of the first.
        TheManager::GetStockPerformanceValues();
        TheManager::GetPerformanceValues();
        auto record = CarCatalogue::Load(car);
        ASSERT_TRUE(record);
        EXPECT_EQ(TheManager::engineTorqueToSet, record->stockTorque) << car;
        EXPECT_EQ(TheManager::maxSpeedToSet, record->stockTopSpeed) << car;
        EXPECT_EQ(TheManager::steerHelperToSet, record->stockHandling) << car;
        EXPECT_EQ(TheManager::gearDelayToSet, record->stockGearDelay) << car;
        EXPECT_EQ(TheManager::currentOffroadAbility, record->stockOffroadAbility) << car;
        EXPECT_EQ(TheManager::turboToSet, 0.0f) << car;
        EXPECT_EQ(TheManager::transmissionBarMultiplier, 0.0f) << car;
    }
    // The loop compares the fields with the same record they were loaded from, so a misread number
    // could pass there. This literal ties the record to its content.
    EXPECT_EQ(CarCatalogue::Load("020")->stockTorque, 1234.56f);
}

TEST_F(PerformanceValuesTest, UpgradesAddInFloatsInTheirGrouping) {
    TheManager::currentCarID = "010";
    Levels("010", 3, 0, 1, 2, 0);
    TheManager::GetStockPerformanceValues();
    TheManager::GetPerformanceValues();
    EXPECT_EQ(TheManager::engineTorqueToSet, 1582.0f); // 1000 + 540 + 2 + 40
    // 175 in all. The terms are whole numbers, which floats hold exactly, so plain equality is
    // enough.
    EXPECT_EQ(TheManager::maxSpeedToSet, 160.0f + 12 + 2 + 1);
    // Turbo level 1 of 14; level 3 below gives 3/14 in the same way.
    EXPECT_EQ(TheManager::turboToSet, 1.0f / 14.0f);

    // Values that are not exact in binary. The expected bits come from a float32 model of the same
    // sums (Python struct rounding after every operation); a double computation gives a gear delay one
    // unit in the last place off (0x3d81b4ea).
    TheManager::currentCarID = "020";
    Levels("020", 7, 4, 3, 5, 6);
    TheManager::GetStockPerformanceValues();
    TheManager::GetPerformanceValues();
    // Comparing bit patterns lets the expected values be written exactly, and a result one unit in
    // the last place away fails.
    auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    EXPECT_EQ(bits(TheManager::engineTorqueToSet), 0x4523b8f6u);
    EXPECT_EQ(bits(TheManager::maxSpeedToSet), 0x43634ccdu);
    EXPECT_EQ(bits(TheManager::gearDelayToSet), 0x3d81b4e8u);
    EXPECT_EQ(bits(TheManager::steerHelperToSet), 0x3f1ce435u);
    EXPECT_EQ(bits(TheManager::currentOffroadAbility), 0x3fb0a3d7u);
    EXPECT_EQ(bits(TheManager::transmissionBarMultiplier), 0x3d23d70au);
    EXPECT_EQ(TheManager::turboToSet, 3.0f / 14.0f);
    // Levels saves no chassis level, so this one stays at zero while the other five are raised.
    EXPECT_EQ(TheManager::currentChassisLevel, 0);
}

TEST_F(PerformanceValuesTest, WithoutAResetUpgradesCountTwice) {
    TheManager::currentCarID = "010";
    Levels("010", 3, 0, 1, 2, 0);
    TheManager::GetStockPerformanceValues();
    TheManager::GetPerformanceValues();
    TheManager::GetPerformanceValues();
    // The upgrades add 582 to the stock 1000, and the second call adds them again: 1000 + 582 +
    // 582.
    EXPECT_EQ(TheManager::engineTorqueToSet, 2164.0f);
    EXPECT_EQ(TheManager::turboToSet, 1.0f / 14.0f);  // assigned, not added
    TheManager::GetNormalizedPerformanceValues(true); // resets first
    EXPECT_EQ(TheManager::engineTorqueToSet, 1582.0f);
}

TEST_F(PerformanceValuesTest, BarValues) {
    TheManager::currentCarID = "010";
    Levels("010", 0, 3, 2, 0, 0);
    TheManager::GetNormalizedPerformanceValues(false);
    // 0.03 / 1.5 + ((165 - 140) / 200 + 2 / 100) = 0.02 + 0.145, in floats.
    EXPECT_NEAR(TheManager::normalizedTorque, 0.165f, 1e-6f);
    EXPECT_EQ(TheManager::normalizedHandling, 0.35f);
    // About 0.0667. The expectation is written as the float expression, because 1.1f - 0.9f is not
    // exactly 0.2f.
    EXPECT_EQ(TheManager::normalizedOffroad, (1.1f - 0.9f) / 3.0f);
}

TEST_F(PerformanceValuesTest, CurrentCarValuesComeFromTheSavedVehicle) {
    // The saved vehicle is 020 while 010 is on show, so each result below tells which of the two
    // was read.
    keys::CurrentCarID.Set("020");
    keys::CurrentRimID("020").Set("005");
    keys::CurrentTireSizeID("020").Set("030");
    keys::CurrentVinylName("020").Set("000");
    keys::CurrentVinylType("020").Set("Camouflage");
    TheManager::currentCarID = "010";
    TheManager::GetCurrentCarValues(false); // keeps the vehicle on show
    EXPECT_EQ(TheManager::currentCarID, "010");
    EXPECT_EQ(TheManager::currentCarLevel, 3);
    // 010 has no saved rim. An empty ID here shows that the rim of 020 did not leak in.
    EXPECT_EQ(TheManager::currentRimID, "");
    // With true the saved vehicle ID replaces the current one before the rest is read, so the
    // level and parts are those of 020.
    TheManager::GetCurrentCarValues(true);
    EXPECT_EQ(TheManager::currentCarID, "020");
    EXPECT_EQ(TheManager::currentCarLevel, 4);
    EXPECT_EQ(TheManager::currentRimID, "005");
    EXPECT_EQ(TheManager::currentTireSizeID, "030");
    // The ID comes from the key called CurrentVinylName.
    EXPECT_EQ(TheManager::currentVinylID, "000");
    EXPECT_EQ(TheManager::currentVinylType, "Camouflage");
    EXPECT_EQ(TheManager::paintPrice(250), 1000);
}

TEST_F(PerformanceValuesTest, AVehicleWithoutARecordIsLoggedAndChangesNothing) {
    // Seeds values other than zero. The fixture starts both fields at 0, so without these a call
    // that cleared them would look the same as one that left them alone.
    TheManager::currentCarLevel = 3;
    TheManager::engineTorqueToSet = 1582;
    for (const char* car : {"030", "999"}) {
        // A new capture for each vehicle, so the message for the first cannot satisfy the check
        // for the second.
        engine::LogCapture log;
        TheManager::currentCarID = car;
        TheManager::GetCurrentCarValues(false);
        TheManager::GetStockPerformanceValues();
        EXPECT_EQ(TheManager::currentCarLevel, 3) << car;
        EXPECT_EQ(TheManager::engineTorqueToSet, 1582.0f) << car;
        EXPECT_TRUE(log.Contains(std::string("CarPrefabs/") + car + "_Car")) << car;
    }
}

TEST_F(PerformanceValuesTest, CameraDistanceOfTheAssembledVehicle) {
    // The fixture has reset carObject, and the read must cope with that by giving 0.
    EXPECT_EQ(TheManager::stockCarViewDistance(), 0.0f); // nothing assembled
    auto* car = engine::GameObject::Create("010_Car");
    car->AddComponent<StockCarProperties>()->stockCarViewDistance = 5.5f;
    // The distance is read from the StockCarProperties component of this object, not from the
    // catalogue, so no vehicle ID has to be set.
    TheManager::carObject = car;
    EXPECT_EQ(TheManager::stockCarViewDistance(), 5.5f);
}

} // namespace
} // namespace game::test
