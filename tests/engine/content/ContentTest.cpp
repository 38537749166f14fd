// Templates, references, overrides, assets and the errors bad content gives.
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

// Registered with its names by the fixture, so content writes "Slow" or "Fast" instead of a
// number.
enum class Mode { Slow, Fast };

// A plain struct used as a field. It describes its own members, so errors can point inside it, as
// in /curve/slope.
struct Curve {
    float slip = 0, value = 0;
    static void Describe(TypeInfo<Curve>& t) { t.Field("slip", &Curve::slip).Field("value", &Curve::value); }
};

// Component made for these tests, with fields of the many kinds content can fill: numbers, text,
// an enum, vectors, a nested struct, references, a list and a shared asset. Describe ties the JSON
// names to the members, and it is through those names that the tests load, read and call.
struct Part : Behaviour {
    float speed = 1;
    int count = 0;
    bool on = false;
    std::string label;
    std::string command; // an operation of Part, invoked by name
    Mode mode = Mode::Slow;
    vec3 offset{0};
    quat turn{1, 0, 0, 0};
    Color tint;
    Curve curve;
    // Content writes references as paths. A plain path starts at the root of the template it is
    // written in, "." is that root itself, and a leading "/" starts at the scene's roots. peer is
    // written the same way but needs a Part on the object it finds.
    Ref<GameObject> hub;
    Ref<Part> peer;
    std::vector<Ref<GameObject>> links;
    std::shared_ptr<Material> material;
    // Left out of Describe, so content can't set it; it becomes true only if Awake finds hub
    // already filled in.
    bool hubSeenInAwake = false;

    void Awake() override { hubSeenInAwake = static_cast<bool>(hub); }
    // Takes an argument, so it can be called by name but is refused as a value of command.
    int Twice(int x) { return 2 * x; }
    void Nudge() { ++count; }

    // NamesMethodOf applies to the field just before it, command, and limits its value to Part's
    // methods without an argument. The methods are added further down the chain, so names can only
    // be checked when a value is read, not while the type is being described.
    static void Describe(TypeInfo<Part>& t) {
        t.Field("speed", &Part::speed)
            .Field("count", &Part::count)
            .Field("on", &Part::on)
            .Field("label", &Part::label)
            .Field("command", &Part::command)
            .NamesMethodOf("Part")
            .Field("mode", &Part::mode)
            .Field("offset", &Part::offset)
            .Field("turn", &Part::turn)
            .Field("tint", &Part::tint)
            .Field("curve", &Part::curve)
            .Field("hub", &Part::hub)
            .Field("peer", &Part::peer)
            .Field("links", &Part::links)
            .Field("material", &Part::material)
            .Method("Twice", &Part::Twice)
            .Method("Nudge", &Part::Nudge);
    }
};

// Fixture around the engine's static state: the type registry is filled once, while the scene and
// loaded assets are reset for each test. Tests read the fixture content folder until they call
// Write, which switches them to a scratch folder.
class Content : public testing::Test {
protected:
    // Runs once for the suite because the registry is global and outlives the single tests. Mode
    // and Curve are registered ahead of Part, which has fields of those types.
    static void SetUpTestSuite() {
        auto& r = TypeRegistry::Global();
        RegisterCoreTypes(r);
        r.Enum<Mode>("Mode", {{"Slow", Mode::Slow}, {"Fast", Mode::Fast}});
        r.Register<Curve>("Curve");
        r.Register<Part>("Part");
        InstallContentHooks();
    }
    void SetUp() override {
        Scene::ResetAll();
        Resources::Clear();
        // Set again for each test, because a test that used Write leaves the root pointing at its
        // scratch folder.
        Resources::SetRoot(CONTENT_FIXTURE_DIR);
    }
    void TearDown() override {
        Scene::ResetAll();
        Resources::Clear();
        std::filesystem::remove_all(scratch);
    }
    // Writes a one-off content file under a scratch content folder and points Resources at it.
    void Write(const std::string& path, const std::string& text) {
        // Creates the folders in between as well, so a path such as "Scenes/One.json" works at
        // once.
        std::filesystem::create_directories(std::filesystem::path(scratch + "/" + path).parent_path());
        std::ofstream(scratch + "/" + path) << text;
        // From here on the fixture content can't be reached by path, so a test using Write must
        // write everything its templates refer to.
        Resources::SetRoot(scratch);
    }
    // The content error of instantiating a template, or "" when it loads.
    std::string ErrorOf(const std::string& path) {
        // Loading and instantiating share one try block, since a content error may come from
        // either. A template that isn't there gives a null pointer, not an exception, and is
        // reported as "missing". Other exception types pass through and fail the test.
        try {
            auto p = Resources::Load<Prefab>(path);
            if (!p) return "missing";
            Instantiate(*p);
        } catch (const ContentError& e) {
            return e.what();
        }
        return "";
    }
    // The process id keeps test programs running at the same time from writing into the same
    // folder.
    std::string scratch = testing::TempDir() + "moto_content_" + std::to_string(::getpid());
};

} // namespace

