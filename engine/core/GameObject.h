// A named, tagged, layered object in the scene with a transform and an ordered list of components.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// Owns an ordered list of components and answers typed searches over it, over the subtree below
// and over the chain of parents. Searches test each component with dynamic_cast, so asking for a
// base class finds derived ones too, and the list order decides which match comes first.
// Construction is private and open to Scene, which also has access to the activity and destroy
// flags kept here. Searches that go up or down need transform_ to be set.
class GameObject final : public Object {
public:
    // Creates an object at the root of the current scene (active). Use Scene::Create for more control.
    static GameObject* Create(std::string_view name = "GameObject");
    ~GameObject() override;
    const char* TypeName() const override { return "GameObject"; }

    std::string tag = "Untagged";
    int layer = 0;

    Transform* transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    // Adds a component; on an active object its Awake and OnEnable run at once. Null when they
    // destroyed it (or this object) at once.
    template <class T, class... A> T* AddComponent(A&&... args) {
        // Makes the static_cast below valid: the component returned is the T just built, or null.
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AddComponentObject(std::make_unique<T>(std::forward<A>(args)...)));
    }
    Component* AddComponentObject(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T> T* GetComponent() const {
        // A component can be destroyed while its entry is still in the list, so the IsAlive test
        // keeps dead ones out of the result.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        return out;
    }
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        // The test also covers the object the search starts from: on an inactive one the result is
        // null even if it holds a T itself. At each level an object's own components are tried
        // before its children, depth first.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T> T* GetComponentInParent() const {
        // Starts at this object and climbs until a match or the root. Activity plays no part, so a
        // T on an inactive parent is found.
        for (const GameObject* g = this; g;
             g = g->transform_->parent() ? g->transform_->parent()->gameObject() : nullptr)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    void SendMessage(std::string_view method, const Variant& arg = {}) const;
    void BroadcastMessage(std::string_view method, const Variant& arg = {}) const;

    // Lookups over the current scene, in tree order.
    static GameObject* Find(std::string_view path);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }
    bool IsPendingDestroy() const { return pendingDestroy_; }

private:
    friend class Scene;
    GameObject();
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // An inactive object ends the walk for its whole branch. Results from all levels are
        // appended to the one vector, parents before their children.
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && t->IsAlive()) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject()->CollectInChildren<T>(out, includeInactive);
    }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Starts false although activeSelf_ starts true: an object's own flag does not make it active
    // in the hierarchy.
    bool activeInHierarchy_ = false;
    bool dontDestroyOnLoad_ = false;
    bool pendingDestroy_ = false;
    bool underConstruction_ = false;
    size_t sceneIndex_ = 0;
};

// These bodies stand here because Component.h only forward-declares GameObject. They use
// gameObject_ unchecked, so a component must be attached before it searches, which rules out its
// constructor.
template <class T> T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent() const {
    return gameObject_->GetComponentInParent<T>();
}

} // namespace engine
