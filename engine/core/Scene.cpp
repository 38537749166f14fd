// Object ownership, activation and the lifecycle order; deferred and immediate destruction.
#include "engine/core/Scene.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {
namespace {

// Hooks run during a walk may destroy what comes later in it at once, so walks go over handles that
// read null from then on, never over raw pointers.
std::vector<Ref<Behaviour>> BehavioursOf(const GameObject* g) {
    std::vector<Ref<Behaviour>> out;
    for (auto& c : g->components())
        if (c->IsBehaviour()) out.emplace_back(static_cast<Behaviour*>(c.get()));
    return out;
}

std::vector<Ref<Transform>> ChildrenOf(const Transform* t) {
    return std::vector<Ref<Transform>>(t->children().begin(), t->children().end());
}

} // namespace

Scene& Scene::Current() {
    static Scene scene;
    return scene;
}

void Scene::ResetAll() {
    Scene& s = Current();
    // Last first, over handles: the hooks may destroy or make others. Objects being destroyed further
    // up (a reset asked from OnDestroy) are left to that destroy, which is under way.
    auto destroyAll = [&s](auto& list, bool callbacks) {
        for (bool more = true; more;) {
            more = false;
            std::vector<Ref<GameObject>> now;
            for (auto& g : list)
                now.emplace_back(&*g);
            for (auto it = now.rbegin(); it != now.rend(); ++it)
                if (*it && !(*it)->pendingDestroy_) {
                    s.DestroyGameObjectNow(it->get(), callbacks);
                    more = true;
                }
        }
    };
    destroyAll(s.roots_, true);
    destroyAll(s.objects_, false); // objects never attached to a root (abandoned mid-build) go too
    s.pendingDestroys_.clear();
    s.pendingStarts_.clear();
    // A walk under way (the reset came from one of its calls) keeps the length of its list: the
    // slots read empty or cancelled, and the end of the frame compacts them.
    bool walking = s.walks_ > 0;
    if (walking)
        for (auto& e : s.invokes_)
            e.cancelled = true;
    else
        s.invokes_.clear();
    // A routine that is running (it asked for the reset) ends once its resumption returns.
    std::erase_if(s.routines_, [walking](const std::unique_ptr<RoutineState>& r) {
        if (r->running) {
            r->stopped = true;
            return false;
        }
        if (r->handle) r->handle.destroy();
        r->handle = {};
        return !walking;
    });
    s.routineById_.clear();
    if (walking) {
        s.behavioursDirty_ = true; // every slot is already empty
    } else {
        s.behaviours_.clear();
        s.ticking_.clear();
    }
    Time::Reset();
}

void Scene::LogHookException(const Behaviour* b, const char* hook) {
    if (b)
        Log::Error("exception in {}.{} on '{}': {}", b->TypeName(), hook,
                   b->gameObject() ? b->gameObject()->name : "?", CurrentExceptionText());
    else
        Log::Error("exception in {} of a behaviour it destroyed: {}", hook, CurrentExceptionText());
}

GameObject* Scene::NewObject(std::string_view name, Transform* parent, bool underConstruction) {
    auto owned = std::unique_ptr<GameObject>(new GameObject());
    GameObject* g = owned.get();
    g->name = std::string(name);
    g->sceneIndex_ = objects_.size();
    g->underConstruction_ = underConstruction;
    objects_.push_back(std::move(owned));
    auto t = std::make_unique<Transform>();
    g->transform_ = t.get();
    t->gameObject_ = g;
    g->components_.push_back(std::move(t));
    if (parent) {
        g->transform_->parent_ = parent;
        parent->children_.push_back(g->transform_);
    } else {
        roots_.push_back(g);
    }
    RefreshActive(g);
    return g;
}

GameObject* Scene::Create(std::string_view name, Transform* parent) {
    return NewObject(name, parent, false);
}

GameObject* Scene::CreateUnderConstruction(std::string_view name, Transform* parent) {
    return NewObject(name, parent, true);
}

void Scene::CollectSubtree(GameObject* g, std::vector<GameObject*>& out) const {
    out.push_back(g);
    for (Transform* c : g->transform_->children_)
        CollectSubtree(c->gameObject(), out);
}

