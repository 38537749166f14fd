// Game object operations: activation, components, messages and scene lookups.
#include "engine/core/GameObject.h"

#include "engine/core/Messages.h"
#include "engine/core/Scene.h"

namespace engine {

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
    components_.push_back(std::move(component));
    Scene::Current().RegisterComponent(this, c);
    return c;
}

void GameObject::SendMessage(std::string_view method, const Variant& arg) const {
    std::vector<Component*> targets;
    for (auto& c : components_)
        if (c->IsBehaviour()) targets.push_back(c.get());
    for (Component* c : targets)
        if (c->IsAlive())
            Scene::SafeCall(static_cast<Behaviour*>(c), std::string(method).c_str(),
                            [&] { CallMethodByName(*c, method, arg); });
}

void GameObject::BroadcastMessage(std::string_view method, const Variant& arg) const {
    auto life = Life();
    SendMessage(method, arg);
    if (!life->object) return;
    for (Transform* child : std::vector<Transform*>(transform_->children()))
        if (child->IsAlive()) child->gameObject()->BroadcastMessage(method, arg);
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
