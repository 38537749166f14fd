// The upgrade menu on the real scene: prices that grow with the level and the motorcycle's class, the
// last level and its max badge, every row refusing at its top, and no upgrades for a motorcycle the
// player does not own.
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/garage/GarageFormat.h"
#include "game/state/SavedKeys.h"
#include "tests/game/garage/GarageFixture.h"

using namespace engine;
namespace keys = game::keys;

namespace {

class Upgrades : public GarageFixture {
protected:
    // Owns the motorcycle and opens the garage on it.
    void OpenOn(const std::string& id) {
        keys::GameStatus.Set(1);
        keys::CurrentCarID.Set(id);
        keys::CarOwned(id).Set(1);
        ASSERT_TRUE(OpenGarage());
        ASSERT_EQ(gm()->currentCarID, id);
    }
};

TEST_F(Upgrades, PricesGrowWithTheLevelAndTheClassOfTheMotorcycle) {
    for (auto [id, level] : {std::pair{"010", 1}, std::pair{"040", 3}}) {
        SCOPED_TRACE(id);
        engine::Prefs::OpenMemory();
        keys::Cash.Set(1000000);
        OpenOn(id);
        gm()->OpenUpgrade();
        ASSERT_EQ(gm()->currentMenu, "Upgrade");
        int paid = 0;
        for (int next = 1; next <= 3; ++next) {
            EXPECT_EQ(gm()->enginePriceLabel->text, game::WithThousands(int64_t{500 * level * next}));
            const int before = keys::Cash.Get();
            gm()->UpgradeEngine();
            paid += before - keys::Cash.Get();
            EXPECT_EQ(keys::CurrentEngineLevel(id).Get(), next);
            EXPECT_EQ(gm()->engineLevelLabel->text, std::to_string(next));
        }
        EXPECT_EQ(paid, 500 * level * (1 + 2 + 3));
        EXPECT_EQ(gm()->turboPriceLabel->text, game::WithThousands(int64_t{300 * level}));
        EXPECT_EQ(gm()->cashLabel->text, game::WithThousands(int64_t{keys::Cash.Get()}));
    }
}

TEST_F(Upgrades, TheTwentiethLevelShowsTheMaxBadgeAndEveryRowRefusesAtItsTop) {
    keys::CurrentEngineLevel("010").Set(19);
    keys::CurrentChassisLevel("010").Set(20);
    keys::Cash.Set(10000); // exactly the twentieth engine level on a class 1 motorcycle
    OpenOn("010");
    gm()->OpenUpgrade();
    // The chassis row shows its own level too, from the moment the menu opens.
    EXPECT_EQ(gm()->chassisLevelLabel->text, "20");
    EXPECT_TRUE(Shown(gm()->chassisMaxObject));
    EXPECT_FALSE(Shown(gm()->chassisButton));
    const float torqueBefore = gm()->torqueBarPivot->transform()->localScale.x;
    gm()->UpgradeEngine();
    EXPECT_EQ(keys::Cash.Get(), 0);
    EXPECT_EQ(keys::CurrentEngineLevel("010").Get(), 20);
    EXPECT_TRUE(Shown(gm()->engineMaxObject));
    EXPECT_FALSE(Shown(gm()->engineButton));
    EXPECT_FLOAT_EQ(gm()->engineFillCircle->fillAmount, 1.0f);
    EXPECT_GT(gm()->torqueBarPivot->transform()->localScale.x, torqueBefore);

    // At the top nothing more is sold, whatever reaches the operation.
    keys::Cash.Set(1000000);
    gm()->UpgradeEngine();
    gm()->UpgradeChassis();
    EXPECT_EQ(keys::Cash.Get(), 1000000);
    EXPECT_EQ(keys::CurrentEngineLevel("010").Get(), 20);
    EXPECT_EQ(keys::CurrentChassisLevel("010").Get(), 20);

    gm()->BackButton();
    EXPECT_EQ(gm()->currentMenu, "Garage");
    gm()->OpenUpgrade();
    EXPECT_FALSE(Shown(gm()->engineButton));
    EXPECT_TRUE(Shown(gm()->engineMaxObject));
}

TEST_F(Upgrades, ShortOfCashOpensTheMarketAndALockedMotorcycleIsNotUpgraded) {
    keys::Cash.Set(499);
    game::GarageServices::createMarketPanel = [] { return GameObject::Create("TestMarket"); };
    OpenOn("010");
    gm()->OpenUpgrade();
    gm()->UpgradeEngine();
    EXPECT_EQ(keys::Cash.Get(), 499);
    EXPECT_EQ(keys::CurrentEngineLevel("010").Get(), 0);
    EXPECT_TRUE(game::TheManager::marketParent->activeSelf());
    gm()->CloseMarket();
    gm()->BackButton();

    keys::Cash.Set(1000000);
    gm()->StepCars(1); // 020, not owned
    gm()->OpenUpgrade();
    EXPECT_EQ(gm()->currentMenu, "Garage");
    EXPECT_EQ(keys::CurrentCarID.Get(), "010");
    gm()->currentMenu = "Upgrade"; // even with the menu forced open, the operation sells nothing
    game::TheManager::currentCarID = "020";
    gm()->UpgradeEngine();
    EXPECT_EQ(keys::CurrentEngineLevel("020").Get(), 0);
    EXPECT_EQ(keys::Cash.Get(), 1000000);
}

TEST_F(Upgrades, AnEmptySoundListPlaysNothingAndTheEffectStillShows) {
    keys::Cash.Set(1000);
    OpenOn("010");
    gm()->installPartClips.clear();
    gm()->OpenUpgrade();
    gm()->UpgradeTurbo();
    EXPECT_EQ(keys::CurrentTurboLevel("010").Get(), 1);
    EXPECT_TRUE(Shown(gm()->upgradeEffectParent));
    Seconds(1.2);
    EXPECT_FALSE(Shown(gm()->upgradeEffectParent)); // the effect's fade ends by hiding it
}

} // namespace