// Follows values through two levels: the bike's own fields, then the wheels Front and Rear, which
// come from a nested template and are changed by the bike's entries for them.
TEST_F(Content, NestedTemplatesWithOverridesAndReferences) {
    auto prefab = Resources::Load<Prefab>("Parts/Bike");
    ASSERT_TRUE(prefab);
    GameObject* bike = Instantiate(*prefab);
    Part* part = bike->GetComponent<Part>();
    ASSERT_TRUE(part);
    EXPECT_EQ(part->label, "bike");
    EXPECT_EQ(part->curve.slip, 0.4f);
    EXPECT_EQ(part->curve.value, 1.5f);
    EXPECT_EQ(part->tint, Color(1, 0.5f, 0, 1));
    // The turn is held as a quaternion, so the angle computed back from it is compared with a
    // tolerance, not exactly.
    EXPECT_NEAR(EulerAngles(part->turn).y, 90, 1e-3f);
    EXPECT_TRUE(part->on);

    GameObject* front = bike->transform()->Find("Front")->gameObject();
    GameObject* rear = bike->transform()->Find("Rear")->gameObject();
    EXPECT_EQ(part->hub.get(), front->transform()->Find("Hub")->gameObject());
    // Must hold before links[2] is read, or the index could run past the end.
    ASSERT_EQ(part->links.size(), 3u);
    EXPECT_EQ(part->links[2].get(), bike) << "\".\" names the root";
    EXPECT_EQ(part->peer.get(), rear->GetComponent<Part>());

    // Inside the nested template, "Hub" is relative to the wheel's own root.
    Part* frontPart = front->GetComponent<Part>();
    EXPECT_EQ(frontPart->hub.get(), front->transform()->Find("Hub")->gameObject());
    EXPECT_TRUE(frontPart->hubSeenInAwake) << "references are in place before Awake";
    // The override changed speed but kept the template's other fields.
    EXPECT_EQ(frontPart->speed, 7);
    EXPECT_EQ(frontPart->mode, Mode::Fast);
    // Rear doesn't override the speed, so 2 is the template's value and the 7 on Front belongs to
    // Front alone.
    EXPECT_EQ(rear->GetComponent<Part>()->speed, 2);
    EXPECT_EQ(front->tag, "Wheel");
    EXPECT_EQ(front->transform()->localPosition, vec3(0, 0, 1));
    // A child entry with a matching name overrides that child; another one is added.
    EXPECT_EQ(rear->transform()->Find("Hub")->localPosition, vec3(0, 2, 0));
    // Two children, not three: the entry named Hub was merged into the existing one and only the
    // other entry was added.
    EXPECT_EQ(rear->transform()->childCount(), 2);
    // Front keeps the template's height of 0.5, so moving Rear's Hub to 2 changed that instance
    // and not the shared template.
    EXPECT_EQ(front->transform()->Find("Hub")->localPosition, vec3(0, 0.5f, 0));
}

