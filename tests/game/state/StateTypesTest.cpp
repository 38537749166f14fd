// What the console reaches of the shared state through the type registry, and vehicle records read
// from content when a template is placed.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "tests/game/state/StateTest.h"

namespace game::test {
namespace {

// Reaches fields and methods by name through the type registry, as the console does, and checks
// that this works on the same state as direct C++ access. Type and Call look the names up and
// throw when one is not registered, so a missing registration fails the test with its name instead
// of a null dereference. The last test places a vehicle template from content and reads its record
// both directly and through the registry.
class StateTypesTest : public StateTest {
protected:
    static const engine::TypeInfoBase& Type(const char* name) {
        const auto* t = engine::TypeRegistry::Global().Find(name);
        if (!t) throw std::runtime_error(std::string("not registered: ") + name);
        return *t;
    }
    // No object is passed, so this serves static methods only. Leaving arg out passes an empty
    // Variant, for methods without a parameter.
    static engine::json Call(const char* type, const char* method, const engine::Variant& arg = {}) {
        const auto& t = Type(type);
        const auto* m = t.FindMethod(method);
        if (!m) throw std::runtime_error(std::string("no method ") + method);
        return engine::CallRegisteredMethod(t, nullptr, *m, arg);
    }
};

TEST_F(StateTypesTest, ConsoleReachesTheSharedState) {
    TheManager::currentCarID = "010";
    TheManager::currentCarLevel = 3;
    EXPECT_EQ(Type("TheManager").FindField("currentCarID")->get(nullptr), "010");
    EXPECT_EQ(Call("TheManager", "currentLeague", 5), "NOVICE");
    EXPECT_EQ(Call("TheManager", "partPrice", 25), 900);
    EXPECT_EQ(Call("TheManager", "CurrentRimSize", std::string("010")), 1.21f);
    // Sets the field through the registry, and the next check reads it in C++: the registry works
    // on the variable itself, not on a copy.
    Type("TheManager").FindField("currentCarID")->set(nullptr, "020", engine::ReadContext());
    EXPECT_EQ(TheManager::currentCarID, "020");

    // The career vehicle is described by lists under the player's name, with ID and number at the
    // same index. The key checked below joins them: Rider, 010, 2, then the name of the part.
    SavedValues::SetStringArray("PlayerNames", {"Rider"});
    SavedValues::SetStringArray("RiderMyCarsID", {"010"});
    SavedValues::SetStringArray("RiderMyCarsNo", {"2"});
    EXPECT_TRUE(Call("UpdateGame", "UpdateCareerCurrentCarBug").is_null());
    EXPECT_EQ(engine::Prefs::GetString("Rider0102CurrentRearWindowStickerID"), "000");
}

TEST_F(StateTypesTest, PlacedTemplateCarriesItsRecord) {
    auto prefab = engine::Resources::Load<engine::Prefab>("CarPrefabs/020_Car");
    ASSERT_TRUE(prefab);
    engine::GameObject* car = engine::Instantiate(*prefab);
    auto* record = car->GetComponent<StockCarProperties>();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->carID, "020");
    EXPECT_TRUE(record->diamondPrice);
    EXPECT_EQ(record->price, 45);
    EXPECT_EQ(record->tiresFirst.size(), 4u);
    // requiredLevel belongs to each record, so the getter needs the object, unlike the static
    // fields above, which take nullptr.
    EXPECT_EQ(Type("StockCarProperties").FindField("requiredLevel")->get(record), 4);
}

} // namespace
} // namespace game::test
