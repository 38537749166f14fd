// Hooks that destroy a sibling, the next object or themselves at once while the scene walks a list
// of them: the walk skips what is gone, reads no freed memory and carries on with the rest.
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

using Calls = std::vector<std::string>;
// Runs a table of small scenes in which one behaviour destroys an object or a component at once
// from inside a hook, and compares the exact list of calls that follow. A case builds its objects,
// arms a Saboteur, empties the shared g_calls and triggers one walk; the recorders append to
// g_calls and the parameterised test compares it with the expected list. The fixture resets the
// scene and the global settings around each test, so nothing carries over. Two further tests cover
// a component that is gone before AddComponent returns and a part moved out of a tree while that
// tree is destroyed.
Calls g_calls;

// Records the hooks it hears as "<id>.<hook>"; the per-frame hooks only when asked.
struct Recorder : Behaviour {
    // Add sets this only after AddComponent returns, so an Awake or OnEnable that runs inside
    // AddComponent is noted with an empty id. The cases clear g_calls afterwards.
    std::string id;
    void Note(const char* hook) { g_calls.push_back(id + "." + hook); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    // Virtual, because PingOnly casts to Recorder and must still reach the Saboteur's override.
    virtual void Ping() { Note("Ping"); }
};

// At one chosen hook (once), destroys its target at once; then may throw something that is no
// std::exception.
struct Saboteur : Recorder {
    // Compared as text with the name each override passes to Strike; empty means disarmed.
    std::string at;
    // A Ref reads null once its object is gone. Object is the common base, so the target can be a
    // whole object or a single component.
    Ref<Object> target;
    bool throwAfter = false;
    void Strike(const char* hook) {
        if (at != hook) return;
        // Disarmed before the destroy, since that destroy can run this behaviour's own OnDisable
        // and OnDestroy, which come back into Strike.
        at.clear();
        bool thenThrow = throwAfter; // `this` may be gone after the destroy
        Scene::Current().DestroyImmediate(target.get());
        if (thenThrow) throw 42;
    }
    // Called after Add, so on an active object the Awake and OnEnable that ran inside AddComponent
    // have already passed without a strike.
    void Arm(const char* hook, Object* what, bool thenThrow = false) {
        at = hook;
        target = what;
        throwAfter = thenThrow;
    }
    // As in the other overrides, the note comes first, so the list shows the hook ahead of
    // whatever the destroy sets off. Nothing may follow Strike, because the object may be freed by
    // then.
    void Awake() override {
        Recorder::Awake();
        Strike("Awake");
    }
    void OnEnable() override {
        Recorder::OnEnable();
        Strike("OnEnable");
    }
    void Start() override {
        Recorder::Start();
        Strike("Start");
    }
    void Update() override {
        Recorder::Update();
        Strike("Update");
    }
    void OnDisable() override {
        Recorder::OnDisable();
        Strike("OnDisable");
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        Strike("OnDestroy");
    }
    void Ping() override {
        Recorder::Ping();
        Strike("Ping");
    }
    // There is no co_await before the strike, so StartRoutine itself runs it; the case relies on
    // this, as its list is compared before any frame runs. The co_return is what makes the
    // function a coroutine.
    Routine StrikeNow() {
        Strike("routine");
        co_return;
    }
};

// Serves calls by name for SendMessage, BroadcastMessage and Invoke. A component that is no
// Recorder, or another method name, answers NoSuchMethod; the argument is ignored.
CallResult PingOnly(Component& target, std::string_view method, const Variant&) {
    auto* r = dynamic_cast<Recorder*>(&target);
    if (!r || method != "Ping") return CallResult::NoSuchMethod;
    r->Ping();
    return CallResult::Called;
}

// The result of AddComponent is used unchecked, so the component must survive its own Awake and
// OnEnable: AddComponent returns null for one that does not.
template <class T> T* Add(GameObject* g, const char* id) {
    T* b = g->AddComponent<T>();
    b->id = id;
    return b;
}
GameObject* Child(GameObject* parent, const char* name) {
    return Scene::Current().Create(name, parent->transform());
}

// Three siblings: the saboteur, its victim and a witness that must still hear its hooks.
struct Trio {
    GameObject* g;
    Saboteur* s;
    Recorder* v;
    Recorder* w;
};
// Braced initialisers are evaluated left to right, so the components are added in the order s, v,
// w. The walks depend on that: s strikes before v has its turn, and w comes after the gap.
Trio MakeTrio(GameObject* g) {
    return {g, Add<Saboteur>(g, "s"), Add<Recorder>(g, "v"), Add<Recorder>(g, "w")};
}

// A parent with three children: the saboteur's, the victim's and the witness's.
struct Family {
    GameObject* parent;
    GameObject* c[3];
    Saboteur* s;
};
// With underConstruction the children hold back Awake and OnEnable until FinishConstruction is
// called on the parent. The saboteur sits on the first child, so its strike always comes before
// the walk reaches the second.
Family MakeFamily(GameObject* parent, bool underConstruction = false) {
    Family f{parent, {}, nullptr};
    for (int i = 0; i < 3; ++i) {
        std::string name = "C" + std::to_string(i);
        f.c[i] = underConstruction ? Scene::Current().CreateUnderConstruction(name, parent->transform())
                                   : Child(parent, name.c_str());
    }
    f.s = Add<Saboteur>(f.c[0], "s");
    Add<Recorder>(f.c[1], "v");
    Add<Recorder>(f.c[2], "w");
    return f;
}

struct Case {
    const char* name;
    void (*run)(); // builds, clears the calls, then triggers the walk
    // The order counts, and so does what is missing: a victim destroyed before it woke must not
    // appear at all.
    Calls expected;
    const char* logged = nullptr; // an exception is logged naming this hook
};

// The names become part of the gtest test names, so they must be unique and hold only letters,
// digits and underscores.
const Case kCases[] = {
    {"EnablingDestroysASibling",
     [] {
         GameObject* g = GameObject::Create("G");
         // Deactivated before the components are added, so that their first Awake and OnEnable
         // come from the SetActive(true) below and not from AddComponent.
         g->SetActive(false);
         Trio t = MakeTrio(g);
         // The victim goes before its Awake, so it hears neither OnDisable nor OnDestroy.
         t.s->Arm("OnEnable", t.v);
         g_calls.clear();
         g->SetActive(true);
     },
     {"s.Awake", "s.OnEnable", "w.Awake", "w.OnEnable"}},
    {"AwakeDestroysItsObject",
     [] {
         GameObject* g = GameObject::Create("G");
         g->SetActive(false);
         Trio t = MakeTrio(g);
         // Struck between Awake and OnEnable: s was never enabled, so it gets OnDestroy without
         // OnDisable, while v and w never woke and stay silent.
         t.s->Arm("Awake", g);
         g_calls.clear();
         g->SetActive(true);
     },
     {"s.Awake", "s.OnDestroy"}},
    {"OnEnableDestroysItsObject",
     [] {
         GameObject* g = GameObject::Create("G");
         g->SetActive(false);
         Trio t = MakeTrio(g);
         // One hook later than in the case above, s is already enabled and therefore gets
         // OnDisable before OnDestroy.
         t.s->Arm("OnEnable", g);
         g_calls.clear();
         g->SetActive(true);
     },
     {"s.Awake", "s.OnEnable", "s.OnDisable", "s.OnDestroy"}},
    {"DisablingDestroysASibling",
     [] {
         Trio t = MakeTrio(GameObject::Create("G"));
         // Here v is awake and enabled, so it hears both goodbyes inside the strike, and the walk
         // must not give it a second OnDisable.
         t.s->Arm("OnDisable", t.v);
         g_calls.clear();
         t.g->SetActive(false);
     },
     {"s.OnDisable", "v.OnDisable", "v.OnDestroy", "w.OnDisable"}},
    {"EnablingDestroysTheNextChild",
     [] {
         GameObject* p = GameObject::Create("P");
         p->SetActive(false);
         Family f = MakeFamily(p);
         // The target is a whole child object, so the parent's list of children changes while
         // SetActive is going through it.
         f.s->Arm("OnEnable", f.c[1]);
         g_calls.clear();
         p->SetActive(true);
     },
     {"s.Awake", "s.OnEnable", "w.Awake", "w.OnEnable"}},
    {"FinishingABuildDestroysTheNextPart",
     [] {
         GameObject* root = GameObject::Create("Root");
         // The children stay asleep until FinishConstruction(root), whose walk over them is the
         // one being tested.
         Family f = MakeFamily(root, true);
         f.s->Arm("OnEnable", f.c[1]);
         g_calls.clear();
         Scene::Current().FinishConstruction(root);
     },
     {"s.Awake", "s.OnEnable", "w.Awake", "w.OnEnable"}},
    {"DestroyingAnObjectDestroysASibling",
     [] {
         Trio t = MakeTrio(GameObject::Create("G"));
         // v is destroyed inside s's OnDestroy, while the object that holds both is already going.
         // The outer destroy must pass over it, or its two goodbyes would come twice.
         t.s->Arm("OnDestroy", t.v);
         g_calls.clear();
         Scene::Current().DestroyImmediate(t.g);
     },
     {"s.OnDisable", "s.OnDestroy", "v.OnDisable", "v.OnDestroy", "w.OnDisable", "w.OnDestroy"}},
    {"DisableDestroysItselfWhileItsObjectGoes",
     [] {
         Trio t = MakeTrio(GameObject::Create("G"));
         // The inner destroy of s comes from its own OnDisable, yet s must hear each goodbye once,
         // and v and w must still get theirs.
         t.s->Arm("OnDisable", t.s);
         g_calls.clear();
         Scene::Current().DestroyImmediate(t.g);
     },
     {"s.OnDisable", "s.OnDestroy", "v.OnDisable", "v.OnDestroy", "w.OnDisable", "w.OnDestroy"}},
    {"DisableDestroysItselfWhileItGoes",
     [] {
         Trio t = MakeTrio(GameObject::Create("G"));
         // Only the component is destroyed this time, so v and w live on and add nothing to the
         // list.
         t.s->Arm("OnDisable", t.s);
         g_calls.clear();
         Scene::Current().DestroyImmediate(t.s);
     },
     {"s.OnDisable", "s.OnDestroy"}},
    {"OnDestroyDestroysItselfAgain",
     [] {
         Trio t = MakeTrio(GameObject::Create("G"));
         // The second destroy arrives when s is already in its OnDestroy, and must not start that
         // hook again.
         t.s->Arm("OnDestroy", t.s);
         g_calls.clear();
         Scene::Current().DestroyImmediate(t.s);
     },
     {"s.OnDisable", "s.OnDestroy"}},
    {"StartDestroysItsObjectAndThrows",
     [] {
         GameObject* g = GameObject::Create("G");
         Add<Saboteur>(g, "s")->Arm("Start", g, true);
         // On an object of its own, because everything on g goes. Its Start shows that neither the
         // destroy nor the throw ended the walk.
         Add<Recorder>(GameObject::Create("W"), "w");
         g_calls.clear();
         // Called directly instead of through a frame, so that no Update or LateUpdate of w gets
         // into the list.
         Scene::Current().RunPendingStarts();
     },
     {"s.Start", "s.OnDisable", "s.OnDestroy", "w.Start"},
     "Start"},
    {"UpdateDestroysItsObjectAndThrows",
     [] {
         GameObject* g = GameObject::Create("G");
         Saboteur* s = Add<Saboteur>(g, "s");
         Add<Recorder>(GameObject::Create("W"), "w");
         // Gets the Start calls over before the list is cleared, leaving only the Update walk to
         // be recorded.
         Scene::Current().RunPendingStarts();
         s->Arm("Update", g, true);
         g_calls.clear();
         Scene::Current().RunUpdate();
     },
     {"s.Update", "s.OnDisable", "s.OnDestroy", "w.Update"},
     "Update"},
    {"MessageDestroysTheNextReceiver",
     [] {
         Trio t = MakeTrio(GameObject::Create("G"));
         t.s->Arm("Ping", t.v);
         g_calls.clear();
         // Offers Ping to the components of this one object in turn; v is gone before its turn, so
         // it has goodbyes in the list but no Ping.
         t.g->SendMessage("Ping");
     },
     {"s.Ping", "v.OnDisable", "v.OnDestroy", "w.Ping"}},
    {"BroadcastDestroysTheNextChild",
     [] {
         Family f = MakeFamily(GameObject::Create("P"));
         f.s->Arm("Ping", f.c[1]);
         g_calls.clear();
         // The parent has no Recorder, so the first Ping heard is that of the first child, which
         // then destroys the second.
         f.parent->BroadcastMessage("Ping");
     },
     {"s.Ping", "v.OnDisable", "v.OnDestroy", "w.Ping"}},
    {"LeavingTheSceneDestroysTheNextRoot",
     [] {
         GameObject* roots[3] = {GameObject::Create("R0"), GameObject::Create("R1"),
                                 GameObject::Create("R2")};
         // R1 goes from inside R0's destruction; the walk over the roots must neither visit it
         // again nor miss R2.
         Add<Saboteur>(roots[0], "s")->Arm("OnDestroy", roots[1]);
         Add<Recorder>(roots[1], "v");
         Add<Recorder>(roots[2], "w");
         g_calls.clear();
         Scene::Current().DestroyAllExceptPersistent();
     },
     {"s.OnDisable", "s.OnDestroy", "v.OnDisable", "v.OnDestroy", "w.OnDisable", "w.OnDestroy"}},
    {"LoadingDestroysTheNextRootOnBothSides",
     [] {
         GameObject* old[2] = {GameObject::Create("Old0"), GameObject::Create("Old1")};
         Add<Saboteur>(old[0], "s")->Arm("OnDestroy", old[1]);
         Add<Recorder>(old[1], "v");
         // Plays the part of scene loading: it hands over roots still under construction and
         // returns true for success. Their components are added while they are asleep and wake
         // only after the old scene is gone, as the expected list shows.
         SceneManager::SetBuilder([](const std::string&, std::vector<GameObject*>& roots, std::string&) {
             for (const char* name : {"New0", "New1", "New2"})
                 roots.push_back(Scene::Current().CreateUnderConstruction(name));
             // Strikes while the new roots are being woken. The second root has not had its turn,
             // so u never appears.
             Add<Saboteur>(roots[0], "t")->Arm("OnEnable", roots[1]);
             Add<Recorder>(roots[1], "u");
             Add<Recorder>(roots[2], "x");
             return true;
         });
         // The swap itself happens in ProcessPendingLoad, so clearing the calls in between loses
         // none of the old scene's goodbyes.
         SceneManager::LoadScene("Next");
         g_calls.clear();
         SceneManager::ProcessPendingLoad();
     },
     {"s.OnDisable", "s.OnDestroy", "v.OnDisable", "v.OnDestroy", "t.Awake", "t.OnEnable", "x.Awake",
      "x.OnEnable"}},
    {"RoutineDestroysItsObjectAndThrows",
     [] {
         GameObject* g = GameObject::Create("G");
         Saboteur* s = Add<Saboteur>(g, "s");
         s->Arm("routine", g, true);
         g_calls.clear();
         // The name passed here is the one the log must contain when the routine throws. The
         // strike notes nothing itself, so the list begins with OnDisable.
         s->StartRoutine(s->StrikeNow(), "StrikeNow");
     },
     {"s.OnDisable", "s.OnDestroy"},
     "StrikeNow"},
    {"InvokeDestroysItsObjectAndThrows",
     [] {
         GameObject* g = GameObject::Create("G");
         Saboteur* s = Add<Saboteur>(g, "s");
         s->Arm("Ping", g, true);
         // Even with no delay the call waits for TickInvokes, so the clear below does not lose the
         // Ping.
         s->Invoke("Ping", 0);
         g_calls.clear();
         Scene::Current().TickInvokes();
     },
     {"s.Ping", "s.OnDisable", "s.OnDestroy"},
     "Ping"},
};

// The scene, the frame loop, the dispatcher and the scene builder are global, so they are set
// before each test and put back after it.
class SceneHooks : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
        SetMethodDispatcher(&PingOnly);
        g_calls.clear();
    }
    void TearDown() override {
        Scene::ResetAll();
        SetMethodDispatcher(nullptr);
        // An empty function takes away the builder that the loading case installed; it would
        // otherwise serve later tests.
        SceneManager::SetBuilder({});
        SceneManager::Reset();
    }
};

