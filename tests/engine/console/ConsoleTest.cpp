// The console in-process against a small scene built in code: targets, dotted fields, calls, objects,
// prefs, time, the hash and the hooks later modules install.
#include "engine/console/Console.h"
#include "engine/console/ScriptRunner.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "tests/support/HeadlessFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace engine;
using nlohmann::json;
using testing::HasSubstr;

namespace {

// Sends one-line commands to a Console and compares its one-line JSON answers with a live scene.
// The fixture registers three small types that describe their members to a TypeRegistry, then
// gives each test a fresh object tree, in-memory prefs and no hooks. Commands mostly go through
// Run, Ok or Error, which check the shape of an answer before a test looks at its content. Hooks,
// prefs, Gadget::Instance and Tally::count are static and outlive a test, so the fixture resets
// them. The last two tests do without the fixture and feed whole scripts through ScriptRunner.
struct Trim {
    float gain = 1;
    int steps = 2;
    static void Describe(TypeInfo<Trim>& t) { t.Field("gain", &Trim::gain).Field("steps", &Trim::steps); }
};

// Reaches Pose from the console as its plain number: the 2 in "call Gadget Pose 0 2 010" arrives
// as Wild and is answered as "stance 2".
enum class Stance { Low = 0, High = 1, Wild = 2 };

// The target of most commands. Its fields cover a number, a string, a nested struct, a component
// reference, an object reference and a flag, and its methods differ in what they take, return or
// throw, so one type exercises many of the console's conversions.
struct Gadget : Behaviour {
    // What the bare target "Gadget" resolves to. After the object behind it is destroyed this
    // reads as null without being assigned, which AMissingInstanceIsNamed depends on.
    static inline Ref<Gadget> Instance;
    float speed = 1;
    std::string label;
    Trim trim;
    Ref<Gadget> peer;
    Ref<GameObject> anchor;
    int hits = 0;
    // Lets a test see through the console whether Start has run, as the load test does.
    bool started = false;

    void Start() override { started = true; }
    // Answers the running total, not n: Hit 2 and then Hit 3 on the same gadget answer 2 and 5.
    int Hit(int n) { return hits += n; }
    void Rename(std::string s) { label = std::move(s); }
    // Must accept a null pointer, because the console word null is passed on as one; the answer is
    // then "none".
    std::string NameOf(GameObject* g) { return g ? g->name : "none"; }
    void Clear() { hits = 0; }
    // Throws a plain standard exception, to show that one leaving a called method becomes an error
    // answer with its message instead of ending the game.
    void Explode() { throw std::runtime_error("boom"); }
    int Hits() const { return hits; }
    // Several parameters, one an enumeration by its value.
    std::string Pose(int times, Stance stance, std::string who) {
        return who + " x" + std::to_string(times) + " stance " + std::to_string(static_cast<int>(stance));
    }

    // Only what is listed here can be named on a console line. hits is offered through its getter
    // as read-only, so "set Gadget hits 3" is refused while "call Gadget Hit 3" still changes it.
    // Instance is listed as a static member, so it can be read like a field and followed further,
    // as in Instance.speed.
    static void Describe(TypeInfo<Gadget>& t) {
        t.Field("speed", &Gadget::speed)
            .Field("label", &Gadget::label)
            .Field("trim", &Gadget::trim)
            .Field("peer", &Gadget::peer)
            .Field("anchor", &Gadget::anchor)
            .Field("started", &Gadget::started)
            .ReadOnly("hits", &Gadget::Hits)
            .Method("Hit", &Gadget::Hit)
            .Method("Rename", &Gadget::Rename)
            .Method("NameOf", &Gadget::NameOf)
            .Method("Clear", &Gadget::Clear)
            .Method("Explode", &Gadget::Explode)
            .Method("Pose", &Gadget::Pose)
            .Static("Instance", &Gadget::Instance);
    }
};

// A type reached through its static members only, like the game's TheManager.
struct Tally : Behaviour {
    // Keeps its value from test to test, so SetUp puts it back to 0; otherwise the expected 0 from
    // "get Tally count" and 1 from the first Bump would depend on which tests ran before.
    static inline int count = 0;
    static int Bump() { return ++count; }
    static void Describe(TypeInfo<Tally>& t) {
        // Bump is a static function, so "call Tally Bump" works although Tally has no Instance
        // member.
        t.Static("count", &Tally::count).Method("Bump", &Tally::Bump);
    }
};

class ConsoleTest : public testsupport::HeadlessFixture {
protected:
    // The strings are the names that commands and scene files use, as in "/Rig/Arm:Gadget" or a
    // component's "type": "Gadget".
    void RegisterTypes(TypeRegistry& r) override {
        r.Register<Trim>("ConsoleTestTrim");
        r.Register<Gadget>("Gadget");
        r.Register<Tally>("Tally");
    }

