// Numbers that become counts, sizes or divisors are checked as content loads: a bad one is an error
// that names the file and the field, never a value the game goes on with.
#include "app/types/AllTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace engine;

namespace {

// Writes a one-component object to a scratch content folder, loads and instantiates it, and
// compares the resulting error text with the expected one. `ErrorOf` does that round trip for each
// row of the test's table, reusing the same file name. The content root and the resource cache are
// static, so SetUp points them at the scratch folder and TearDown clears the cache before deleting
// it.
class ContentLimits : public testing::Test {
protected:
    // Components are created by type name, so the types must be registered before the first object
    // loads; once per suite is enough.
    static void SetUpTestSuite() { app::RegisterAllTypes(TypeRegistry::Global()); }
    void SetUp() override {
        Scene::ResetAll();
        Resources::Clear();
        std::filesystem::create_directories(scratch);
        Resources::SetRoot(scratch);
        InstallContentHooks();
    }
    void TearDown() override {
        Scene::ResetAll();
        Resources::Clear();
        std::filesystem::remove_all(scratch);
    }
    // Loads an object holding one component; the content error, or "" when it loads.
    std::string ErrorOf(const std::string& component) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the load reads the file.
        std::ofstream(scratch + "/Thing.json") << R"({"name": "Thing", "components": [)" << component << "]}";
        // Every case uses the path "Thing", so a cached prefab from the previous case must not
        // answer for this one.
        Resources::Clear();
        // Loading and instantiating share one try block, so a bad number is caught whichever of
        // the two steps rejects it.
        try {
            auto prefab = Resources::Load<Prefab>("Thing");
            if (!prefab) return "missing";
            Instantiate(*prefab);
        } catch (const ContentError& e) {
            EXPECT_NE(e.file().find("Thing.json"), std::string::npos) << e.what();
            // Joins the JSON pointer and the message, as in "/components/0/blurSize: must be at
            // least 0, got -2".
            return e.pointer() + ": " + e.message();
        }
        return "";
    }
    // The process id keeps test processes running at the same time from deleting each other's
    // folder.
    std::string scratch = testing::TempDir() + "moto_limits_" + std::to_string(::getpid());
};

TEST_F(ContentLimits, BadNumbersAreErrorsNamingTheField) {
    // Left open on purpose: each case appends the terrain data object and then the brace that
    // closes the component.
    const std::string terrain = R"({"type": "TerrainCollider", "terrainData": )";
    // Rows with an empty error sit on accepted limits, such as a rate of 0 or a heightmap
    // resolution of 2. The values 1e39 and 1e300 are valid doubles but exceed a float's largest
    // value, about 3.4e38, so they get the range message.
    struct Case {
        std::string component, error; // error: "" loads
    } cases[] = {
        {R"({"type": "ParticleSystem", "emission": {"rateOverTime": 28, "rateOverDistance": 0}})", ""},
        {R"({"type": "ParticleSystem", "emission": {"rateOverTime": -5}})",
         "/components/0/emission/rateOverTime: must be at least 0, got -5"},
        {R"({"type": "ParticleSystem", "emission": {"rateOverDistance": 1e39}})",
         "/components/0/emission/rateOverDistance: expected a number a float can hold, got 1e+39"},
        {R"({"type": "ParticleSystem", "main": {"maxParticles": -1}})",
         "/components/0/main/maxParticles: must be at least 0, got -1"},
        {terrain + R"({"size": [60, 4, 60], "heightmapResolution": 2, "alphamapLayers": 4}})", ""},
        {terrain + R"({"size": [60, 4, 0]}})", "/components/0/terrainData/size/2: must be above 0, got 0"},
        {terrain + R"({"size": [1e300, 4, 60]}})",
         "/components/0/terrainData/size/0: expected a number a float can hold, got 1e+300"},
        {terrain + R"({"heightmapResolution": 1000000000}})",
         "/components/0/terrainData/heightmapResolution: must be from 2 to 4097, got 1000000000"},
        {terrain + R"({"alphamapResolution": 0}})",
         "/components/0/terrainData/alphamapResolution: must be from 1 to 4096, got 0"},
        {terrain + R"({"alphamapLayers": 100}})",
         "/components/0/terrainData/alphamapLayers: must be from 1 to 32, got 100"},
        {R"({"type": "Label", "fontSize": 0.5})", "/components/0/fontSize: must be from 1 to 1000, got 0.5"},
        {R"({"type": "UIRoot", "manualHeight": 0})", "/components/0/manualHeight: must be at least 1, got 0"},
        {R"({"type": "Blur", "blurSize": -2})", "/components/0/blurSize: must be at least 0, got -2"},
        {R"({"type": "Blur", "blurSize": "wide"})", "/components/0/blurSize: expected a number, got string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        EXPECT_EQ(ErrorOf(c.component), c.error);
    }
}

} // namespace