TEST_F(Content, AssetsAreSharedAndListedInNameOrder) {
    auto a = Resources::Load<Material>("Mats/Red");
    auto b = Resources::Load<Material>("Mats/Red");
    ASSERT_TRUE(a);
    // The same path gives the same object, not an equal copy, and the sharing between wheels below
    // depends on it.
    EXPECT_EQ(a.get(), b.get());
    EXPECT_EQ(a->GetFloat("_Glossiness"), 0.8f);
    ASSERT_TRUE(a->mainTexture);
    EXPECT_EQ(a->mainTexture->width, 4);
    EXPECT_EQ(a->mainTexture->height, 2);

    // Two wheels share the material: colouring it colours both.
    GameObject* bike = Instantiate(*Resources::Load<Prefab>("Parts/Bike"));
    auto parts = bike->GetComponentsInChildren<Part>();
    // The bike's own Part and one on each wheel. Index 0 is the bike's, so the material checks use
    // 1 and 2.
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[1]->material.get(), a.get());
    EXPECT_EQ(parts[2]->material.get(), a.get());

    auto all = Resources::LoadAll<Material>("Mats");
    ASSERT_EQ(all.size(), 2u);
    // Blue comes first although Red was loaded earlier, so the order follows the names and not the
    // time of loading.
    EXPECT_EQ(all[0]->name, "Blue");
    EXPECT_EQ(all[1]->name, "Red");
    EXPECT_EQ(all[0]->color, Color(0, 0, 1, 1));

    auto clip = Resources::Load<AudioClip>("Sounds/Half");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_EQ(Resources::Load<Mesh>("box")->primitive, "box");
    EXPECT_EQ(Resources::Load<Material>("../etc/passwd"), nullptr) << "paths cannot leave the content folder";
}

// An asset counts as used while something besides the cache holds it. The first unload must keep
// Red, held by the wheels; the second, after the bike and the local pointer are gone, must leave
// nothing.
TEST_F(Content, UnloadUnusedAssetsKeepsWhatObjectsHold) {
    GameObject* bike = Instantiate(*Resources::Load<Prefab>("Parts/Bike"));
    // The returned pointer is dropped at once, so nothing but the cache holds Blue when the unload
    // runs.
    Resources::Load<Material>("Mats/Blue");
    Resources::UnloadUnusedAssets();
    EXPECT_TRUE(bike->GetComponent<Part>()); // still fine
    auto red = Resources::Load<Material>("Mats/Red");
    // Had the unload dropped Red, this second load would have made a new object, different from
    // the one on the wheel.
    EXPECT_EQ(red.get(),
              bike->transform()->Find("Front")->gameObject()->GetComponent<Part>()->material.get());
    Scene::Current().DestroyImmediate(bike);
    // The local pointer would keep Red loaded by itself, so it has to go before the count can
    // reach 0. The bike is destroyed immediately for the same reason: its references must be gone
    // before the unload.
    red.reset();
    Resources::UnloadUnusedAssets();
    EXPECT_EQ(Resources::loadedCount(), 0u);
}