    void SetUp() override {
        // The loop tests do their sums with this frame length: 5 frames are 0.1 s and 1 second is
        // 50 frames.
        frameSeconds = 0.02;
        HeadlessFixture::SetUp();
        // Hooks belong to the Console class rather than to one console, so a new console alone
        // would still see those of an earlier test.
        Console::ClearHooks();
        Prefs::OpenMemory();
        Tally::count = 0;
        // Rig (10, 0, 0)
        //   Arm  (1, 2, 3) turned 90 about up: Gadget speed 2, peer -> Hand, anchor -> Rig
        //   Hand           Gadget speed 3: Gadget.Instance
        // Shelf (inactive): Tally
        //   Box
        Scene& s = Scene::Current();
        rig = s.Create("Rig");
        rig->transform()->localPosition = {10, 0, 0};
        arm = s.Create("Arm", rig->transform());
        arm->transform()->localPosition = {1, 2, 3};
        arm->transform()->localRotation = Euler(0, 90, 0);
        hand = s.Create("Hand", rig->transform());
        armGadget = arm->AddComponent<Gadget>();
        handGadget = hand->AddComponent<Gadget>();
        armGadget->speed = 2;
        handGadget->speed = 3;
        armGadget->peer = handGadget;
        armGadget->anchor = rig;
        // Hand's gadget rather than Arm's, so that answers tell the two lookups apart: "Gadget"
        // means this one with speed 3, while "@Gadget" finds Arm, the first in tree order, whose
        // gadget has speed 2.
        Gadget::Instance = handGadget;
        shelf = s.Create("Shelf");
        shelf->AddComponent<Tally>();
        s.Create("Box", shelf->transform());
        // Turns off Shelf alone. Box keeps its own activeSelf of true and is inactive only through
        // its parent, a difference the object test checks.
        shelf->SetActive(false);
    }

    // Clears the static state before the base class tears down. Hooks matter most: some capture
    // local variables of the test by reference, and those variables are gone once the test body
    // has returned, so no later command may reach such a hook.
    void TearDown() override {
        Console::ClearHooks();
        Gadget::Instance = nullptr;
        Prefs::Close();
        HeadlessFixture::TearDown();
    }

    // Every answer is one line holding one JSON object with a boolean "ok"; a failure carries only "error".
    json Run(const std::string& line) {
        // No answer is right for blank and comment lines, but a line passed to Run must have one.
        // The empty object returned on failure lets the calling test go on without reading an
        // empty optional.
        std::optional<std::string> out = console.Execute(line);
        if (!out) {
            ADD_FAILURE() << "no answer to " << line;
            return json::object();
        }
        EXPECT_EQ(out->find('\n'), std::string::npos) << *out;
        // The last argument turns off exceptions, so text that is not JSON gives a discarded value
        // and fails the is_object check with the output printed.
        json j = json::parse(*out, nullptr, false);
        EXPECT_TRUE(j.is_object()) << *out;
        if (!j.is_object()) return json::object();
        // Indexing a json that can be changed adds a null member when the key is missing, so an
        // answer without "ok" fails this check rather than the lookup itself.
        EXPECT_TRUE(j["ok"].is_boolean()) << *out;
        if (j["ok"] == false) {
            EXPECT_TRUE(j["error"].is_string()) << *out;
            EXPECT_EQ(j.size(), 2u) << *out;
        }
        // The console's own success flag must agree with the answer it has just given; checking it
        // here covers the commands of all tests that go through Run.
        EXPECT_EQ(console.lastOk(), j["ok"] == true);
        return j;
    }
    // Demands success and returns the whole answer, so the caller can pick "value", "result" or
    // whatever members the command adds.
    json Ok(const std::string& line) {
        json j = Run(line);
        EXPECT_EQ(j["ok"], true) << line << " -> " << j.dump();
        return j;
    }
    // Demands failure and returns only the message. If there is none it returns an empty string,
    // so the caller's comparison fails instead of the lookup throwing.
    std::string Error(const std::string& line) {
        json j = Run(line);
        EXPECT_EQ(j["ok"], false) << line << " -> " << j.dump();
        return j.value("error", "");
    }

