// Hooks that edit what the frame is walking: frame hooks that remove frame hooks, and a scene reset
// asked from a per-frame call, a routine, a scheduled call or a destroy at the end of the frame.
#include "engine/core/FrameLoop.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;
// Edits the lists a frame is walking, from inside that walk, and compares the calls that still
// come through. Frame hooks that remove, clear or add hooks leave letters in a string over two
// frames. For scene resets, a Resetter calls Scene::ResetAll at one chosen point and builds a
// fresh object "n"; g_calls then shows where the old calls end and the new ones begin. A frame is
// run before arming, so the old objects are past their Start when recording begins.
Calls g_calls;

// Notes its calls as "<id>.<hook>"; at one hook (once) resets the scene and builds a fresh object,
// as a game going back to its first screen does.
struct Resetter : Behaviour {
    std::string id;
    std::string at;
    explicit Resetter(std::string name) : id(std::move(name)) {}
    void Note(const char* hook) { g_calls.push_back(id + "." + hook); }
    void Strike(const char* hook) {
        if (at != hook) return;
        // Cleared before the reset, because the reset runs this object's own OnDestroy, which
        // calls Strike again.
        at.clear();
        Scene::ResetAll(); // `this` is gone from here on
        // Built after the reset so that it belongs to the new scene. Its `at` is empty, so it
        // never strikes.
        GameObject::Create("Fresh")->AddComponent<Resetter>("n");
    }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        Note("FixedUpdate");
        Strike("FixedUpdate");
    }
    void Update() override {
        Note("Update");
        Strike("Update");
    }
    void LateUpdate() override {
        Note("LateUpdate");
        Strike("LateUpdate");
    }
    void OnDestroy() override {
        Note("OnDestroy");
        Strike("OnDestroy");
    }
    void Ping() {
        Note("Ping");
        Strike("Ping");
    }
    // Suspends once, so the strike comes while a later frame is resuming routines and not inside
    // StartRoutine. The reset ends the very routine that is running, so nothing may be read after
    // Strike.
    Routine NextFrameThenStrike() {
        co_await NextFrame();
        Note("routine");
        Strike("routine");
    }
};

// The way an Invoke by name reaches Ping; any other name or component answers NoSuchMethod.
CallResult PingOnly(Component& target, std::string_view method, const Variant&) {
    auto* r = dynamic_cast<Resetter*>(&target);
    if (!r || method != "Ping") return CallResult::NoSuchMethod;
    r->Ping();
    return CallResult::Called;
}

class FrameHookEdits : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        // One fixed step a frame.
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(0.02));
        SetMethodDispatcher(&PingOnly);
        g_calls.clear();
    }
    void TearDown() override {
        Scene::ResetAll();
        // The hooks capture a test's local variables by reference, so they must not outlive the
        // test.
        FrameLoop::ClearHooks();
        SetMethodDispatcher(nullptr);
    }
};

} // namespace

