// Lifecycle order, deferred destruction and Ref, activation, scheduled calls and messages.
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks the order and number of hook calls over an object's life, and how destruction,
// activation, scheduled calls, messages, lookups and transforms behave. A Recorder appends its id
// and the hook's name to the shared g_calls; a test builds objects, usually clears the list, runs
// frames and compares. The fixture empties the scene and sets a clock of 1/60 s a frame, so that
// delays can be counted in frames. Calls by name reach Ping through TestDispatcher. Two tests
// throw from a hook or the scene builder to see that it is logged and the frame goes on.
std::vector<std::string> g_calls;

struct Recorder : Behaviour {
    // Tests with several recorders change this after AddComponent, so an Awake or OnEnable that
    // ran inside it is still noted as "r".
    std::string id = "r";
    const char* TypeName() const override { return "Recorder"; }
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(id + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void LateUpdate() override { g_calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
    // The number shows which argument arrived: Ping(2) on "b" is noted as "b.Ping2".
    void Ping(int n) { g_calls.push_back(id + ".Ping" + std::to_string(n)); }
};

// Stands in for the type registry: only Recorder.Ping exists.
CallResult TestDispatcher(Component& target, std::string_view method, const Variant& arg) {
    auto* r = dynamic_cast<Recorder*>(&target);
    if (!r || method != "Ping") return CallResult::NoSuchMethod;
    // Any argument that is not an int, or none, becomes 0, which is why scheduled calls show up as
    // "Ping0".
    r->Ping(std::holds_alternative<int>(arg) ? std::get<int>(arg) : 0);
    return CallResult::Called;
}

class Lifecycle : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
        SetMethodDispatcher(&TestDispatcher);
        g_calls.clear();
    }
    void TearDown() override {
        Scene::ResetAll();
        SetMethodDispatcher(nullptr);
    }
    // Copies the calls, leaving out those that contain the text. It matches substrings, so
    // "Update" drops FixedUpdate and LateUpdate as well. Useful where it does not matter whether a
    // frame happened to hold a fixed step.
    static std::vector<std::string> Without(const std::string& hook) {
        std::vector<std::string> out;
        for (auto& c : g_calls)
            if (c.find(hook) == std::string::npos) out.push_back(c);
        return out;
    }
};

using Calls = std::vector<std::string>;

} // namespace

