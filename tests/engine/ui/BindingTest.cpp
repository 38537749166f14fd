// Bindings in content: checked when the content loads, with the file and pointer of a bad one.
#include "UiFixture.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/ui/Label.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace uitest;

namespace {

// A component whose registered method takes two arguments, more than a binding passes.
struct Scorer : Behaviour {
    void AddPoints(int, int) {}
    static void Describe(TypeInfo<Scorer>& t) { t.Method("AddPoints", &Scorer::AddPoints); }
};

class Bindings : public UiFixture {
protected:
    // Adds Scorer to the base fixture's types so that the scene text can name it; the two-argument
    // case depends on that.
    void RegisterTypes(TypeRegistry& r) override {
        UiFixture::RegisterTypes(r);
        r.Register<Scorer>("Scorer");
    }
    // The directory exists only if ErrorOf has run; remove_all accepts a missing one.
    void TearDown() override {
        std::filesystem::remove_all(scratch);
        UiFixture::TearDown();
    }
    // The error of building a one-button scene whose onClick is `binding`, or "" when it builds.
    std::string ErrorOf(const std::string& binding) {
        std::filesystem::create_directories(scratch + "/Scenes");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before BuildScene reads it. The button is component 1 of child 1, after its
        // Sprite, which gives the pointer /objects/0/children/1/components/1/onClick/0.
        std::ofstream(scratch + "/Scenes/Bind.json")
            << R"({"objects": [{"name": "UI", "components": [{"type": "UIRoot"}],
            "children": [{"name": "Status", "components": [{"type": "Label"}]},
                         {"name": "Go", "components": [{"type": "Sprite"}, {"type": "Button", "onClick": [)"
            << binding << R"(]}]},
                         {"name": "Score", "components": [{"type": "Scorer"}]}]}]})";
        // Each call writes another scene under the same name, so content kept from the previous
        // call must be dropped before loading.
        Resources::Clear();
        Resources::SetRoot(scratch);
        std::vector<GameObject*> roots;
        std::string error;
        if (!BuildScene("Bind", roots, error)) return error;
        // Only the error is wanted, so the built objects are given up. The file stays on disk for
        // a later LoadScene.
        for (GameObject* g : roots)
            Scene::Current().AbandonConstruction(g);
        return "";
    }
    // The process id keeps test processes running at the same time out of each other's files.
    std::string scratch = testing::TempDir() + "moto_ui_bind_" + std::to_string(::getpid());
};

TEST_F(Bindings, BadBindingsAreContentErrorsAtTheirPointer) {
    struct Case {
        const char* binding;
        const char* error; // "" for none
    };
    // A target is an object path, optionally followed by a colon and a component type. Without the
    // type, the method is looked for on all components of the object, and the error wording
    // differs accordingly.
    const Case cases[] = {
        {R"({"target": "/UI/Status", "method": "SetText", "arg": "x"})", ""},
        {R"({"target": "/UI/Status:Label", "method": "SetText", "arg": "x"})", ""},
        {R"({"target": "/UI/Status", "method": "Nope"})",
         "/objects/0/children/1/components/1/onClick/0/method: no method \"Nope\" on any component of "
         "\"/UI/Status\""},
        {R"({"target": "/UI/Missing", "method": "SetText"})", "/onClick/0/target: no object \"/UI/Missing\""},
        {R"({"target": "/UI/Status:Sprite", "method": "SetText"})",
         "/onClick/0/method: no method \"SetText\" on Sprite"},
        {R"({"target": "/UI/Go:Button", "method": "Click", "arg": 3})",
         "/onClick/0/arg: \"Click\" takes no argument"},
        {R"({"method": "SetText"})", "/onClick/0: a binding needs a \"target\""},
        {R"({"target": "/UI/Score", "method": "AddPoints", "arg": 1})",
         "/onClick/0: \"AddPoints\" takes 2 arguments; a binding passes one"},
        {R"({"target": "/UI/Status", "method": "SetText", "when": 1})", "/onClick/0/when: unknown key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.binding);
        std::string error = ErrorOf(c.binding);
        if (!*c.error) {
            EXPECT_EQ(error, "");
            continue;
        }
        EXPECT_NE(error.find("Scenes/Bind.json: "), std::string::npos) << error;
        // A substring search, so most cases give only the tail of the pointer; the "Nope" case
        // spells it out in full.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(Bindings, AClickCallsTheBoundMethodWithItsArgument) {
    // Called for its side effect as well: it leaves Bind.json and the resource root in place for
    // LoadScene below.
    ASSERT_EQ(ErrorOf(R"({"target": "/UI/Status", "method": "SetText", "arg": "GO"})"), "");
    LoadScene("Bind");
    GameObject* go = Find("/UI/Go");
    ASSERT_TRUE(go);
    EXPECT_EQ(UIEvents::Click(go), "");
    EXPECT_EQ(Get<Label>("/UI/Status")->text, "GO");
}

} // namespace
