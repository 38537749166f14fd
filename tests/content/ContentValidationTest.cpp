// Every template and scene under content/ loads, and every resource path the code names exists.
#include "app/types/AllTypes.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Lists the JSON files in the real content folder and puts each through the loader that suits it.
// `ListJson` separates scenes from the rest: scenes go through `BuildScene`, while other files
// load as an asset or as a prefab that is instantiated and destroyed. A third test asks
// `Resources` for the paths registered with `RequiredResources`. New content files are picked up
// without editing the tests.
class ContentValidation : public testing::Test {
protected:
    static void SetUpTestSuite() { app::RegisterAllTypes(TypeRegistry::Global()); }
    void SetUp() override {
        Scene::ResetAll();
        Resources::Clear();
        Resources::SetRoot(MOTO_CONTENT_DIR);
        InstallContentHooks();
    }
    void TearDown() override { Scene::ResetAll(); }

    // Resource paths of every .json file, split into scenes and the rest.
    static void ListJson(std::vector<std::string>& scenes, std::vector<std::string>& others) {
        fs::path root(MOTO_CONTENT_DIR);
        for (auto& e : fs::recursive_directory_iterator(root)) {
            if (!e.is_regular_file() || e.path().extension() != ".json") continue;
            // Turns a file path into a resource path: "Scenes/Freeroam.json" becomes
            // "Scenes/Freeroam", with forward slashes on every platform, which the prefix test
            // below relies on.
            std::string rel = fs::relative(e.path(), root).replace_extension().generic_string();
            (rel.rfind("Scenes/", 0) == 0 ? scenes : others).push_back(rel);
        }
    }
};

} // namespace

TEST_F(ContentValidation, EveryTemplateAndAssetLoads) {
    std::vector<std::string> scenes, others;
    ListJson(scenes, others);
    for (const auto& path : others) {
        SCOPED_TRACE(path);
        std::string file = std::string(MOTO_CONTENT_DIR) + "/" + path + ".json";
        // The last two arguments turn parse exceptions off and allow comments. A syntax error
        // therefore gives a discarded value, which the next line reports with the file name.
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(file), nullptr, false, true);
        ASSERT_FALSE(doc.is_discarded()) << file << " is not valid JSON";
        try {
            // A top-level "asset" key marks a typed asset; any other document is treated as a
            // prefab.
            if (doc.is_object() && doc.contains("asset")) {
                std::string kind = doc["asset"].get<std::string>();
                std::shared_ptr<Asset> a;
                if (kind == "Material")
                    a = Resources::Load<Material>(path);
                else if (kind == "PhysicMaterial")
                    a = Resources::Load<PhysicMaterial>(path);
                else
                    a = Resources::Load<TextAsset>(path);
                EXPECT_TRUE(a);
            } else {
                auto prefab = Resources::Load<Prefab>(path);
                ASSERT_TRUE(prefab);
                GameObject* g = Instantiate(*prefab);
                // Destroyed at once, so objects from one template are not in the scene when the
                // next is instantiated.
                Scene::Current().DestroyImmediate(g);
            }
        } catch (const ContentError& e) {
            // Recorded as a failure without leaving the loop, so one run lists every file that
            // raises a content error.
            ADD_FAILURE() << e.what();
        }
    }
}

TEST_F(ContentValidation, EverySceneBuilds) {
    std::vector<std::string> scenes, others;
    ListJson(scenes, others);
    for (const auto& path : scenes) {
        SCOPED_TRACE(path);
        std::vector<GameObject*> roots;
        std::string error;
        EXPECT_TRUE(BuildScene(path, roots, error)) << error;
        // The roots were only built, never made part of a running scene, so they are abandoned
        // here, including whatever a failed build handed back.
        for (GameObject* g : roots)
            Scene::Current().AbandonConstruction(g);
    }
}

TEST_F(ContentValidation, EveryResourceTheCodeNamesExists) {
    for (const auto& r : RequiredResources::All()) {
        // `LoadAsset` is tried only when `Exists` says no, so a resource passes if either of them
        // can find it.
        EXPECT_TRUE(Resources::Exists(r.path, *r.type) || Resources::LoadAsset(r.path, *r.type))
            << r.path << " (named by " << r.declaredBy << ")";
    }
}