    Console console;
    // Plain pointers into the scene that SetUp builds. Once a test destroys an object or loads
    // another scene, the pointers to what is gone must not be followed.
    GameObject *rig = nullptr, *arm = nullptr, *hand = nullptr, *shelf = nullptr;
    Gadget *armGadget = nullptr, *handGadget = nullptr;
};

// Covers the target forms: a type name alone reaches static members or the Instance, a path with
// :Type reaches a component on that object, and a path alone is refused. In the table an empty
// error marks a line that must work; otherwise the value is not looked at.
TEST_F(ConsoleTest, TargetsAreInstancesStaticsOrObjectComponents) {
    struct Case {
        std::string line;
        json value;        // expected when ok
        std::string error; // expected part of the error otherwise
    };
    const Case cases[] = {
        {"get Gadget speed", 3, ""},              // the static Instance
        {"get /Rig/Arm:Gadget speed", 2, ""},     // an object's component
        {"get \"/Rig/Arm:Gadget\" speed", 2, ""}, // quoted
        {"get Tally count", 0, ""},               // a static member, no instance needed
        {"get /Shelf:Tally count", 0, ""},        // on an inactive object
        {"get /Rig/Arm:Transform localPosition", json::array({1, 2, 3}), ""},
        {"get /Rig:GameObject activeSelf", true, ""},
        {"get Tally speed", nullptr, "Tally has no field \"speed\""},
        {"get Transform localPosition", nullptr,
         "Transform has no Instance; name an object as \"/path:Transform\""},
        {"get Nothing speed", nullptr, "unknown type \"Nothing\""},
        {"get /Rig/Nope:Gadget speed", nullptr, "no object \"/Rig/Nope\""},
        {"get /Rig:Gadget speed", nullptr, "no Gadget on \"/Rig\""},
        {"get /Rig/Arm:Nothing speed", nullptr, "unknown type \"Nothing\""},
        {"get /Rig/Arm speed", nullptr, ":Type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        if (c.error.empty())
            EXPECT_EQ(Ok(c.line)["value"], c.value);
        else
            EXPECT_THAT(Error(c.line), HasSubstr(c.error));
    }
}

TEST_F(ConsoleTest, AMissingInstanceIsNamed) {
    EXPECT_THAT(Error("get /Shelf:Tally speed"), HasSubstr("no field"));
    EXPECT_THAT(Error("call Tally Clear"), HasSubstr("no method"));
    Scene::Current().Destroy(hand);
    // Runs one frame between destroying Hand and asking again. By then the static reference must
    // read as null, though nothing here has cleared it.
    FrameLoop::RunFrame();
    EXPECT_EQ(Error("get Gadget speed"), "Gadget.Instance is not set");
    EXPECT_EQ(Error("call Gadget Clear"), "Gadget.Instance is not set");
    // Reading the member itself is no error: its value is simply null. Only going through it to a
    // field or a method needs an object behind it.
    EXPECT_EQ(Ok("get Gadget Instance")["value"], nullptr);
}

// A dotted path is followed step by step: a struct leads to its own field, a component reference
// to the component it points at, and an object reference to a component chosen by type name, as in
// anchor.Transform. A path that ends on a reference answers the text form of its target,
// "/Rig/Hand:Gadget".
TEST_F(ConsoleTest, FieldPathsFollowReferencesStructsAndComponents) {
    EXPECT_EQ(Ok("get /Rig/Arm:Gadget trim")["value"], (json{{"gain", 1}, {"steps", 2}}));
    EXPECT_EQ(Ok("get /Rig/Arm:Gadget trim.steps")["value"], 2);
    EXPECT_EQ(Ok("get /Rig/Arm:Gadget peer")["value"], "/Rig/Hand:Gadget");
    EXPECT_EQ(Ok("get /Rig/Arm:Gadget peer.speed")["value"], 3);
    EXPECT_EQ(Ok("get /Rig/Arm:Gadget anchor.Transform.localPosition")["value"], json::array({10, 0, 0}));
    EXPECT_EQ(Ok("get Gadget Instance.speed")["value"], 3);

    // Writes land in the object the path reaches, not in a copy.
    Ok("set /Rig/Arm:Gadget trim.gain 0.25");
    // 0.25 is exact in binary, so the float can be compared without a tolerance.
    EXPECT_EQ(armGadget->trim.gain, 0.25f);
    Ok("set /Rig/Arm:Gadget peer.label far");
    EXPECT_EQ(handGadget->label, "far");

    // The bare name means Hand's gadget, whose peer was never set; only Arm's peer points
    // anywhere.
    EXPECT_THAT(Error("get Gadget peer.speed"), HasSubstr("Gadget.peer is null"));
    EXPECT_THAT(Error("get /Rig/Arm:Gadget speed.x"), HasSubstr("neither a reference nor a struct"));
    EXPECT_THAT(Error("get /Rig/Arm:Gadget anchor.Gadget.speed"), HasSubstr("has no Gadget"));
    EXPECT_THAT(Error("get /Rig/Arm:Gadget trim..gain"), HasSubstr("bad field path"));
}

// All rows write to Hand's gadget, one after the other. The checks after the loop therefore show
// two things: that the good rows took effect, and that the refused ones after them changed
// nothing. Speed is still 7.5 after "set Gadget speed fast", and anchor is still Arm after the
// path /Nowhere was refused.
TEST_F(ConsoleTest, SetReadsValuesAsContentDoes) {
    struct Case {
        std::string line;
        std::string error; // empty: it must work
    };
    const Case cases[] = {
        {"set Gadget speed 7.5", ""},
        {"set Gadget label 010", ""},            // a bare word keeps its spelling
        {"set Gadget anchor /Rig/Arm", ""},      // a reference by path
        {"set Gadget peer /Rig/Arm:Gadget", ""}, // a component reference
        {"set Gadget speed fast", "speed: expected a number"},
        {"set Gadget trim.steps 1.5", "trim.steps: expected a whole number"},
        {"set Gadget hits 3", "hits is read-only"},
        {"set Gadget anchor /Nowhere", "no object \"/Nowhere\""},
        {"set Gadget peer /Rig:Gadget", "no Gadget on \"/Rig\""},
        {"set Gadget speed", "usage: set TARGET FIELD VALUE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // A set that works answers "ok" and nothing else, hence the size of 1.
        if (c.error.empty())
            EXPECT_EQ(Ok(c.line).size(), 1u);
        else
            EXPECT_THAT(Error(c.line), HasSubstr(c.error));
    }
    EXPECT_EQ(handGadget->speed, 7.5f);
    EXPECT_EQ(handGadget->label, "010");
    EXPECT_EQ(handGadget->anchor.get(), arm);
    EXPECT_EQ(handGadget->peer.get(), armGadget);
    EXPECT_EQ(Ok("get Gadget speed")["value"], 7.5);
}

// Each word after the method name is converted to the type of its parameter, and a wrong count or
// type gives an error naming the method. Methods with no parameter, with one and with three are
// covered.
TEST_F(ConsoleTest, CallPassesOneArgumentAndAnswersTheResult) {
    EXPECT_EQ(Ok("call Gadget Hit 2")["result"], 2);
    // The count lives in the gadget between commands, so 2 and 3 make 5 here, while Arm's gadget
    // on the next line starts from its own 0.
    EXPECT_EQ(Ok("call Gadget Hit 3")["result"], 5);
    EXPECT_EQ(Ok("call /Rig/Arm:Gadget Hit 1")["result"], 1);
    // A method without a result answers null, so the "result" member is there for every successful
    // call.
    EXPECT_EQ(Ok("call Gadget Clear")["result"], nullptr);
    EXPECT_EQ(handGadget->hits, 0);
    Ok("call Gadget Rename 010");
    EXPECT_EQ(handGadget->label, "010");
    EXPECT_EQ(Ok("call Gadget NameOf /Rig/Arm")["result"], "Arm");
    // The @ form looks for an object that carries the component and finds Shelf even though it is
    // inactive.
    EXPECT_EQ(Ok("call Gadget NameOf @Tally")["result"], "Shelf");
    EXPECT_EQ(Ok("call Gadget NameOf null")["result"], "none");
    EXPECT_EQ(Ok("call Tally Bump")["result"], 1);
    EXPECT_EQ(Tally::count, 1);

    EXPECT_THAT(Error("call Gadget Hit"), HasSubstr("Gadget.Hit needs an argument"));
    EXPECT_THAT(Error("call Gadget Hit many"), HasSubstr("Gadget.Hit"));
    EXPECT_THAT(Error("call Gadget Hit 1.5"), HasSubstr("whole number"));
    EXPECT_THAT(Error("call Gadget Clear 1"), HasSubstr("takes no argument"));
    EXPECT_THAT(Error("call Gadget Hit 1 2"), HasSubstr("Gadget.Hit takes 1 argument"));
    // Three conversions at once: 0 to an int, 2 to an enumeration, and 010 to a string that keeps
    // its leading zero because it is not a JSON number.
    EXPECT_EQ(Ok("call Gadget Pose 0 2 010")["result"], "010 x0 stance 2");
    EXPECT_THAT(Error("call Gadget Pose 0 2"), HasSubstr("Gadget.Pose takes 3 arguments"));
    EXPECT_THAT(Error("call Gadget Pose 0 2 a b"), HasSubstr("Gadget.Pose takes 3 arguments"));
    EXPECT_THAT(Error("call Gadget Pose x 2 a"), HasSubstr("Gadget.Pose: expected a 32-bit whole number"));
    EXPECT_THAT(Error("call Gadget NameOf /Nowhere"), HasSubstr("no object"));
    EXPECT_THAT(Error("call Gadget Fly"), HasSubstr("Gadget has no method \"Fly\""));
    EXPECT_THAT(Error("call Gadget Explode"), HasSubstr("boom"));
}

TEST_F(ConsoleTest, ObjectAnswersTransformAndActivity) {
    json a = Ok("object /Rig/Arm");
    std::vector<std::string> keys;
    for (auto& [k, v] : a.items())
        keys.push_back(k);
    EXPECT_THAT(keys, testing::UnorderedElementsAre("ok", "exists", "active", "activeSelf", "position",
                                                    "localPosition", "rotation", "scale"));
    EXPECT_EQ(a["exists"], true);
    EXPECT_EQ(a["active"], true);
    // Rig stands at (10, 0, 0) with no turn or scale, so Arm's local (1, 2, 3) becomes (11, 2, 3)
    // in the world.
    EXPECT_EQ(a["position"], json::array({11, 2, 3}));
    EXPECT_EQ(a["localPosition"], json::array({1, 2, 3}));
    // The angle is worked out from the stored rotation, so it is compared with a small tolerance.
    EXPECT_NEAR(a["rotation"][1].get<double>(), 90, 1e-3);
    EXPECT_EQ(a["scale"], json::array({1, 1, 1}));

    // Inactive objects are found; an active child of an inactive parent is not active.
    json box = Ok("object /Shelf/Box");
    EXPECT_EQ(box["exists"], true);
    EXPECT_EQ(box["active"], false);
    EXPECT_EQ(box["activeSelf"], true);
    EXPECT_EQ(Ok("object Box")["exists"], true); // a bare name: first match in tree order
    EXPECT_EQ(Ok("object @Tally")["localPosition"], json::array({0, 0, 0}));
    EXPECT_EQ(Ok("object @Gadget")["position"], json::array({11, 2, 3})); // Arm comes before Hand

    // A path that finds nothing is a good answer with "exists" false, so a script can ask about an
    // object without failing. An unknown type after @ is still an error.
    EXPECT_EQ(Ok("object /Rig/Nope"), (json{{"ok", true}, {"exists", false}}));
    EXPECT_THAT(Error("object @Nothing"), HasSubstr("unknown component type"));
}

// SetUp has removed all hooks, so each of these commands is well formed but has nothing to carry
// it out. The answer must then say which part is missing.
TEST_F(ConsoleTest, CommandsOfLaterModulesNameWhatIsMissing) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"click /Rig/Arm", "interface toolkit"},
        {"press /Rig/Arm", "interface toolkit"},
        {"release /Rig/Arm", "interface toolkit"},
        {"drag /Rig/Arm 5 -2", "interface toolkit"},
        {"key down W", "input module"},
        {"screenshot shot.png", "window"},
        {"prefs get color Paint", "color values need the game module"},
        {"prefs set color Paint [1, 0, 0, 1]", "color values need the game module"},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Error(c.line), HasSubstr(c.error)) << c.line;
}