void Scene::FinishConstruction(GameObject* root) {
    std::vector<GameObject*> all;
    CollectSubtree(root, all);
    for (GameObject* g : all)
        g->underConstruction_ = false;
    RefreshActive(root);
}

void Scene::AbandonConstruction(GameObject* root) {
    DestroyGameObjectNow(root, false);
}

void Scene::RegisterComponent(GameObject* owner, Component* c) {
    c->gameObject_ = owner;
    c->OnAttached();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        b->slot_ = static_cast<int>(behaviours_.size());
        behaviours_.push_back(b);
        ticking_.push_back(0);
        if (owner->activeInHierarchy_) ActivateBehaviour(b);
    }
}

void Scene::ActivateBehaviour(Behaviour* b) {
    Ref<Behaviour> alive(b);
    GameObject* g = b->gameObject();
    if (!b->awoken_) {
        b->awoken_ = true;
        SafeCall(b, "Awake", [b] { b->Awake(); });
    }
    // Awake may have deactivated the object, disabled itself or destroyed it (or its object) at once;
    // while the behaviour lives, so does its object.
    if (!alive || !g->activeInHierarchy_ || !b->enabled_ || b->enabledCalled_) return;
    b->enabledCalled_ = true;
    RefreshTicking(b);
    SafeCall(b, "OnEnable", [b] { b->OnEnable(); });
    if (!alive) return;
    if (!b->started_ && !b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.push_back(b);
    }
}

void Scene::DeactivateBehaviour(Behaviour* b) {
    if (!b->enabledCalled_) return;
    b->enabledCalled_ = false;
    RefreshTicking(b);
    SafeCall(b, "OnDisable", [b] { b->OnDisable(); });
}

void Scene::OnBehaviourEnabledChanged(Behaviour* b) {
    if (!b->gameObject() || !b->gameObject()->activeInHierarchy_) return;
    if (b->enabled_)
        ActivateBehaviour(b);
    else
        DeactivateBehaviour(b);
}

void Scene::RefreshActive(GameObject* g) {
    Transform* p = g->transform_->parent_;
    bool parentActive = p ? p->gameObject()->activeInHierarchy_ : true;
    bool active = g->activeSelf_ && parentActive && !g->underConstruction_ && !g->pendingDestroy_;
    if (active == g->activeInHierarchy_) {
        // Nothing changes here, but children of a finished build may still need their turn.
        if (active) RefreshChildren(g);
        return;
    }
    g->activeInHierarchy_ = active;
    // Copies: hooks may add components or children while we walk, or destroy them.
    auto life = g->Life();
    if (active) {
        for (const Ref<Behaviour>& b : BehavioursOf(g)) {
            if (!life->object || !g->activeInHierarchy_) return;
            if (b) ActivateBehaviour(b.get());
        }
    } else {
        for (const Ref<Behaviour>& b : BehavioursOf(g)) {
            if (b) DeactivateBehaviour(b.get());
            if (b) StopRoutinesOf(b.get());
        }
    }
    if (life->object) RefreshChildren(g);
}

void Scene::RefreshChildren(GameObject* g) {
    auto life = g->Life();
    for (const Ref<Transform>& c : ChildrenOf(g->transform_)) {
        if (!life->object) return;
        if (c && c->parent_ == g->transform_) RefreshActive(c->gameObject());
    }
}

void Scene::RefreshTicking(Behaviour* b) {
    if (b->slot_ >= 0 && b->slot_ < static_cast<int>(behaviours_.size()) && behaviours_[b->slot_] == b)
        ticking_[b->slot_] = b->started_ && b->enabledCalled_;
}

void Scene::RunPendingStarts() {
    // Starts queued while starting run in this same pass, as they would before their first Update.
    for (size_t i = 0; i < pendingStarts_.size(); ++i) {
        Behaviour* b = pendingStarts_[i];
        if (!b) continue;
        if (!b->isActiveAndEnabled()) continue; // stays queued until it is enabled again
        pendingStarts_[i] = nullptr;
        b->startQueued_ = false;
        b->started_ = true;
        RefreshTicking(b);
        SafeCall(b, "Start", [b] { b->Start(); });
    }
    std::erase_if(pendingStarts_, [](Behaviour* b) { return b == nullptr || !b->startQueued_; });
}

