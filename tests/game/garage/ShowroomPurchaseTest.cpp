// The showroom and purchases on the real scene: the arrows at both ends, what a locked and an owned
// motorcycle show, purchases for cash and diamonds at the limit of the wallet, the modal confirmation,
// and the wallet's thousands separators.
#include "engine/content/Asset.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/Widget.h"
#include "game/ads/MarketParent.h"
#include "game/garage/GarageFormat.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "tests/game/garage/GarageFixture.h"

using namespace engine;
namespace keys = game::keys;

namespace {

class Showroom : public GarageFixture {
protected:
    // Steps the showroom to a motorcycle by clicking the right arrow.
    void StepTo(const std::string& id) {
        for (int i = 0; i < 6 && gm()->currentCarID != id; ++i)
            ASSERT_EQ(Click(gm()->rightArrowCars), "");
        ASSERT_EQ(gm()->currentCarID, id);
    }
    bool MarketOpened() const {
        return game::TheManager::marketParent && game::TheManager::marketParent->activeSelf();
    }
    void UseTestMarket() {
        game::GarageServices::createMarketPanel = [] { return GameObject::Create("TestMarket"); };
    }
};

TEST_F(Showroom, HoldsEveryMotorcycleInCatalogueOrderAndTheArrowsStopAtBothEnds) {
    ASSERT_TRUE(OpenGarage());
    ASSERT_EQ(gm()->cars.size(), 6u);
    const char* ids[] = {"010", "020", "030", "040", "050", "060"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(gm()->RecordOf(i)->carID, ids[i]);
    EXPECT_EQ(gm()->currentCarNumber, 0);
    EXPECT_FALSE(gm()->leftArrowCars->isEnabled);
    EXPECT_TRUE(gm()->rightArrowCars->isEnabled);
    EXPECT_NE(Click(gm()->leftArrowCars), ""); // a disabled arrow takes no click
    StepTo("060");
    EXPECT_FALSE(gm()->rightArrowCars->isEnabled);
    EXPECT_TRUE(gm()->leftArrowCars->isEnabled);
    EXPECT_NE(Click(gm()->rightArrowCars), "");
    gm()->StepCars(1); // and stepping past the end from code does nothing either
    EXPECT_EQ(gm()->currentCarNumber, 5);
    int shown = 0;
    for (auto& car : gm()->cars)
        shown += car->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    // Stepping never changes the stored current motorcycle.
    EXPECT_EQ(keys::CurrentCarID.Get(), "010");
}

TEST_F(Showroom, ALockedMotorcycleShowsItsPriceAndAnOwnedOneItsRecords) {
    keys::TotalDrive("010").Set(12345.4f);
    ASSERT_TRUE(OpenGarage());
    EXPECT_TRUE(Shown(gm()->carDashboardParent));
    EXPECT_EQ(gm()->totalDistanceLabel->text, "12,345");
    EXPECT_FALSE(Shown(gm()->carLockedParent));
    StepTo("020");
    EXPECT_TRUE(Shown(gm()->carLockedParent));
    EXPECT_TRUE(Shown(gm()->cashPriceParent));
    EXPECT_FALSE(Shown(gm()->diamondPriceParent));
    EXPECT_EQ(gm()->cashPriceLabel->text, "18,000");
    EXPECT_FALSE(Shown(gm()->carDashboardParent));
    EXPECT_FALSE(Shown(gm()->customizationButtonsParent));
    EXPECT_FALSE(gm()->openMapsButton->isEnabled);
    // The stock look on the shared paint.
    EXPECT_EQ(game::TheManager::carMainMaterial->color, gm()->RecordOf(1)->stockColor);
    StepTo("050");
    EXPECT_TRUE(Shown(gm()->diamondPriceParent));
    EXPECT_EQ(gm()->diamondPriceLabel->text, "60");
}

TEST_F(Showroom, PurchasesAtTheLimitOfTheWallet) {
    struct Case {
        const char* id;
        int cash, diamonds;
        bool bought;
        int cashAfter, diamondsAfter;
    };
    const Case cases[] = {
        {"020", 18000, 5, true, 0, 5},          // exact cash leaves 0
        {"020", 17999, 500, false, 17999, 500}, // one short opens the market
        {"050", 90000, 60, true, 90000, 0},     // diamonds pay, cash stays
        {"050", 90000, 59, false, 90000, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " with " + std::to_string(c.cash) + " cash");
        engine::Prefs::OpenMemory();
        UseTestMarket();
        game::TheManager::marketParent = nullptr;
        keys::Cash.Set(c.cash);
        keys::Diamond.Set(c.diamonds);
        ASSERT_TRUE(OpenGarage());
        StepTo(c.id);
        gm()->BuyCar();
        if (c.bought) {
            ASSERT_TRUE(gm()->confirmationOpen());
            Frames(20); // the panel fades in
            ASSERT_EQ(UIEvents::Click(Find("/UI Root/BuyConfirmation/Pivot/YesButton")), "");
        } else {
            EXPECT_FALSE(gm()->confirmationOpen());
            EXPECT_TRUE(MarketOpened());
            gm()->CloseMarket();
        }
        EXPECT_EQ(keys::CarOwned(c.id).Get(), c.bought ? 1 : 0);
        EXPECT_EQ(keys::Cash.Get(), c.cashAfter);
        EXPECT_EQ(keys::Diamond.Get(), c.diamondsAfter);
        EXPECT_EQ(gm()->cashLabel->text, game::WithThousands(int64_t{c.cashAfter}));
        if (c.bought) {
            EXPECT_EQ(keys::CurrentCarID.Get(), c.id);
            EXPECT_TRUE(Shown(gm()->purchasedCarParent));
            EXPECT_EQ(gm()->topSpeedLabel->text, "0");
            EXPECT_EQ(keys::CurrentRimID(c.id).Get(), gm()->RecordOf(gm()->currentCarNumber)->stockRimID);
            gm()->ClosePurchased();
            // Owned now: nothing more to buy, however full the wallet.
            keys::Cash.Set(1000000);
            keys::Diamond.Set(1000);
            gm()->BuyCar();
            EXPECT_FALSE(gm()->confirmationOpen());
            EXPECT_EQ(keys::Cash.Get(), 1000000);
            EXPECT_EQ(keys::Diamond.Get(), 1000);
        }
    }
}

TEST_F(Showroom, TheConfirmationIsModalAndBuysWhatItShowed) {
    keys::Cash.Set(100000);
    ASSERT_TRUE(OpenGarage());
    StepTo("020");
    gm()->BuyCar();
    ASSERT_TRUE(gm()->confirmationOpen());
    EXPECT_EQ(gm()->buyPriceLabel->text, "18,000");
    EXPECT_EQ(gm()->buyBankLabel->text, "100,000");
    // The arrows wait: neither a click, the keyboard nor a call moves the showroom.
    EXPECT_FALSE(gm()->rightArrowCars->isEnabled);
    EXPECT_NE(Click(gm()->rightArrowCars), "");
    Key(Key::Right);
    gm()->StepCars(1);
    EXPECT_EQ(gm()->currentCarID, "020");
    ASSERT_TRUE(gm()->confirmationOpen());
    gm()->ConfirmYes();
    EXPECT_EQ(keys::CarOwned("020").Get(), 1);
    EXPECT_EQ(keys::CarOwned("030").Get(), 0);
    EXPECT_EQ(keys::Cash.Get(), 82000);

    // Esc answers no; the wallet changing under an open confirmation is checked again at yes.
    gm()->ClosePurchased();
    StepTo("030");
    gm()->BuyCar();
    Key(Key::Escape);
    EXPECT_FALSE(gm()->confirmationOpen());
    EXPECT_EQ(keys::Cash.Get(), 82000);
    gm()->BuyCar();
    keys::Cash.Set(100); // spent elsewhere meanwhile
    UseTestMarket();
    gm()->ConfirmYes();
    EXPECT_EQ(keys::CarOwned("030").Get(), 0);
    EXPECT_EQ(keys::Cash.Get(), 100);
    EXPECT_TRUE(MarketOpened());
    EXPECT_TRUE(gm()->rightArrowCars->isEnabled);
}

TEST_F(Showroom, WithoutAMarketPanelTheWarningSaysWhatIsMissing) {
    keys::Cash.Set(5);
    game::GarageServices::createMarketPanel = []() -> GameObject* { return nullptr; };
    ASSERT_TRUE(OpenGarage());
    StepTo("020");
    gm()->BuyCar();
    EXPECT_TRUE(Shown(gm()->mainWarningParent));
    EXPECT_EQ(gm()->mainWarningLabel->text, "NOT ENOUGH CASH");
    EXPECT_TRUE(gm()->mainCamera->enabled()); // no backdrop left behind
    Key(Key::Escape);
    EXPECT_FALSE(Shown(gm()->mainWarningParent));
}

// Short of cash, the game's own market opens over the garage; its back button gives the garage its
// menus back, and a finished free-cash video pays into the wallet the garage shows.
TEST_F(Showroom, ShortOfCashTheMarketOpensAndItsBackButtonReturnsToTheGarage) {
    keys::Cash.Set(5);
    ASSERT_TRUE(OpenGarage());
    StepTo("020");
    gm()->BuyCar();
    ASSERT_TRUE(MarketOpened());
    EXPECT_FALSE(Shown(gm()->mainMenuParent));
    // The panel is seen, not just switched on: a panel with no fade of its own is not left transparent.
    Frames(30);
    auto* panel = game::TheManager::marketParent->GetComponent<Widget>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->alpha, 1.0f);
    gm()->HandleShowResultFreeCash(game::Result::Finished);
    EXPECT_EQ(keys::Cash.Get(), 5 + game::MarketParent::kFreeCash);
    EXPECT_EQ(gm()->cashLabel->text, "10,005");
    GameObject* done = Scene::Current().FindByPath("/MarketParent/TransactionCompleted/ContinueButton", true);
    ASSERT_NE(done, nullptr);
    ASSERT_EQ(UIEvents::Click(done), "");
    GameObject* back = Scene::Current().FindByPath("/MarketParent/Header/BackButton", true);
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(UIEvents::Click(back), "");
    EXPECT_FALSE(MarketOpened());
    EXPECT_TRUE(Shown(gm()->mainMenuParent));
}

TEST_F(Showroom, NumbersReadWithThousandsSeparators) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},         {999, "999"}, {1000, "1,000"}, {105000, "105,000"}, {1234567, "1,234,567"},
        {-1200, "-1,200"}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(game::WithThousands(value), expected);
    EXPECT_EQ(game::RoundedWithThousands(12345.6), "12,346");
    keys::Cash.Set(1234567);
    keys::Diamond.Set(2500);
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(gm()->cashLabel->text, "1,234,567");
    EXPECT_EQ(gm()->diamondLabel->text, "2,500");
}

} // namespace