TEST_F(ConsoleTest, HooksReceiveTheObjectAndArguments) {
    std::vector<std::string> calls;
    // One recorder stands in for all six commands. It turns each call into text, with "-" where
    // the command names no object, so a single comparison covers order, target and arguments.
    auto record = [&](const ConsoleHookCall& call) {
        calls.push_back(call.command + " " + (call.object ? call.object->name : "-") + " " +
                        call.args.dump());
        // An empty object adds nothing to the answer; the "ok" that Run looks for comes from the
        // console itself.
        return json::object();
    };
    for (const char* name : {"click", "press", "release", "drag", "key", "screenshot"})
        Console::SetHook(name, record);
    Ok("click /Rig/Arm");
    Ok("press @Gadget");
    Ok("release Hand");
    Ok("drag /Rig/Hand 4 -2.5");
    Ok("key up Space");
    Ok("screenshot out.png");
    EXPECT_THAT(calls,
                testing::ElementsAre("click Arm []", "press Arm []", "release Hand []", "drag Hand [4,-2.5]",
                                     "key - [\"up\",\"Space\"]", "screenshot - [\"out.png\"]"));

    // Events go to active objects only, and the hook is not bothered with the others.
    calls.clear();
    EXPECT_THAT(Error("click /Shelf/Box"), HasSubstr("is not active"));
    EXPECT_THAT(Error("click /Nowhere"), HasSubstr("no object"));
    // Arguments are checked before the hook is called: "left" is not a number and "sideways" is
    // neither down nor up, so the recorder must stay empty.
    EXPECT_THAT(Error("drag /Rig/Arm left 1"), HasSubstr("expected a number"));
    EXPECT_THAT(Error("key sideways W"), HasSubstr("usage"));
    EXPECT_TRUE(calls.empty());

    // A failing hook fails the command with its message; a removed one is missing again.
    Console::SetHook("click",
                     [](const ConsoleHookCall&) -> json { throw std::runtime_error("button is disabled"); });
    EXPECT_EQ(Error("click /Rig/Arm"), "button is disabled");
    Console::SetHook("click", nullptr);
    EXPECT_THAT(Error("click /Rig/Arm"), HasSubstr("interface toolkit"));
}

