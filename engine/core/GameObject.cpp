// Game object operations: activation, components, messages and scene lookups.
#include "engine/core/GameObject.h"

#include "engine/core/Messages.h"
#include "engine/core/Scene.h"

namespace engine {

// Passes activation, registration and lookups to the current scene, and delivers messages itself.
// The active flag is set, or the component appended, before the scene is called, so the scene sees
// the updated object. A message goes to this object's behaviours first, then down through the
// children. A receiver can destroy objects midway, so targets are held as Ref handles and tested
// just before each call.
GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string_view name) {
    return Scene::Current().Create(name);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Scene::Current().RefreshActive(this);
}

Component* GameObject::AddComponentObject(std::unique_ptr<Component> component) {
    Component* c = component.get();
    Ref<Component> added(c); // its Awake or OnEnable may destroy it, or this object, at once
    components_.push_back(std::move(component));
    Scene::Current().RegisterComponent(this, c);
    return added.get();
}

void GameObject::SendMessage(std::string_view method, const Variant& arg) const {
    // Handles, not pointers: a receiver may destroy the next one at once.
    std::vector<Ref<Behaviour>> targets;
    for (auto& c : components_)
        if (c->IsBehaviour()) targets.emplace_back(static_cast<Behaviour*>(c.get()));
    // SafeCall takes a C string, and a string_view need not end in a null.
    std::string hook(method);
    for (const Ref<Behaviour>& b : targets)
        if (b) Scene::SafeCall(b.get(), hook.c_str(), [&] { CallMethodByName(*b, method, arg); });
}

void GameObject::BroadcastMessage(std::string_view method, const Variant& arg) const {
    // Taken before the send, because a receiver may destroy this object; after it, no member may
    // be touched until the life record shows the object still exists.
    auto life = Life();
    SendMessage(method, arg);
    if (!life->object) return;
    std::vector<Ref<Transform>> children(transform_->children().begin(), transform_->children().end());
    for (const Ref<Transform>& child : children)
        if (child) child->gameObject()->BroadcastMessage(method, arg);
}

GameObject* GameObject::Find(std::string_view path) {
    return Scene::Current().FindByPath(path);
}
GameObject* GameObject::FindWithTag(std::string_view tag) {
    return Scene::Current().FindWithTag(tag);
}
std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    return Scene::Current().FindAllWithTag(tag);
}

} // namespace engine