template <class Call> void Scene::RunTicking(const char* hookName, Call call) {
    Walk walk(walks_);
    // The ticking flags live beside the list, so skipping an idle behaviour touches no object. A
    // destroyed behaviour's slot reads null at once (the list is compacted only at the end of the
    // frame), so neither the walk nor the catch meets freed memory; behaviours added meanwhile wait.
    // The hook is a plain call, not a member pointer, so the compiler can skip a hook left empty.
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        if (!ticking_[i]) continue;
        try {
            call(behaviours_[i]);
        } catch (...) {
            LogHookException(behaviours_[i], hookName);
        }
    }
}

void Scene::RunFixedUpdate() {
    RunTicking("FixedUpdate", [](Behaviour* b) { b->FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunTicking("Update", [](Behaviour* b) { b->Update(); });
}
void Scene::RunLateUpdate() {
    RunTicking("LateUpdate", [](Behaviour* b) { b->LateUpdate(); });
}

void Scene::Destroy(Object* object, float delay) {
    if (!object || !object->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(object); g && g->pendingDestroy_) return;
    pendingDestroys_.push_back({object->Life(), Time::timeAsDouble + std::max(0.0f, delay)});
}

void Scene::DestroyImmediate(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (auto* g = dynamic_cast<GameObject*>(object))
        DestroyGameObjectNow(g, true);
    else if (auto* c = dynamic_cast<Component*>(object))
        DestroyComponentNow(c, true);
}

void Scene::MarkDontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    Transform* root = object->transform()->root();
    root->gameObject()->dontDestroyOnLoad_ = true;
}

void Scene::DestroyAllExceptPersistent() {
    for (const Ref<GameObject>& g : std::vector<Ref<GameObject>>(roots_.begin(), roots_.end()))
        if (g && !g->dontDestroyOnLoad_) DestroyGameObjectNow(g.get(), true);
}

void Scene::EndOfFrame() {
    // Destroys whose time has come; ones queued by OnDestroy wait for the next frame.
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& p : pendingDestroys_)
        (p.time <= Time::timeAsDouble ? due : later).push_back(std::move(p));
    pendingDestroys_ = std::move(later);
    for (auto& p : due) {
        Object* o = p.life->object;
        if (!o) continue;
        if (auto* g = dynamic_cast<GameObject*>(o))
            DestroyGameObjectNow(g, true);
        else if (auto* c = dynamic_cast<Component*>(o))
            DestroyComponentNow(c, true);
    }
    if (behavioursDirty_) {
        std::erase(behaviours_, nullptr);
        ticking_.assign(behaviours_.size(), 0);
        for (size_t i = 0; i < behaviours_.size(); ++i) {
            behaviours_[i]->slot_ = static_cast<int>(i);
            RefreshTicking(behaviours_[i]);
        }
        behavioursDirty_ = false;
    }
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& r) { return !r->handle; });
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

void Scene::RemoveRoot(GameObject* g) {
    auto it = std::find(roots_.begin(), roots_.end(), g);
    if (it != roots_.end()) roots_.erase(it);
}

bool Scene::SayGoodbye(Behaviour* b) {
    Ref<Behaviour> alive(b);
    DeactivateBehaviour(b);
    if (!alive) return false; // its OnDisable destroyed it (or its object) at once, OnDestroy included
    if (b->awoken_ && !b->destroyCalled_) {
        b->destroyCalled_ = true;
        SafeCall(b, "OnDestroy", [b] { b->OnDestroy(); });
    }
    return static_cast<bool>(alive);
}

void Scene::Unregister(Behaviour* b) {
    StopRoutinesOf(b);
    CancelInvokes(b, {});
    if (b->slot_ >= 0 && b->slot_ < static_cast<int>(behaviours_.size()) && behaviours_[b->slot_] == b) {
        behaviours_[b->slot_] = nullptr;
        ticking_[b->slot_] = 0;
        behavioursDirty_ = true;
    }
    std::replace(pendingStarts_.begin(), pendingStarts_.end(), b, static_cast<Behaviour*>(nullptr));
}