class DestroyDuringHooks : public SceneHooks, public testing::WithParamInterface<Case> {};

} // namespace

TEST_P(DestroyDuringHooks, WalkSkipsWhatIsGoneAndGoesOn) {
    const Case& c = GetParam();
    LogCapture log;
    c.run();
    // Compared before the frames below, which would add the Update calls of the survivors.
    EXPECT_EQ(g_calls, c.expected);
    if (c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << "the exception is logged with its hook";
    }
    // The scene is still whole: a frame runs and the end of the frame frees what is left to free.
    FrameLoop::RunFrames(2);
    Scene::ResetAll();
    EXPECT_EQ(Scene::Current().objectCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Walks, DestroyDuringHooks, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

namespace {

// Destroys itself, or its object, from its own Awake or OnEnable.
struct SelfDestroyer : Behaviour {
    // True destroys the owning object, false only this component.
    bool whole;
    std::string at;
    // The hook name comes through the constructor because Awake and OnEnable run inside
    // AddComponent; a field set afterwards, as Add does with the id, would come too late.
    SelfDestroyer(bool wholeObject, const char* hook) : whole(wholeObject), at(hook) {}
    void Go(const char* hook) {
        // The cast brings both branches of the conditional to Object*. Nothing may be read after
        // this call, as `this` is gone either way.
        if (at == hook) Scene::Current().DestroyImmediate(whole ? static_cast<Object*>(gameObject()) : this);
    }
    void Awake() override { Go("Awake"); }
    void OnEnable() override { Go("OnEnable"); }
};

} // namespace

TEST_F(SceneHooks, AddComponentHandsBackNullWhenTheComponentIsGoneAtOnce) {
    for (bool whole : {false, true})
        for (const char* hook : {"Awake", "OnEnable"}) {
            SCOPED_TRACE(std::string(hook) + (whole ? " destroys its object" : " destroys itself"));
            // Held by a Ref, not a bare pointer, so the last check can ask whether the object
            // survived: it must when only the component went.
            Ref<GameObject> g(GameObject::Create("G"));
            EXPECT_EQ(g->AddComponent<SelfDestroyer>(whole, hook), nullptr);
            EXPECT_EQ(static_cast<bool>(g), !whole);
        }
}

namespace {

// At one of its goodbyes (once), moves an object elsewhere: to the root, or under another object.
struct Mover : Recorder {
    std::string at;
    Ref<GameObject> what;
    // Null means the root.
    Ref<GameObject> to;
    void Move(const char* hook) {
        if (at != hook) return;
        at.clear();
        // `what` is used unchecked, so the object to move must still exist when the hook runs.
        what->transform()->SetParent(to ? to->transform() : nullptr);
    }
    void OnDisable() override {
        Recorder::OnDisable();
        Move("OnDisable");
    }
    void OnDestroy() override {
        Recorder::OnDestroy();
        Move("OnDestroy");
    }
};

} // namespace

// A tree destroyed at once goes as it was when the destroy was asked: a part a hook moves out
// meanwhile goes too (it has heard its OnDisable and OnDestroy), with whatever is under it, and
// leaves nothing behind where it was moved to.
TEST_F(SceneHooks, APartMovedOutOfATreeBeingDestroyedGoesWithIt) {
    struct Case {
        const char* what;
        const char* at;
        bool toOutsider; // else to the root
        // Chooses who carries the Mover: the child itself as "c", or the parent as "m". The other
        // one gets a plain Recorder.
        bool childMovesItself;
        // When the parent's hook moves the child, both OnDisable calls of the moved part come
        // before either OnDestroy: c.OnDisable, g.OnDisable, then c.OnDestroy, g.OnDestroy. In the
        // last case c has had both goodbyes by the time it moves, and g gets its pair afterwards.
        Calls expected;
    } cases[] = {
        {"the parent's OnDestroy moves its child to the root",
         "OnDestroy",
         false,
         false,
         {"m.OnDisable", "m.OnDestroy", "c.OnDisable", "g.OnDisable", "c.OnDestroy", "g.OnDestroy"}},
        {"the parent's OnDisable moves its child under another tree",
         "OnDisable",
         true,
         false,
         {"m.OnDisable", "c.OnDisable", "g.OnDisable", "m.OnDestroy", "c.OnDestroy", "g.OnDestroy"}},
        {"the child's OnDestroy moves itself to the root",
         "OnDestroy",
         false,
         true,
         {"p.OnDisable", "p.OnDestroy", "c.OnDisable", "c.OnDestroy", "g.OnDisable", "g.OnDestroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // SetUp runs once for the whole table. The outsider of the previous case is still alive,
        // and the exact counts below need an empty scene.
        Scene::ResetAll();
        GameObject* outsider = GameObject::Create("Outsider");
        GameObject* parent = GameObject::Create("P");
        GameObject* child = Child(parent, "C");
        GameObject* grandchild = Child(child, "G");
        Mover* m = c.childMovesItself ? Add<Mover>(child, "c") : Add<Mover>(parent, "m");
        if (c.childMovesItself)
            Add<Recorder>(parent, "p");
        else
            Add<Recorder>(child, "c");
        Add<Recorder>(grandchild, "g");
        m->at = c.at;
        m->what = child;
        m->to = c.toOutsider ? outsider : nullptr;
        Ref<GameObject> moved(child), under(grandchild);
        g_calls.clear();
        Scene::Current().DestroyImmediate(parent);
        EXPECT_EQ(g_calls, c.expected);
        EXPECT_FALSE(moved);
        EXPECT_FALSE(under);
        // The outsider must keep no child entry for a freed object, and the roots must list
        // neither the parent nor a child that was moved there.
        EXPECT_EQ(outsider->transform()->childCount(), 0);
        EXPECT_EQ(Scene::Current().roots(), std::vector<GameObject*>{outsider});
        EXPECT_EQ(Scene::Current().objectCount(), 1u);
    }
}
