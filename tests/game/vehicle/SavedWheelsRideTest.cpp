// The ride fits what the garage saved: the rim on both wheels at its size's scale, the tyre of that size,
// the vinyl of any folder on the body, and the ride height as the suspension travel; the factory look
// when nothing was saved.
#include "engine/content/Asset.h"
#include "engine/physics/WheelCollider.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/WheelMount.h"
#include "tests/game/vehicle/RideFixture.h"

using namespace engine;
using game::TheManager;
namespace keys = game::keys;

namespace {

class SavedWheelsRide : public RideFixture {
protected:
    // What is fitted under name on each wheel anchor: its part number, or "" when none is.
    static std::vector<GameObject*> FittedOn(const char* name) {
        std::vector<GameObject*> out;
        for (GameObject* anchor : game::WheelAnchors(*TheManager::carObject))
            for (int i = 0; i < anchor->transform()->childCount(); ++i)
                if (GameObject* c = anchor->transform()->GetChild(i)->gameObject(); c->name == name)
                    out.push_back(c);
        return out;
    }
    static std::string PartNo(GameObject* g) {
        auto* p = g ? g->GetComponent<game::PartProperties>() : nullptr;
        return p ? p->partNo : "";
    }
};

TEST_F(SavedWheelsRide, TheRideShowsTheSavedRimTyreVinylAndRideHeight) {
    keys::CurrentRimID("030").Set("050");
    keys::CurrentTireSizeID("030").Set("010");
    keys::CurrentVinylType("030").Set("Colorful");
    keys::CurrentVinylName("030").Set("001");
    keys::CurrentSuspensionHeightValue("030").Set(0.14f);
    Ride("030");
    ASSERT_TRUE(bike());
    const auto rims = FittedOn(game::kMountedRimName);
    const auto tyres = FittedOn(game::kMountedTireName);
    ASSERT_EQ(rims.size(), 2u); // front and rear, nothing more
    ASSERT_EQ(tyres.size(), 2u);
    for (GameObject* rim : rims) {
        EXPECT_EQ(PartNo(rim), "050");
        EXPECT_FLOAT_EQ(rim->transform()->localScale.y, 1.21f);
    }
    for (GameObject* tyre : tyres)
        EXPECT_EQ(PartNo(tyre), "010");
    for (auto* list : {&TheManager::scp->rimsFirst, &TheManager::scp->tiresFirst})
        for (const auto& g : *list)
            EXPECT_TRUE(!g || !g->activeSelf());
    EXPECT_EQ(TheManager::carMainMaterial->mainTexture->resourcePath, "Vinyls/Colorful/001");
    EXPECT_FLOAT_EQ(bike()->frontWheelCollider->suspensionDistance, 0.14f);
    EXPECT_FLOAT_EQ(bike()->rearWheelCollider->suspensionDistance, 0.14f);
    Seconds(3);
    EXPECT_TRUE(bike()->frontWheelCollider->isGrounded() && bike()->rearWheelCollider->isGrounded());
}

TEST_F(SavedWheelsRide, NothingSavedRidesTheFactoryWheels) {
    Ride("010");
    ASSERT_TRUE(bike());
    const auto rims = FittedOn(game::kMountedRimName);
    ASSERT_EQ(rims.size(), 2u);
    EXPECT_EQ(PartNo(rims[0]), TheManager::scp->stockRimID);
    EXPECT_EQ(PartNo(FittedOn(game::kMountedTireName)[0]), TheManager::scp->stockTireSizeID);
    EXPECT_FLOAT_EQ(bike()->frontWheelCollider->suspensionDistance, TheManager::scp->stockSuspensionHeight);
}

} // namespace