void Scene::DestroyComponentNow(Component* c, bool callbacks) {
    if (!c->IsAlive() || dynamic_cast<Transform*>(c)) return; // a transform goes only with its object
    GameObject* g = c->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        // A destroy asked for again from its own hooks finishes the job there; this one then stops.
        if (callbacks && !SayGoodbye(b)) return;
        Unregister(b);
    }
    c->MarkDestroyed();
    auto it = std::find_if(g->components_.begin(), g->components_.end(),
                           [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    if (it != g->components_.end()) g->components_.erase(it);
}

void Scene::DestroyGameObjectNow(GameObject* g, bool callbacks) {
    if (!g->IsAlive() || g->pendingDestroy_) return;
    // The tree as it is now is what goes.
    std::vector<GameObject*> asked;
    CollectSubtree(g, asked);
    for (GameObject* o : asked)
        o->pendingDestroy_ = true;
    // The objects themselves stay (they are marked as going, so destroying them again does nothing);
    // their components may go at once under a hook's DestroyImmediate.
    if (callbacks)
        for (GameObject* o : asked)
            for (const Ref<Behaviour>& b : BehavioursOf(o))
                if (b) SayGoodbye(b.get());
    // Hooks above may have added children (taken along), or moved part of the tree elsewhere: that
    // part has said its goodbyes and goes too, with whatever is under it now.
    std::vector<GameObject*> all;
    auto takeAlong = [this, &all](GameObject* top) {
        size_t from = all.size();
        CollectSubtree(top, all);
        for (size_t i = from; i < all.size(); ++i) {
            GameObject* o = all[i];
            for (auto& c : o->components_) {
                if (c->IsBehaviour()) Unregister(static_cast<Behaviour*>(c.get()));
                c->MarkDestroyed();
            }
            o->MarkDestroyed();
            o->activeInHierarchy_ = false;
        }
        top->transform_->DetachFromParent();
    };
    takeAlong(g);
    for (GameObject* o : asked)
        if (o->IsAlive()) takeAlong(o);
    // Free children before parents; ownership is the flat list, so swap-remove each.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        GameObject* o = *it;
        size_t i = o->sceneIndex_;
        if (i >= objects_.size() || objects_[i].get() != o) continue;
        std::unique_ptr<GameObject> doomed = std::move(objects_[i]);
        if (i != objects_.size() - 1) {
            objects_[i] = std::move(objects_.back());
            objects_[i]->sceneIndex_ = i;
        }
        objects_.pop_back();
        doomed->components_.clear();
    }
}

void Scene::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    std::function<void(GameObject*)> walk = [&](GameObject* g) {
        if (!includeInactive && !g->activeInHierarchy_) return;
        fn(*g);
        for (Transform* c : g->transform_->children_)
            walk(c->gameObject());
    };
    for (GameObject* r : std::vector<GameObject*>(roots_))
        if (r->IsAlive()) walk(r);
}

GameObject* Scene::FindByPath(std::string_view path, bool includeInactive) const {
    bool absolute = !path.empty() && path.front() == '/';
    if (absolute) path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto matchFrom = [&](GameObject* g) -> GameObject* {
        if (g->name != first) return nullptr;
        if (rest.empty()) return g;
        Transform* t = g->transform_->Find(rest);
        return t ? t->gameObject() : nullptr;
    };
    GameObject* found = nullptr;
    if (absolute || slash != std::string_view::npos) {
        for (GameObject* r : roots_)
            if ((found = matchFrom(r))) break;
    } else {
        // A bare name finds the first object of that name anywhere, in tree order.
        ForEachObject(
            [&](GameObject& g) {
                if (!found && g.name == first) found = &g;
            },
            includeInactive);
        return found;
    }
    if (found && !includeInactive && !found->activeInHierarchy_) return nullptr;
    return found;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    GameObject* found = nullptr;
    ForEachObject(
        [&](GameObject& g) {
            if (!found && g.tag == tag) found = &g;
        },
        false);
    return found;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& g) {
            if (g.tag == tag) out.push_back(&g);
        },
        false);
    return out;
}

} // namespace engine
