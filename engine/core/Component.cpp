// Component and behaviour operations that reach into the scene.
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"

namespace engine {

// Forwards component calls to the owning GameObject and behaviour calls to the current Scene.
// Routines and delayed invokes are handed over with `this` as their owner, so this code keeps no
// list of them.
Component::~Component() = default;

Transform* Component::transform() const {
    return gameObject_ ? gameObject_->transform() : nullptr;
}
// Needs an owning object: gameObject_ is dereferenced directly here and in the three methods
// below, while transform() answers null without one.
const std::string& Component::tag() const {
    return gameObject_->tag;
}
bool Component::CompareTag(std::string_view t) const {
    return gameObject_->tag == t;
}
void Component::SendMessage(std::string_view method, const Variant& arg) const {
    gameObject_->SendMessage(method, arg);
}
void Component::BroadcastMessage(std::string_view method, const Variant& arg) const {
    gameObject_->BroadcastMessage(method, arg);
}

void Behaviour::SetEnabled(bool value) {
    // Setting the same value again stops here, so the scene hears only of real changes.
    if (enabled_ == value) return;
    // Stored before the scene is told, so isActiveAndEnabled() already sees the new value during
    // that call.
    enabled_ = value;
    Scene::Current().OnBehaviourEnabledChanged(this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject() && gameObject()->activeInHierarchy();
}

RoutineHandle Behaviour::StartRoutine(Routine routine, std::string_view name) {
    return Scene::Current().StartRoutine(this, std::move(routine), name);
}
void Behaviour::StopRoutine(RoutineHandle handle) {
    Scene::Current().StopRoutine(handle.id);
}
void Behaviour::StopAllRoutines() {
    Scene::Current().StopRoutinesOf(this);
}
void Behaviour::Invoke(std::string_view method, float delay) {
    // The rate of 0 is all that sets this apart from InvokeRepeating, which makes the same request
    // when given a rate of 0.
    Scene::Current().AddInvoke(this, method, delay, 0);
}
void Behaviour::InvokeRepeating(std::string_view method, float delay, float rate) {
    Scene::Current().AddInvoke(this, method, delay, rate);
}
void Behaviour::CancelInvoke(std::string_view method) {
    Scene::Current().CancelInvokes(this, method);
}
void Behaviour::CancelInvoke() {
    Scene::Current().CancelInvokes(this, {});
}
bool Behaviour::IsInvoking(std::string_view method) const {
    return Scene::Current().IsInvoking(this, method);
}

} // namespace engine
