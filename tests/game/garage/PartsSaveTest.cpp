// Paid wheel, vinyl and stance changes confirmed from the customisation menu: saved to their keys, the wallet
// labels refreshed, and all of it back on the motorcycle after a restart with the save file reopened.
#include "engine/content/Asset.h"
#include "engine/physics/WheelCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/TuningStanceSetter.h"
#include "game/vehicle/VehicleController.h"
#include "tests/game/garage/PartsFixture.h"

#include <filesystem>
#include <unistd.h>

using namespace engine;
namespace keys = game::keys;

namespace {

class PartsSave : public PartsFixture {
protected:
    void SetUp() override {
        PartsFixture::SetUp();
        path_ = std::filesystem::temp_directory_path() / ("moto_parts_" + std::to_string(getpid()) + ".db");
        std::filesystem::remove(path_);
        ASSERT_TRUE(engine::Prefs::OpenFile(path_.string()));
    }
    void TearDown() override {
        PartsFixture::TearDown();
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path_.string() + suffix);
    }
    // Presses install and yes as the player does.
    void Install() {
        ASSERT_EQ(Click(gm()->installButton), "");
        ASSERT_EQ(Click(YesButton()), "");
        Frames(2);
    }
    std::filesystem::path path_;
};

TEST_F(PartsSave, PaidWheelVinylAndStanceChangesSurviveARestart) {
    OpenOn("010");
    gm()->OpenRims();
    ClickDown();
    ClickDown(); // the third rim
    gm()->LargerRimButton();
    gm()->LargerRimButton(); // level 5: "020"
    const int rimPrice = gm()->currentCustomizationPrice;
    const std::string rim = ShownRim();
    Install();
    EXPECT_EQ(gm()->currentMenu, "Visual");
    EXPECT_EQ(keys::CurrentRimID("010").Get(), rim);
    EXPECT_EQ(keys::CurrentTireSizeID("010").Get(), "020");
    EXPECT_EQ(ShownRim(), rim);
    EXPECT_EQ(ShownTire(), "020");
    EXPECT_EQ(gm()->cashLabel->text, game::WithThousands(int64_t{1000000 - rimPrice}));

    // The plain and the colourful lists are saved by their folder's name, as the ride resolves them.
    gm()->OpenVinyls();
    gm()->OpenColorfulVinyls();
    ClickDown();
    ClickDown();
    Install();
    EXPECT_EQ(keys::CurrentVinylType("010").Get(), "Colorful");
    EXPECT_EQ(keys::CurrentVinylName("010").Get(), "002");
    EXPECT_EQ(game::TheManager::carMainMaterial->mainTexture->resourcePath, "Vinyls/Colorful/002");

    gm()->OpenTuningStance();
    gm()->tuningStanceSetter->heightSlider->SetValue(0.5f);
    Frames(2);
    // This time through the panel's own yes, which confirms straight away.
    ASSERT_EQ(Click(gm()->installButton), "");
    gm()->BuyCustomizationYes();
    Frames(2);
    EXPECT_FLOAT_EQ(keys::CurrentSuspensionHeightValue("010").Get(), 0.12f);
    const int spent = rimPrice + 700 + 1200;
    EXPECT_EQ(keys::Cash.Get(), 1000000 - spent);
    EXPECT_EQ(gm()->cashLabel->text, game::WithThousands(int64_t{1000000 - spent}));

    // The game quits and starts again on the same save file.
    LoadScene("Sandbox");
    Frames(1);
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::OpenFile(path_.string()));
    game::TheManager::currentCarID.clear();
    game::TheManager::currentRimID.clear();
    game::TheManager::currentVinylID.clear();
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(keys::Cash.Get(), 1000000 - spent);
    EXPECT_EQ(ShownRim(), rim);
    EXPECT_EQ(ShownTire(), "020");
    EXPECT_EQ(game::TheManager::carMainMaterial->mainTexture->resourcePath, "Vinyls/Colorful/002");
    auto* bike = game::TheManager::vehicleController.get();
    EXPECT_FLOAT_EQ(bike->frontWheelCollider->suspensionDistance, 0.12f * game::kStandTravelShare);
    gm()->OpenVisual();
    gm()->OpenRims(); // the editor starts on what is fitted
    EXPECT_EQ(ShownRim(), rim);
    EXPECT_EQ(gm()->currentRimSizeLevel, 5);
}

} // namespace
