// The live scene: owns every object, runs the lifecycle hooks, routines and scheduled calls, and
// carries out deferred destroys at the end of the frame.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Scene {
public:
    static Scene& Current();
    // Destroys every object at once (with their OnDisable and OnDestroy) and resets time; for tests and
    // shutdown.
    static void ResetAll();

    // An active object at the root or under `parent`.
    GameObject* Create(std::string_view name, Transform* parent = nullptr);
    // An object whose lifecycle waits for FinishConstruction of its root, so a builder can fill
    // fields and resolve references first, or abandon the whole tree on an error.
    GameObject* CreateUnderConstruction(std::string_view name, Transform* parent = nullptr);
    void FinishConstruction(GameObject* root);
    void AbandonConstruction(GameObject* root);

    // Removes the object (a game object with its children, or one component) at the end of the frame
    // in which `delay` seconds of game time have passed.
    void Destroy(Object* object, float delay = 0);
    void DestroyImmediate(Object* object);
    void MarkDontDestroyOnLoad(GameObject* object);
    // Destroys every root not marked to survive scene loads (with callbacks).
    void DestroyAllExceptPersistent();

    const std::vector<GameObject*>& roots() const { return roots_; }
    size_t objectCount() const { return objects_.size(); }
    // Every object in tree order: roots in order, each followed by its descendants.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
    GameObject* FindByPath(std::string_view path, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObject([&](GameObject& g) {
            if (!found && (includeInactive || g.activeInHierarchy())) found = g.GetComponent<T>();
        });
        return found;
    }

    // Frame phases, called by the frame loop in its order.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void TickRoutines(bool fixedStep);
    void TickInvokes();
    void EndOfFrame(); // deferred destroys and list compaction

    // Behaviours that get per-frame calls, in the order they were added (may hold nulls).
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    // Routines and scheduled calls (behaviours call these through their own methods).
    RoutineHandle StartRoutine(Behaviour* owner, Routine routine, std::string_view name);
    void StopRoutine(uint64_t id);
    void StopRoutinesOf(const Behaviour* owner);
    bool IsRoutineRunning(uint64_t id) const;
    size_t runningRoutineCount() const;
    void AddInvoke(Behaviour* owner, std::string_view method, double delay, double rate);
    void CancelInvokes(const Behaviour* owner, std::string_view method); // empty method: all
    bool IsInvoking(const Behaviour* owner, std::string_view method) const;
    // Scheduled calls still to come, of every behaviour.
    size_t scheduledInvokeCount() const;

    // Runs `fn` as hook `hook` of `b`; an escaping exception of any type is logged and the frame goes
    // on. The hook may destroy `b` at once: the log then names only the hook.
    template <class F> static void SafeCall(Behaviour* b, const char* hook, F&& fn) {
        Ref<Behaviour> self(b);
        try {
            fn();
        } catch (...) {
            LogHookException(self.get(), hook);
        }
    }
    // Logs the exception being handled, naming the behaviour, its object and the hook (only the hook
    // when `b` is null: destroyed by the hook itself).
    static void LogHookException(const Behaviour* b, const char* hook);

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;

    struct RoutineState {
        uint64_t id = 0;
        Routine::Handle handle;
        Ref<Behaviour> owner;
        std::string name;
        bool stopped = false;
        bool running = false;
    };
    struct InvokeEntry {
        Ref<Behaviour> owner;
        std::string method;
        double time;
        double rate;
        bool cancelled = false;
    };
    struct PendingDestroy {
        std::shared_ptr<ObjectLife> life;
        double time;
    };

    GameObject* NewObject(std::string_view name, Transform* parent, bool underConstruction);
    void RegisterComponent(GameObject* owner, Component* c);
    void RefreshActive(GameObject* g);    // recompute activeInHierarchy below g, with callbacks
    void RefreshChildren(GameObject* g);  // RefreshActive of each child still there
    void ActivateBehaviour(Behaviour* b); // Awake (once) and OnEnable as they are due
    void DeactivateBehaviour(Behaviour* b);
    bool SayGoodbye(Behaviour* b); // OnDisable and OnDestroy (once); false if a hook destroyed it
    void Unregister(Behaviour* b); // out of the per-frame lists, routines and scheduled calls
    template <class Call> void RunTicking(const char* hookName, Call call); // Call(Behaviour*) runs the hook
    void OnBehaviourEnabledChanged(Behaviour* b);
    void RefreshTicking(Behaviour* b);
    void DestroyGameObjectNow(GameObject* g, bool callbacks);
    void DestroyComponentNow(Component* c, bool callbacks);
    void CollectSubtree(GameObject* g, std::vector<GameObject*>& out) const;
    void RemoveRoot(GameObject* g);
    void Resume(RoutineState& r);
    void FinishRoutine(RoutineState& r);
    bool IsDue(const RoutineState& r, bool fixedStep) const;

    // Counts a walk over the per-frame lists (behaviours, routines, scheduled calls) while it runs.
    struct Walk {
        int& walks;
        explicit Walk(int& w) : walks(++w) {}
        ~Walk() { --walks; }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    std::vector<Behaviour*> behaviours_;
    std::vector<uint8_t> ticking_; // per slot: started, enabled and active, so it gets per-frame calls
    std::vector<Behaviour*> pendingStarts_;
    std::vector<PendingDestroy> pendingDestroys_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<uint64_t, RoutineState*> routineById_;
    std::vector<InvokeEntry> invokes_;
    uint64_t nextRoutineId_ = 1;
    bool behavioursDirty_ = false;
    // Walks under way over the per-frame lists. Kept last: the members the frame reads most keep
    // their places in the object (a shift of them alone made the frame a tenth slower).
    int walks_ = 0;
};

} // namespace engine