TEST_F(ConsoleTest, ObjectHookAddsWidgetStateBeforeTheTransform) {
    Console::SetHook("object", [](const ConsoleHookCall& call) -> json {
        // Null means that the hook has nothing to add for this object; the answer for Hand,
        // checked at the end, then carries no "alpha".
        if (call.object->name != "Arm") return nullptr;
        return {{"alpha", 0.5}, {"text", "BUY"}, {"enabled", true}, {"color", {1, 1, 1, 1}}};
    });
    // Works on the raw line because a parsed json object sorts its keys, which would hide the
    // order being tested.
    std::optional<std::string> line = console.Execute("object /Rig/Arm");
    ASSERT_TRUE(line);
    // The members come in the documented order.
    const char* order[] = {"\"exists\"",        "\"active\"",   "\"activeSelf\"", "\"alpha\"",
                           "\"text\"",          "\"enabled\"",  "\"color\"",      "\"position\"",
                           "\"localPosition\"", "\"rotation\"", "\"scale\""};
    // Each search starts where the previous key was found, so a key that comes too early is missed
    // and fails the test. The quotes are part of each key, so "active" does not match
    // "activeSelf", nor "position" the end of "localPosition".
    size_t at = 0;
    for (const char* key : order) {
        size_t found = line->find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " in order in " << *line;
        at = found;
    }
    EXPECT_EQ(Ok("object /Rig/Hand").count("alpha"), 0u);
}

TEST_F(ConsoleTest, PrefsReadAndWriteTypedKeys) {
    Ok("prefs set int Coins 1200");
    Ok("prefs set float Volume 0.8");
    Ok("prefs set string CarID 010");
    Ok("prefs set string Title \"Mr Fast\"");
    EXPECT_EQ(Prefs::GetInt("Coins"), 1200);
    EXPECT_EQ(Prefs::GetString("CarID"), "010");
    EXPECT_EQ(Ok("prefs get int Coins")["value"], 1200);
    EXPECT_EQ(Ok("prefs get float Volume")["value"],
              0.8); // written as the float it is, not 0.800000011920929
    EXPECT_EQ(Ok("prefs get string Title")["value"], "Mr Fast");
    EXPECT_EQ(Ok("prefs get int Volume")["value"], 0); // another type reads as the default
    EXPECT_EQ(Ok("prefs get string Missing")["value"], "");
    EXPECT_EQ(Ok("prefs has Coins")["value"], true);
    EXPECT_EQ(Ok("prefs has coins")["value"], false); // keys are case-sensitive
    // The dump keeps the types apart: CarID stays the string "010" while Coins is a number.
    EXPECT_EQ(Ok("prefs dump")["value"],
              (json{{"CarID", "010"}, {"Coins", 1200}, {"Title", "Mr Fast"}, {"Volume", 0.8}}));

    struct Case {
        const char* line;
        const char* error;
    };
    const Case errors[] = {
        {"prefs set int Coins 1.5", "32-bit whole number"},
        {"prefs set int Coins 3000000000", "32-bit whole number"},
        {"prefs set float Volume loud", "expected a number"},
        {"prefs set string Title [1]", "expected a string"},
        {"prefs set bool On true", "expected int, float, string or color"},
        {"prefs get int", "usage"},
        {"prefs", "usage"},
        {"prefs wipe", "usage"},
    };
    for (const Case& c : errors)
        EXPECT_THAT(Error(c.line), HasSubstr(c.error)) << c.line;
    // Two of the refused lines aimed at Coins. Neither 1.5 nor 3000000000, which is past the
    // largest 32-bit value of 2147483647, may have been rounded or cut to fit and stored.
    EXPECT_EQ(Prefs::GetInt("Coins"), 1200);
}