// Each row is a complete template with one mistake. The expected text begins with a JSON pointer
// to it, counting from 0: in links [".", " Nope"] the second element is at fault, so the pointer
// ends in /links/1. Text that isn't JSON has no pointer.
TEST_F(Content, EveryKindOfErrorNamesFileAndPointer) {
    struct Case {
        const char* what;
        std::string json;
        std::string expected; // after "<file>: "
    } cases[] = {
        {"bad JSON", R"({ "name": )", "not valid JSON"},
        {"unknown type", R"({ "components": [ { "type": "Nope" } ] })",
         "/components/0/type: unknown component type \"Nope\""},
        {"unknown field", R"({ "components": [ { "type": "Part", "sped": 1 } ] })",
         "/components/0/sped: unknown field of Part"},
        {"wrong kind", R"({ "components": [ { "type": "Part", "speed": "fast" } ] })",
         "/components/0/speed: expected a number"},
        {"whole number", R"({ "components": [ { "type": "Part", "count": 1.5 } ] })",
         "/components/0/count: expected a whole number"},
        {"enum", R"({ "components": [ { "type": "Part", "mode": "Medium" } ] })",
         "/components/0/mode: expected one of Mode (Slow, Fast)"},
        {"vector size", R"({ "components": [ { "type": "Part", "offset": [1, 2] } ] })",
         "/components/0/offset: expected an array of 3 numbers"},
        {"reference", R"({ "components": [ { "type": "Part", "hub": "Body/Fork" } ] })",
         "/components/0/hub: no object \"Body/Fork\""},
        {"component reference",
         R"({ "children": [ { "name": "A" } ], "components": [ { "type": "Part", "peer": "A" } ] })",
         "/components/0/peer: no Part on \"A\""},
        {"array element", R"({ "components": [ { "type": "Part", "links": ["."," Nope"] } ] })",
         "/components/0/links/1: no object \" Nope\""},
        {"asset", R"({ "components": [ { "type": "Part", "material": "Mats/None" } ] })",
         "/components/0/material: no Material \"Mats/None\""},
        {"nested struct", R"({ "components": [ { "type": "Part", "curve": { "slope": 1 } } ] })",
         "/components/0/curve/slope: unknown field of Curve"},
        {"template", R"({ "children": [ { "template": "Parts/Gone" } ] })",
         "/children/0/template: no template \"Parts/Gone\""},
        {"object key", R"({ "nmae": "x" })", "/nmae: unknown key of an object"},
        {"self nesting", R"({ "children": [ { "template": "T" } ] })",
         "/children/0/template: template \"T\" contains itself"},
        {"operation named",
         R"({ "name": "T", "children": [ { "name": "Lever", "components": [ { "type": "Part", "command": "Nudj" } ] } ] })",
         "/children/0/components/0/command: \"Nudj\" is no operation of Part taking no argument (on "
         "/T/Lever)"},
        {"operation needing an argument", R"({ "components": [ { "type": "Part", "command": "Twice" } ] })",
         "/components/0/command: \"Twice\" is no operation of Part taking no argument"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases use the name T, so without clearing the cache a template left from an earlier
        // case could be used instead of the new text.
        Resources::Clear();
        Write("T.json", c.json);
        // Taken before the attempt, so that objects created ahead of the error and left behind
        // would show up as a higher count.
        size_t before = Scene::Current().objectCount();
        std::string error = ErrorOf("T");
        // rfind with position 0 tests whether the message starts with the file's full path.
        EXPECT_EQ(error.rfind(scratch + "/T.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_EQ(Scene::Current().objectCount(), before) << "nothing half-loaded";
    }
}

TEST_F(Content, ErrorInsideANestedTemplateNamesThatFile) {
    Write("Inner.json", R"({ "components": [ { "type": "Part", "speed": true } ] })");
    Write("Outer.json", R"({ "children": [ { "template": "Inner", "name": "I" } ] })");
    std::string error = ErrorOf("Outer");
    // The pointer counts from the top of Inner.json and has no /children/0 from Outer, so file and
    // pointer together lead straight to the faulty value.
    EXPECT_EQ(error, scratch + "/Inner.json: /components/0/speed: expected a number, got boolean") << error;
}

// LoadScene only makes a request; the switch happens inside RunFrame. That is why A is absent
// right after the call and present one frame later, and why the result of loading Bad is checked
// after a frame too.
TEST_F(Content, SceneLoadsAtEndOfFrameAndABadSceneKeepsTheOldOne) {
    Write(
        "Scenes/One.json",
        R"({ "objects": [ { "name": "A", "components": [ { "type": "Part", "hub": "/B" } ] }, { "name": "B" } ] })");
    Write("Scenes/Bad.json",
          R"({ "objects": [ { "name": "C", "components": [ { "type": "Part", "hub": "/Nowhere" } ] } ] })");
    SceneManager::LoadScene("One");
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    FrameLoop::RunFrame();
    GameObject* a = GameObject::Find("A");
    ASSERT_TRUE(a);
    // B is listed after A in the file, so references can only be resolved once all the objects of
    // the scene exist.
    EXPECT_EQ(a->GetComponent<Part>()->hub.get(), GameObject::Find("B"))
        << "absolute paths reach other roots";
    EXPECT_EQ(SceneManager::activeSceneName(), "One");

    SceneManager::LoadScene("Bad");
    FrameLoop::RunFrame();
    EXPECT_TRUE(GameObject::Find("A")) << "a scene with an error leaves the current one";
    EXPECT_EQ(SceneManager::activeSceneName(), "One");
    // A failed scene load doesn't throw out of the frame; its message is kept in lastError.
    EXPECT_NE(SceneManager::lastError().find("Bad.json: /objects/0/components/0/hub: no object \"/Nowhere\""),
              std::string::npos)
        << SceneManager::lastError();
    // A and B only: nothing of Bad's object C remains.
    EXPECT_EQ(Scene::Current().objectCount(), 2u);
}

// Uses the type description directly, without JSON files. Reading gives the written form: an enum
// by name, an object as its absolute path, and a component as that path with ":Part" added.
TEST_F(Content, FieldsAndMethodsByName) {
    GameObject* bike = Instantiate(*Resources::Load<Prefab>("Parts/Bike"));
    Part* part = bike->GetComponent<Part>();
    const TypeInfoBase* type = TypeRegistry::Global().TypeOf(*part);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->FindField("hub")->get(part), "/Bike/Front/Hub");
    EXPECT_EQ(type->FindField("mode")->get(part), "Slow");
    EXPECT_EQ(type->FindField("peer")->get(part), "/Bike/Rear:Part");
    EXPECT_EQ(type->FindMethod("Twice")->call(part, Variant(21)), 42);
    // A wrong argument type is a mistake by the caller, so it throws invalid_argument, while a bad
    // method name in a field below is a ContentError.
    EXPECT_THROW(type->FindMethod("Twice")->call(part, Variant(std::string("x"))), std::invalid_argument);
    EXPECT_EQ(std::string(part->TypeName()), "Part");
    // A field naming an operation takes a name the type has.
    EXPECT_NO_THROW(type->FindField("command")->set(part, "Nudge", ReadContext{}));
    EXPECT_THROW(type->FindField("command")->set(part, "Nudj", ReadContext{}), ContentError);
}

TEST_F(Content, CopyOfASceneObjectKeepsItsOwnReferences) {
    GameObject* bike = Instantiate(*Resources::Load<Prefab>("Parts/Bike"));
    GameObject* front = bike->transform()->Find("Front")->gameObject();
    // These changes are made on the live object after loading, so finding 9 in the copy, and not
    // the 7 from the template, shows that the current state is what gets copied.
    front->GetComponent<Part>()->speed = 9;
    front->GetComponent<Part>()->peer = bike->GetComponent<Part>(); // points outside the copied tree
    front->transform()->localRotation = Euler(0, 30, 0);

    GameObject* copy = Instantiate(front, bike->transform());
    ASSERT_TRUE(copy);
    Part* p = copy->GetComponent<Part>();
    EXPECT_EQ(p->speed, 9);
    EXPECT_EQ(p->material.get(), front->GetComponent<Part>()->material.get()) << "assets stay shared";
    // The original's hub lies inside the copied tree, so the copy must refer to its own Hub;
    // sharing the original's would tie the two wheels together.
    EXPECT_EQ(p->hub.get(), copy->transform()->Find("Hub")->gameObject()) << "re-pointed into the copy";
    EXPECT_EQ(p->peer.get(), bike->GetComponent<Part>()) << "outside references kept";
    EXPECT_NEAR(EulerAngles(copy->transform()->localRotation).y, 30, 1e-3f);
    EXPECT_TRUE(p->hubSeenInAwake);
    // Front, Rear and the copy, which was given the bike as its parent.
    EXPECT_EQ(bike->transform()->childCount(), 3);
}
