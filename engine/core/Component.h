// Components belong to one game object; behaviours add `enabled`, the lifecycle hooks and routines.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Variant.h"

#include <string>
#include <string_view>

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Calls a registered method by name on every behaviour of this object; no receiver is fine.
    void SendMessage(std::string_view method, const Variant& arg = {}) const;
    void BroadcastMessage(std::string_view method, const Variant& arg = {}) const;

    virtual bool IsBehaviour() const { return false; }

protected:
    // Called once the component is attached, before any lifecycle hook.
    virtual void OnAttached() {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* gameObject_ = nullptr;
};

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and on an object that is active in the hierarchy: the state that gets per-frame calls.
    bool isActiveAndEnabled() const;
    bool IsBehaviour() const final { return true; }

    // Lifecycle hooks, in the order the frame loop calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(Collision&) {}

    // Routines run until they finish, are stopped, or this behaviour's object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine, std::string_view name = {});
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Scheduled calls of registered methods by name, in game time.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float rate);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

private:
    friend class Scene;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool startQueued_ = false;
    bool destroyCalled_ = false; // OnDestroy runs once, however many destroys reach it
    int slot_ = -1;              // index in the scene's behaviour list
};

} // namespace engine