TEST_F(ConsoleTest, PrefsColoursGoThroughTheGameCodec) {
    // A stand-in codec: "r g b a" as text.
    Console::SetHook("colorEncode", [](const ConsoleHookCall& call) -> json {
        // Reads four components without checking, so the console has to fill in a missing alpha
        // before it calls the hook. Rim shows this: [0, 0, 1] is saved as "0 0 1 1".
        const json& c = call.args[0];
        return fmt::format("{} {} {} {}", c[0].get<float>(), c[1].get<float>(), c[2].get<float>(),
                           c[3].get<float>());
    });
    // The way back: the hook gets the saved text as its first argument and returns the four
    // components as an array, which becomes the answer's "value".
    Console::SetHook("colorDecode", [](const ConsoleHookCall& call) -> json {
        std::istringstream in(call.args[0].get<std::string>());
        float r = 0, g = 0, b = 0, a = 0;
        in >> r >> g >> b >> a;
        return {r, g, b, a};
    });
    Ok("prefs set color Paint [1, 0.5, 0, 1]");
    // A colour is kept as an ordinary string value holding the codec's text, so it can be read
    // here with GetString.
    EXPECT_EQ(Prefs::GetString("Paint"), "1 0.5 0 1");
    EXPECT_EQ(Ok("prefs get color Paint")["value"], json::array({1, 0.5, 0, 1}));
    Ok("prefs set color Rim [0, 0, 1]"); // three components are opaque
    EXPECT_EQ(Prefs::GetString("Rim"), "0 0 1 1");
    EXPECT_THAT(Error("prefs set color Paint red"), HasSubstr("expected a colour"));
    EXPECT_THAT(Error("prefs set color Paint [1, 2]"), HasSubstr("expected a colour"));
}

TEST_F(ConsoleTest, FramesAndSecondsRunTheLoop) {
    // The frame counts below are relative to this one: 5 frames, then 50 for one second, then 25
    // for half a second make 80.
    const int start = Time::frameCount;
    json f = Ok("frames 5");
    EXPECT_EQ(f["frame"], start + 5);
    EXPECT_NEAR(f["time"].get<double>(), 0.1, 1e-6);
    EXPECT_NEAR(f["realtime"].get<double>(), 0.1, 1e-6);
    EXPECT_EQ(Ok("seconds 1")["frame"], start + 55); // 50 frames of 0.02 s

    // Paused: game time stands still while seconds still counts real time.
    Time::timeScale = 0;
    // At 0.02 s a frame, half a second of real time is 25 frames even though the game is paused.
    // Game time stays at 0.1 + 1 = 1.1 while real time goes on to 1.6.
    json paused = Ok("seconds 0.5");
    EXPECT_EQ(paused["frame"], start + 80);
    EXPECT_NEAR(paused["time"].get<double>(), 1.1, 1e-5);
    EXPECT_NEAR(paused["realtime"].get<double>(), 1.6, 1e-5);
    json t = Ok("time");
    // json compares whole and floating numbers by value, so the 0 written here matches a time
    // scale answered as 0.0.
    EXPECT_EQ(t, (json{{"ok", true},
                       {"time", paused["time"]},
                       {"realtime", paused["realtime"]},
                       {"timeScale", 0},
                       {"frame", start + 80}}));

    for (const char* line : {"frames -1", "frames 1.5", "frames many", "seconds -2", "frames"})
        EXPECT_FALSE(Run(line)["ok"]) << line;
    // None of the refused lines may have run even one frame before failing.
    EXPECT_EQ(Time::frameCount, start + 80);
}

TEST_F(ConsoleTest, TimeAsksAreBounded) {
    // A frame time so short that a permitted number of seconds would still be millions of frames.
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1e-6));
    // At a millionth of a second per frame, 2 seconds would take 2000000 frames. The frame limit
    // has to catch this, as 2 is far below the limit of 3600 seconds.
    EXPECT_THAT(Error("seconds 2"), HasSubstr("more than 1000000 frames"));
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(0.02));
    const int start = Time::frameCount;
    // 3600 / 0.02 = 180000 frames, so the longest permitted time also stays under the limit of
    // 1000000 frames.
    EXPECT_EQ(Ok("seconds 3600")["frame"], start + 180000); // the longest run asked at once
    // Zero is a valid count that runs nothing, so the frame number stays where it was.
    EXPECT_EQ(Ok("frames 0")["frame"], start + 180000);
}