TEST_F(Lifecycle, CreatedObjectRunsHooksInOrder) {
    GameObject* g = GameObject::Create("A");
    g->AddComponent<Recorder>();
    // Both run inside AddComponent, with no frame needed; Start waits for the first frame.
    EXPECT_EQ(g_calls, (Calls{"r.Awake", "r.OnEnable"}));
    g_calls.clear();
    Time::fixedDeltaTime = 1.0f / 60.0f; // exactly one fixed step per frame
    FrameLoop::RunFrame();
    EXPECT_EQ(g_calls, (Calls{"r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
    g_calls.clear();
    FrameLoop::RunFrame();
    EXPECT_EQ(g_calls, (Calls{"r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DeactivatedThenReactivated) {
    GameObject* parent = GameObject::Create("P");
    GameObject* child = Scene::Current().Create("C", parent->transform());
    child->AddComponent<Recorder>()->id = "c";
    FrameLoop::RunFrame();
    g_calls.clear();

    parent->SetActive(false);
    // Switching off the parent leaves the child's own flag alone: activeSelf stays true and only
    // activeInHierarchy turns false.
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    FrameLoop::RunFrame();
    EXPECT_EQ(g_calls, (Calls{"c.OnDisable"})) << "an inactive object gets no per-frame calls";
    g_calls.clear();

    parent->SetActive(true);
    FrameLoop::RunFrame();
    // Awake and Start ran once already; only OnEnable comes back.
    EXPECT_EQ(Without("FixedUpdate"), (Calls{"c.OnEnable", "c.Update", "c.LateUpdate"}));
}

TEST_F(Lifecycle, InactiveObjectWakesOnlyWhenActivated) {
    GameObject* g = GameObject::Create("A");
    g->SetActive(false);
    // Added to an inactive object, so even Awake is put off.
    auto* r = g->AddComponent<Recorder>();
    EXPECT_TRUE(g_calls.empty());
    r->SetEnabled(false);
    g->SetActive(true);
    EXPECT_EQ(g_calls, (Calls{"r.Awake"})) << "a disabled behaviour wakes but is not enabled";
    g_calls.clear();
    FrameLoop::RunFrame();
    EXPECT_TRUE(g_calls.empty());
    // Being active brings Awake, but OnEnable, Start and the per-frame calls also need the
    // behaviour itself to be enabled. So Start comes only now, though a frame has already run
    // since Awake.
    r->SetEnabled(true);
    FrameLoop::RunFrame();
    EXPECT_EQ(Without("FixedUpdate"), (Calls{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, RefReadsNullAfterDestroyAtEndOfFrame) {
    GameObject* g = GameObject::Create("A");
    Scene::Current().Create("Child", g->transform())->AddComponent<Recorder>()->id = "child";
    Ref<GameObject> ref(g);
    Ref<Recorder> childRef(g->transform()->GetChild(0)->gameObject()->GetComponent<Recorder>());
    FrameLoop::RunFrame();
    g_calls.clear();

    // The object lives on until the end of the next frame; until then Find and the Ref still give
    // it.
    Scene::Current().Destroy(g);
    EXPECT_TRUE(ref) << "destroy waits for the end of the frame";
    EXPECT_EQ(GameObject::Find("A"), g);
    FrameLoop::RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // An object waiting to be destroyed still gets the per-frame calls of its last frame, so those
    // are filtered out.
    EXPECT_EQ(Without("Update"), (Calls{"child.OnDisable", "child.OnDestroy"}));
    EXPECT_EQ(Scene::Current().objectCount(), 0u);
}

TEST_F(Lifecycle, DestroyWithDelayAndImmediate) {
    Ref<GameObject> later(GameObject::Create("Later"));
    Ref<GameObject> now(GameObject::Create("Now"));
    Scene::Current().Destroy(later.get(), 0.5f);
    FrameLoop::RunFrames(29); // 29/60 s < 0.5 s
    EXPECT_TRUE(later);
    // 31 frames make about 0.517 s. Thirty would land right on 0.5 s, where rounding could decide
    // the outcome.
    FrameLoop::RunFrames(2);
    EXPECT_FALSE(later);

    // No frame is run here: the Ref must read null as soon as the call returns.
    Scene::Current().DestroyImmediate(now.get());
    EXPECT_FALSE(now);
}

TEST_F(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    GameObject* g = GameObject::Create("A");
    Ref<Recorder> r(g->AddComponent<Recorder>());
    Scene::Current().Destroy(r.get());
    FrameLoop::RunFrame();
    EXPECT_FALSE(r);
    EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(g->transform(), nullptr);
}

namespace {

struct Thrower : Behaviour {
    int updates = 0;
    void Update() override {
        // Counted before the throw, so that the total shows Update being called again in the next
        // frame.
        ++updates;
        throw std::runtime_error("boom");
    }
};

} // namespace

TEST_F(Lifecycle, ExceptionInUpdateIsLoggedAndFrameGoesOn) {
    GameObject* g = GameObject::Create("Bad");
    auto* t = g->AddComponent<Thrower>();
    // On the same object and added after the Thrower, so its two Update calls show that a throw
    // ends only the one call, not the walk.
    g->AddComponent<Recorder>();
    LogCapture log;
    FrameLoop::RunFrame();
    FrameLoop::RunFrame();
    EXPECT_EQ(t->updates, 2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_TRUE(log.Contains("'Bad'"));
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 2);
}

namespace {

struct Oops {}; // thrown by user code that owes nothing to std::exception

} // namespace

TEST_F(Lifecycle, AnythingThrownAtTheFrameEdgeIsLoggedWithItsPhaseAndTheFrameGoesOn) {
    struct Case {
        FramePhase phase;
        const char* logged;
        void (*thrower)();
        const char* what; // the log says what was thrown
    } cases[] = {
        {FramePhase::Input, "Input", [] { throw 7; }, "a thrown int"},
        {FramePhase::Events, "Events", [] { throw Oops{}; }, "Oops"},
        {FramePhase::PhysicsStep, "PhysicsStep", [] { throw std::runtime_error("step failed"); },
         "step failed"},
        {FramePhase::PhysicsEvents, "PhysicsEvents", [] { throw 7; }, "a thrown int"},
        {FramePhase::Tweens, "Tweens", [] { throw Oops{}; }, "Oops"},
        {FramePhase::Render, "Render", [] { throw 7; }, "a thrown int"},
        {FramePhase::EndOfFrame, "EndOfFrame", [] { throw Oops{}; }, "Oops"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged);
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        GameObject::Create("A")->AddComponent<Recorder>();
        int endsOfFrame = 0;
        FrameLoop::AddHook(c.phase, c.thrower, "thrower");
        // Added after the thrower, so in the EndOfFrame row it also shows that the next hook of
        // the same phase still gets its turn.
        FrameLoop::AddHook(FramePhase::EndOfFrame, [&] { ++endsOfFrame; });
        LogCapture log;
        g_calls.clear();
        // One frame of 1/60 s is too short for a fixed step of 0.02 s. Two frames hold about 0.033
        // s, enough for the PhysicsStep row to throw.
        EXPECT_NO_THROW(FrameLoop::RunFrames(2));
        EXPECT_TRUE(log.Contains(c.logged)) << "the log names the phase";
        EXPECT_TRUE(log.Contains("thrower")) << "and the hook";
        EXPECT_TRUE(log.Contains(c.what));
        EXPECT_EQ(endsOfFrame, 2);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 2);
    }

    // A scene builder that throws is a failed load: the current scene stays and the frame ends.
    Ref<GameObject> current(GameObject::Create("Current"));
    SceneManager::SetBuilder(
        [](const std::string&, std::vector<GameObject*>&, std::string&) -> bool { throw Oops{}; });
    SceneManager::LoadScene("Broken");
    LogCapture log;
    EXPECT_NO_THROW(FrameLoop::RunFrame());
    EXPECT_TRUE(log.Contains("Broken"));
    EXPECT_FALSE(SceneManager::lastError().empty());
    EXPECT_TRUE(current);
    // The builder is global and this fixture's TearDown does not clear it, so the test removes it
    // itself.
    SceneManager::SetBuilder({});
    SceneManager::Reset();
}

TEST_F(Lifecycle, FixedStepsFollowTimeScale) {
    // 60 frames of 1/60 s hold 50 steps of 0.02 s at scale 1, 100 at scale 2, none at 0.
    struct Case {
        float scale;
        int steps;
    } cases[] = {{1, 50}, {2, 100}, {0.5f, 25}, {0, 0}};
    for (auto c : cases) {
        // Sets the time back as well: each row expects it to have run from zero.
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        int physicsSteps = 0;
        FrameLoop::AddHook(FramePhase::PhysicsStep, [&] { ++physicsSteps; });
        Time::timeScale = c.scale;
        FrameLoop::RunFrames(60);
        EXPECT_EQ(physicsSteps, c.steps) << "scale " << c.scale;
        // Scaled time drives the fixed steps: at scale 0.5 the 60 frames add 0.5 s, and 0.5 / 0.02
        // gives 25 steps. The real time ignores the scale and reads 1 s in every row.
        EXPECT_NEAR(Time::time, c.scale * 1.0f, 1e-4f);
        EXPECT_NEAR(Time::realtimeSinceStartup, 1.0f, 1e-4f);
    }
}

TEST_F(Lifecycle, InvokeAndInvokeRepeatingByName) {
    auto* r = GameObject::Create("A")->AddComponent<Recorder>();
    g_calls.clear();
    r->Invoke("Ping", 0.1f);
    r->InvokeRepeating("Ping", 0.5f, 0.25f);
    EXPECT_TRUE(r->IsInvoking("Ping"));
    FrameLoop::RunFrames(60); // one second: 0.1, then 0.5, 0.75, 1.0
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Ping0"), 4);
    // The single call has fired by now; this ends the repeating one, which would otherwise go on
    // for ever.
    r->CancelInvoke("Ping");
    EXPECT_FALSE(r->IsInvoking("Ping"));
    g_calls.clear();
    FrameLoop::RunFrames(60);
    EXPECT_TRUE(Without("Update").empty());

    LogCapture log;
    // A name the dispatcher does not know is no exception for the caller; it ends in a log entry
    // that gives the name.
    r->Invoke("NoSuchThing", 0);
    FrameLoop::RunFrame();
    EXPECT_TRUE(log.Contains("NoSuchThing"));
}

TEST_F(Lifecycle, InvokesOfADestroyedObjectNeverFire) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy at the end of the frame");
        Scene::ResetAll();
        GameObject* g = GameObject::Create("A");
        auto* r = g->AddComponent<Recorder>();
        r->Invoke("Ping", 0.5f);
        r->InvokeRepeating("Ping", 0.1f, 0.1f);
        auto* other = GameObject::Create("B")->AddComponent<Recorder>();
        other->id = "b";
        other->Invoke("Ping", 0.2f);
        if (immediate)
            Scene::Current().DestroyImmediate(g);
        else
            Scene::Current().Destroy(g);
        // Lets the destroy at the end of the frame take place. At 1/60 s it is shorter than all
        // the delays, so b's call is still waiting when the count is taken.
        FrameLoop::RunFrame();
        EXPECT_EQ(Scene::Current().scheduledInvokeCount(), 1u) << "only the other object's call is left";
        g_calls.clear();
        FrameLoop::RunFrames(60);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Ping0"), 0);
        EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "b.Ping0"), 1) << "the others still fire";
    }
}

TEST_F(Lifecycle, MessagesNeedNoReceiver) {
    GameObject* root = GameObject::Create("Root");
    GameObject* a = Scene::Current().Create("A", root->transform());
    a->AddComponent<Recorder>()->id = "a";
    GameObject* b = Scene::Current().Create("B", a->transform());
    b->AddComponent<Recorder>()->id = "b";
    g_calls.clear();
    root->SendMessage("Ping", 1); // no receiver on root: nothing happens
    EXPECT_TRUE(g_calls.empty());
    // Reaches the whole tree below root, parent before child, and passes over root itself, which
    // has no receiver.
    root->BroadcastMessage("Ping", 2);
    EXPECT_EQ(g_calls, (Calls{"a.Ping2", "b.Ping2"}));
    // There is nothing to compare: the call only has to return, as an unknown message is no error.
    b->SendMessage("Unknown");
}

TEST_F(Lifecycle, FindByPathTagAndTreeOrder) {
    GameObject* ui = GameObject::Create("UI Root");
    GameObject* garage = Scene::Current().Create("Garage", ui->transform());
    GameObject* buy = Scene::Current().Create("BuyButton", garage->transform());
    buy->tag = "Player";
    GameObject::Create("BuyButton"); // a later root of the same name
    // A leading slash starts the path at the roots, a bare name is looked for in the whole tree,
    // and Transform::Find takes its path from its own children.
    EXPECT_EQ(GameObject::Find("/UI Root/Garage/BuyButton"), buy);
    EXPECT_EQ(GameObject::Find("BuyButton"), buy) << "first match in tree order";
    EXPECT_EQ(ui->transform()->Find("Garage/BuyButton"), buy->transform());
    EXPECT_EQ(GameObject::FindWithTag("Player"), buy);
    // Only the parent is switched off; the button is hidden from the lookups because it is
    // inactive in the hierarchy.
    garage->SetActive(false);
    EXPECT_EQ(GameObject::Find("/UI Root/Garage/BuyButton"), nullptr) << "inactive objects are not found";
    EXPECT_EQ(GameObject::FindWithTag("Player"), nullptr);
    // The second argument lets the same path match inactive objects too.
    EXPECT_EQ(Scene::Current().FindByPath("/UI Root/Garage/BuyButton", true), buy);
}

TEST_F(Lifecycle, TransformWorldAndLocal) {
    GameObject* p = GameObject::Create("P");
    p->transform()->localPosition = {10, 0, 0};
    p->transform()->localRotation = Euler(0, 90, 0);
    p->transform()->localScale = {2, 2, 2};
    GameObject* c = Scene::Current().Create("C", p->transform());
    c->transform()->localPosition = {0, 0, 1};
    vec3 w = c->transform()->position();
    // The local (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0, 0) and
    // moved by 10 along x, giving (12, 0, 0).
    EXPECT_NEAR(w.x, 12, 1e-4f);
    EXPECT_NEAR(w.z, 0, 1e-4f);
    EXPECT_NEAR(c->transform()->forward().x, 1, 1e-5f);
    // Reparenting to the root keeps the world pose.
    c->transform()->SetParent(nullptr);
    EXPECT_NEAR(c->transform()->localPosition.x, 12, 1e-4f);
    EXPECT_NEAR(c->transform()->localScale.x, 2, 1e-5f);
    EXPECT_NEAR(EulerAngles(c->transform()->localRotation).y, 90, 1e-3f);
    // And back under, keeping it again.
    c->transform()->SetParent(p->transform());
    // The same sum backwards: 12 - 10 leaves 2 along x, which turns back onto z and, divided by
    // the scale 2, gives 1.
    EXPECT_NEAR(c->transform()->localPosition.z, 1, 1e-4f);
    EXPECT_EQ(p->transform()->childCount(), 1);
    // No cycles.
    p->transform()->SetParent(c->transform());
    EXPECT_EQ(p->transform()->parent(), nullptr);
}