TEST_F(FrameHookEdits, AHookThatRemovesHooksLeavesTheRestTheirTurn) {
    // Four hooks of one phase; hook b edits the list on its first call.
    struct Case {
        const char* what;
        // Called from inside hook b. `ids` holds the hooks a, b, c, d in that order, so ids[1] is
        // b itself.
        void (*edit)(const std::vector<int>& ids, std::string& out);
        // Letters from the frame in which b edits, then from the one after. Removing c gives "abd"
        // at once, as its turn had not come; removing a still gives "abcd" first and "bcd" only in
        // the second frame.
        const char* firstFrame;
        const char* secondFrame;
    } cases[] = {
        {"b removes itself", [](const std::vector<int>& ids, std::string&) { FrameLoop::RemoveHook(ids[1]); },
         "abcd", "acd"},
        {"b removes an earlier hook",
         [](const std::vector<int>& ids, std::string&) { FrameLoop::RemoveHook(ids[0]); }, "abcd", "bcd"},
        {"b removes a later hook",
         [](const std::vector<int>& ids, std::string&) { FrameLoop::RemoveHook(ids[2]); }, "abd", "abd"},
        {"b removes an earlier one and itself",
         [](const std::vector<int>& ids, std::string&) {
             FrameLoop::RemoveHook(ids[0]);
             FrameLoop::RemoveHook(ids[1]);
         },
         "abcd", "cd"},
        {"b clears every hook and adds one",
         [](const std::vector<int>&, std::string& out) {
             // c and d lose their turn, while the hook added during the walk still runs in the
             // same frame: "abe", then "e" alone.
             FrameLoop::ClearHooks();
             FrameLoop::AddHook(FramePhase::Events, [&out] { out += 'e'; });
         },
         "abe", "e"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row's hooks refer to its `out`, `ids` and `edited`, which no longer exist,
        // so they must go before another frame runs.
        FrameLoop::ClearHooks();
        std::string out;
        std::vector<int> ids;
        // Keeps b, in the rows where it stays, from making the same edit again in the second
        // frame.
        bool edited = false;
        for (char name : std::string("abcd"))
            ids.push_back(FrameLoop::AddHook(FramePhase::Events, [&, name] {
                out += name;
                if (name == 'b' && !edited) {
                    edited = true;
                    c.edit(ids, out);
                }
            }));
        FrameLoop::RunFrame();
        EXPECT_EQ(out, c.firstFrame);
        out.clear();
        FrameLoop::RunFrame();
        EXPECT_EQ(out, c.secondFrame);
    }
}

namespace {

struct ResetCase {
    const char* name;
    void (*arm)(Resetter* a, Resetter* b, Resetter* c); // a resets; b and c come after it
    Calls expected;
};

void ArmAt(Resetter* a, const char* hook) {
    a->at = hook;
}

// A reset says goodbye from the last object to the first: c, b, a. As a rule "n" starts in the
// second frame. In the FixedUpdate case it is made before that frame's Update, so it gets Start,
// Update and LateUpdate at once and the second frame adds FixedUpdate, Update and LateUpdate.
const ResetCase kResets[] = {
    {"Update",
     [](Resetter* a, Resetter*, Resetter*) { ArmAt(a, "Update"); },
     {"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "c.OnDestroy", "b.OnDestroy",
      "a.OnDestroy", "n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate"}},
    {"FixedUpdate",
     [](Resetter* a, Resetter*, Resetter*) { ArmAt(a, "FixedUpdate"); },
     {"a.FixedUpdate", "c.OnDestroy", "b.OnDestroy", "a.OnDestroy", "n.Start", "n.Update", "n.LateUpdate",
      "n.FixedUpdate", "n.Update", "n.LateUpdate"}},
    {"LateUpdate",
     [](Resetter* a, Resetter*, Resetter*) { ArmAt(a, "LateUpdate"); },
     {"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
      "c.OnDestroy", "b.OnDestroy", "a.OnDestroy", "n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate"}},
    {"ScheduledCall",
     [](Resetter* a, Resetter* b, Resetter* c) {
         ArmAt(a, "Ping");
         // All three calls fall due together, so b and c would ping right after a if the reset did
         // not drop their calls.
         for (Resetter* r : {a, b, c})
             r->Invoke("Ping", 0);
     },
     {"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update", "a.Ping",
      "c.OnDestroy", "b.OnDestroy", "a.OnDestroy", "n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate"}},
    {"Routine",
     [](Resetter* a, Resetter* b, Resetter* c) {
         // Matches the name the routine itself passes to Strike; it is not a hook.
         ArmAt(a, "routine");
         for (Resetter* r : {a, b, c})
             r->StartRoutine(r->NextFrameThenStrike());
     },
     {"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update", "a.routine",
      "c.OnDestroy", "b.OnDestroy", "a.OnDestroy", "n.Start", "n.FixedUpdate", "n.Update", "n.LateUpdate"}},
    {"DestroyAtTheEndOfTheFrame",
     [](Resetter* a, Resetter*, Resetter*) {
         ArmAt(a, "OnDestroy");
         // The destroy waits for the end of the frame, so a still gets its LateUpdate. Its
         // OnDestroy then resets the scene, which takes c and b without calling a again.
         Scene::Current().Destroy(a->gameObject());
     },
     {"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update", "b.Update", "c.Update", "a.LateUpdate",
      "b.LateUpdate", "c.LateUpdate", "a.OnDestroy", "c.OnDestroy", "b.OnDestroy", "n.Start", "n.FixedUpdate",
      "n.Update", "n.LateUpdate"}},
};

class ResetFromAHook : public FrameHookEdits, public testing::WithParamInterface<ResetCase> {};

} // namespace

// The reset ends what the walk would still have called, the fresh object starts as any object made
// at that point of the frame would, and the frame reads nothing the reset freed.
TEST_P(ResetFromAHook, EndsTheWalkAndTheFreshSceneStartsNextFrame) {
    const ResetCase& c = GetParam();
    Resetter* r[3];
    for (int i = 0; i < 3; ++i) {
        std::string id(1, static_cast<char>('a' + i));
        r[i] = GameObject::Create(id)->AddComponent<Resetter>(id);
    }
    FrameLoop::RunFrame();
    c.arm(r[0], r[1], r[2]);
    g_calls.clear();
    FrameLoop::RunFrames(2);
    EXPECT_EQ(g_calls, c.expected);
    EXPECT_EQ(Scene::Current().objectCount(), 1u) << "only the fresh object is left";
    // The calls and routines of b and c were still waiting when the scene was reset; a count above
    // zero would mean they were left behind.
    EXPECT_EQ(Scene::Current().runningRoutineCount(), 0u);
    EXPECT_EQ(Scene::Current().scheduledInvokeCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Hooks, ResetFromAHook, testing::ValuesIn(kResets),
                         [](const testing::TestParamInfo<ResetCase>& info) {
                             return std::string(info.param.name);
                         });