// Lines a script or a player could type that once crashed or hung the game: each is refused with a
// short error, and the game goes on.
TEST_F(ConsoleTest, HostileLinesAreRefusedAndTheGameGoesOn) {
    // Writes depth opening brackets and then as many closing ones, so nested(2) is "[[]]". A depth
    // of 129 is the first one past the limit; 5000 goes far beyond it.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    struct Case {
        std::string line;
        std::string error;
    };
    // The same text can fail in different ways. A bare 1e999 does not fit a double and is taken as
    // a word, so the field complains that it expected a number; inside brackets it is read as
    // JSON, which reports the overflow. The long rows differ too: one is past the line limit,
    // while the two of about 500000 characters are within it and fail for what they contain.
    const Case cases[] = {
        {"nosuch " + nested(5000), "nested deeper than 128 levels"},
        {"set Gadget trim " + nested(129), "nested deeper than 128 levels"},
        {"seconds 1e10", "at most 3600 seconds"},
        {"seconds 3600.5", "at most 3600 seconds"},
        {"seconds -0.5", "expected a number of seconds"},
        {"seconds 1e999", "expected a number of seconds"}, // past the double range: a word
        {"frames 1e7", "at most 1000000 frames"},
        {"frames 1000001", "at most 1000000 frames"},
        {"frames 18446744073709551616", "at most 1000000 frames"},
        {"set Gadget speed [1e999]", "number overflow"},
        {"set Gadget speed 1e999", "speed: expected a number"},
        {"set Gadget trim.steps 99999999999999999999", "expected a whole number"},
        {"call Gadget Hit 1e300", "Gadget.Hit: expected a 32-bit whole number"},
        {"call Gadget Hit -2147483649", "Gadget.Hit: expected a 32-bit whole number"},
        {"prefs set int Coins 18446744073709551615", "32-bit whole number"},
        {"prefs set int Coins -9223372036854775809", "32-bit whole number"},
        {"prefs set float Volume 1e39", "float range"},
        {"load \"\"", "usage: load SCENE"},
        {"get \"\" speed", "unknown type \"\""},
        {"get \":Gadget\" speed", "no object \"\""},
        {"set Gadget \"\" 1", "bad field path"},
        {"object @", "unknown component type"},
        {std::string(Console::kMaxLineBytes + 1, 'x'), "a line longer than 1048576 bytes"},
        {"set Gadget label \"" + std::string(500000, 'a'), "unclosed string"},
        {std::string(500000, 'w'), "unknown command"},
        {"set Gadget label \"\xff\"", "not valid JSON"},
    };
    for (const Case& c : cases) {
        // Cut to 60 characters, as one of these lines is over a megabyte long and would flood the
        // output of a failed test.
        SCOPED_TRACE(c.line.substr(0, 60));
        const std::string error = Error(c.line);
        EXPECT_THAT(error, HasSubstr(c.error));
        EXPECT_LT(error.size(), 300u) << "an error quotes a long line in part";
    }
    // The refused prefs lines must leave no key behind, not even one holding a clamped or default
    // value.
    EXPECT_EQ(Prefs::HasKey("Coins"), false);
    EXPECT_EQ(Prefs::HasKey("Volume"), false);
    EXPECT_EQ(handGadget->speed, 3);
    EXPECT_EQ(Ok("object \"\"")["exists"], false);
    // An answer of 1 shows that no frame had run before this one, so the refused frames and
    // seconds lines did not advance the loop first.
    EXPECT_EQ(Ok("frames 1")["frame"], 1);
}

TEST_F(ConsoleTest, HashFollowsObjectsAndSavedValues) {
    const std::string base = Ok("hash")["value"];
    EXPECT_EQ(base.size(), 16u);
    // Asking twice with nothing changed must give the same text, or the comparisons below would
    // prove nothing.
    EXPECT_EQ(Ok("hash")["value"], base);

    // Each change moves the hash, and undoing it brings the same hash back.
    struct Change {
        const char* what;
        std::function<void()> apply, undo;
    };
    Transform* t = arm->transform();
    const Change changes[] = {
        {"position", [&] { t->localPosition.x += 0.001f; }, [&] { t->localPosition.x -= 0.001f; }},
        {"rotation", [&] { t->localRotation = Euler(0, 91, 0); },
         [&] { t->localRotation = Euler(0, 90, 0); }},
        {"scale", [&] { t->localScale.z = 2; }, [&] { t->localScale.z = 1; }},
        {"name", [&] { arm->name = "Arm2"; }, [&] { arm->name = "Arm"; }},
        {"active", [&] { hand->SetActive(false); }, [&] { hand->SetActive(true); }},
        {"inactive object", [&] { shelf->transform()->localPosition.y = 1; },
         [&] { shelf->transform()->localPosition.y = 0; }},
        {"parent", [&] { hand->transform()->SetParent(arm->transform(), false); },
         [&] { hand->transform()->SetParent(rig->transform(), false); }},
        {"saved value", [] { Prefs::SetInt("Coins", 1); }, [] { Prefs::DeleteKey("Coins"); }},
    };
    // The rows share one scene and are all compared with the same base, so each undo has to
    // restore the state completely before the next row starts.
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        c.apply();
        EXPECT_NE(Ok("hash")["value"], base);
        c.undo();
        EXPECT_EQ(Ok("hash")["value"], base);
    }

    // The type of a saved value counts, not only its digits.
    Prefs::SetInt("Coins", 1);
    const std::string asInt = Ok("hash")["value"];
    Prefs::SetFloat("Coins", 1);
    EXPECT_NE(Ok("hash")["value"], asInt);

    // Rigid bodies come from the physics module's hook.
    json velocity = {0, 0, 1};
    // Captures velocity by reference, so assigning a new value below changes what the hook reports
    // to the next hash command without setting the hook again.
    Console::SetHook("hash", [&](const ConsoleHookCall&) { return json::array({velocity}); });
    const std::string withBody = Ok("hash")["value"];
    EXPECT_NE(withBody, base);
    velocity = {0, 0, 2};
    EXPECT_NE(Ok("hash")["value"], withBody);
}

TEST_F(ConsoleTest, UnknownAndMalformedCommandsFail) {
    EXPECT_EQ(Error("fly away"), "unknown command \"fly\"");
    // The command name has to be a bare word; a quoted "get" is refused although its text matches
    // a command.
    EXPECT_THAT(Error("\"get\" Gadget speed"), HasSubstr("starts with its name"));
    EXPECT_THAT(Error("get Gadget"), HasSubstr("usage: get TARGET FIELD"));
    EXPECT_THAT(Error("set Gadget speed [1,"), HasSubstr("unclosed"));
    EXPECT_THAT(Error("hash now"), HasSubstr("usage"));
    // Calls Execute directly, because no answer at all is the right outcome here and Run would
    // count it as a failure.
    EXPECT_FALSE(console.Execute("   # a comment"));
    EXPECT_FALSE(console.Execute(""));
}

