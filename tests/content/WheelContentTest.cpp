// The wheel editor's content: at least six rims with the factory rim of every motorcycle among them,
// the tyres of every size id from "010" to "070", each template's part number its file name, and a
// "000" (no vinyl) in every vinyl folder.
#include "app/types/AllTypes.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "game/state/StockCarProperties.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/WheelMount.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

class WheelContent : public testing::Test {
protected:
    static void SetUpTestSuite() { app::RegisterAllTypes(TypeRegistry::Global()); }
    void SetUp() override {
        Scene::ResetAll();
        Resources::Clear();
        Resources::SetRoot(MOTO_CONTENT_DIR);
        InstallContentHooks();
    }
    void TearDown() override { Scene::ResetAll(); }

    // Each template's part number, checked against its file name.
    static std::vector<std::string> PartNumbers(const std::vector<std::shared_ptr<Prefab>>& list) {
        std::vector<std::string> ids;
        for (const auto& prefab : list) {
            GameObject* g = Instantiate(*prefab);
            auto* p = g->GetComponent<game::PartProperties>();
            EXPECT_TRUE(p) << prefab->resourcePath;
            if (!p) continue;
            EXPECT_EQ(prefab->resourcePath.substr(prefab->resourcePath.find_last_of('/') + 1), p->partNo);
            EXPECT_FALSE(p->name.empty()) << p->partNo;
            EXPECT_GE(p->price, 0) << p->partNo;
            ids.push_back(p->partNo);
        }
        return ids;
    }
};

TEST_F(WheelContent, RimsTyresAndVinylsAreThereWithTheirPartNumbers) {
    const auto rims = PartNumbers(game::RimTemplates());
    EXPECT_GE(rims.size(), 6u);
    for (const auto& bike : Resources::LoadAll<Prefab>("CarPrefabs")) {
        auto* record = Instantiate(*bike)->GetComponent<game::StockCarProperties>();
        ASSERT_TRUE(record);
        EXPECT_NE(std::find(rims.begin(), rims.end(), record->stockRimID), rims.end()) << record->carID;
        EXPECT_GT(record->stockSuspensionHeight, 0) << record->carID;
    }
    EXPECT_EQ(PartNumbers(game::TireTemplates("Standard")),
              (std::vector<std::string>{"010", "020", "030", "040", "050", "060", "070"}));
    for (const char* folder : {"Camouflage", "Plain", "Colorful"}) {
        const auto textures = Resources::LoadAll<Texture>(std::string("Vinyls/") + folder);
        ASSERT_GE(textures.size(), 2u) << folder;
        EXPECT_EQ(textures[0]->resourcePath, std::string("Vinyls/") + folder + "/000");
    }
}

} // namespace