// Uses real scene files in a temporary folder: one that loads, and one whose speed is a string
// where a number is needed. Failed loads come last, so that they have a running scene to leave
// alone.
TEST_F(ConsoleTest, LoadRunsUntilTheSceneHasStarted) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("moto-console-load-" + std::to_string(::getpid()));
    fs::create_directories(root / "Scenes");
    // The stream is a temporary that is destroyed at the end of the statement, which closes the
    // file, so its text is complete on disk before load reads it.
    std::ofstream(root / "Scenes/Tiny.json")
        << R"({"objects": [{"name": "Thing", "components": [{"type": "Gadget", "speed": 4}]}]})";
    std::ofstream(root / "Scenes/Broken.json")
        << R"({"objects": [{"name": "Thing", "components": [{"type": "Gadget", "speed": "fast"}]}]})";
    Resources::SetRoot(root.string());

    EXPECT_EQ(Ok("load Tiny"), (json{{"ok", true}, {"scene", "Tiny"}}));
    // No frames command comes between, so load itself must have run the loop far enough for Start
    // to be called.
    EXPECT_EQ(Ok("get /Thing:Gadget started")["value"], true);
    EXPECT_EQ(Ok("object /Rig")["exists"], false); // the old scene is gone

    // A scene that cannot be built names the file and the pointer, and the running scene stays.
    std::string error = Error("load Broken");
    EXPECT_THAT(error, HasSubstr("Broken.json"));
    EXPECT_THAT(error, HasSubstr("/objects/0/components/0/speed"));
    EXPECT_THAT(Error("load Nowhere"), HasSubstr("no scene \"Nowhere\""));
    // Thing still has the speed 4 from Tiny after two failed loads, so neither replaced the scene
    // or part of it.
    EXPECT_EQ(Ok("get /Thing:Gadget speed")["value"], 4);
    fs::remove_all(root);
}

// Runs one script in both modes. Without strict, the time command, the overlong line and quit are
// answered, and the two lines after quit are never reached, which makes 3 commands. With strict,
// the overlong line is a failure and ends the run before quit, so the result says stopped and not
// quit.
TEST(ScriptRunner, QuitAnswersAndEndsTheScript) {
    // A line too long to keep is answered as such, without holding all of it.
    const std::string script =
        "time\n" + std::string(3 * Console::kMaxLineBytes, 'x') + "\nquit\ntime\nfly\n";
    for (bool strict : {false, true}) {
        SCOPED_TRACE(strict);
        std::istringstream in(script);
        std::ostringstream out;
        Prefs::OpenMemory();
        // Leaves a value to be written, so the check for zero pending writes after quit has
        // something to prove.
        Prefs::SetInt("Coins", 5);
        Console console;
        ScriptResult r = ScriptRunner::Run(console, in, out, strict);
        if (strict) {
            // Compared as raw text, which also fixes the order of the members and the way numbers
            // are written, such as 0.0 for the times but 0 for the frame.
            EXPECT_EQ(out.str(), R"({"ok":true,"time":0.0,"realtime":0.0,"timeScale":1.0,"frame":0})"
                                 "\n"
                                 R"({"ok":false,"error":"a line longer than 1048576 bytes"})"
                                 "\n");
            EXPECT_TRUE(r.stopped);
            EXPECT_FALSE(r.quit);
            continue;
        }
        EXPECT_THAT(out.str(), testing::EndsWith("\n{\"ok\":true}\n")) << out.str();
        EXPECT_EQ(r.commands, 3);
        EXPECT_TRUE(r.quit);
        EXPECT_TRUE(console.quitRequested());
        EXPECT_FALSE(r.stopped);
        EXPECT_EQ(Prefs::PendingCount(), 0u); // committed before the answer
        Prefs::Close();
    }
}

// Of the six script lines, the comment and the two blank ones get no answer and are not counted,
// which leaves time, fly and time. Strict stops after the failing fly with 2 answers; otherwise
// all 3 are given and the one failure is only counted.
TEST(ScriptRunner, AnswersEveryCommandAndStopsEarlyOnlyWhenStrict) {
    const std::string script = "# a script\n\ntime\nfly\r\n  \ntime\n";
    for (bool strict : {false, true}) {
        SCOPED_TRACE(strict);
        std::istringstream in(script);
        std::ostringstream out;
        Console console;
        ScriptResult r = ScriptRunner::Run(console, in, out, strict);
        std::vector<std::string> lines;
        std::istringstream answers(out.str());
        for (std::string line; std::getline(answers, line);)
            lines.push_back(line);
        // Asserted first, because the next check reads lines[1].
        ASSERT_EQ(lines.size(), strict ? 2u : 3u);
        // The script ends this line with a carriage return and a newline; the error names just
        // "fly", so the carriage return must not become part of the command.
        EXPECT_EQ(json::parse(lines[1]), (json{{"ok", false}, {"error", "unknown command \"fly\""}}));
        EXPECT_EQ(r.commands, strict ? 2 : 3);
        EXPECT_EQ(r.failed, 1);
        EXPECT_EQ(r.stopped, strict);
    }
}

} // namespace
