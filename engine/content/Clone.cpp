// Copies of scene objects: every registered field is copied, and references into the copied tree
// are re-pointed at the copies, so a copied projector's own children stay its own.
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <unordered_map>

namespace engine {

namespace {

// Copies an object tree in two passes. CloneNode walks it depth first, creates each object under
// construction, copies the field values and notes each original with its copy in CloneState.
// Instantiate then goes over the listed component copies and remaps their references through that
// map. Construction is finished last, so the new objects start with their references already in
// place.
struct CloneState {
    std::unordered_map<Object*, Object*> map;
    std::vector<std::pair<Component*, const TypeInfoBase*>> copies;
};

GameObject* CloneNode(GameObject* from, Transform* parent, CloneState& st) {
    GameObject* g = Scene::Current().CreateUnderConstruction(from->name, parent);
    st.map[from] = g;
    g->tag = from->tag;
    g->layer = from->layer;
    g->SetActive(from->activeSelf());
    Transform* t = g->transform();
    Transform* ft = from->transform();
    t->localPosition = ft->localPosition;
    t->localRotation = ft->localRotation;
    t->localScale = ft->localScale;
    st.map[ft] = t;
    const TypeRegistry& registry = TypeRegistry::Global();
    for (auto& c : from->components()) {
        // The new object already has its Transform, whose local pose was copied above, so the
        // original's is not added again.
        if (c.get() == ft || !c->IsAlive()) continue;
        const TypeInfoBase* type = registry.TypeOf(*c);
        if (!type || !type->create) {
            Log::Warning("copy of '{}': {} cannot be copied, left out", from->name, c->TypeName());
            continue;
        }
        Component* copy = g->AddComponentObject(type->create());
        type->ForEachField([&](const FieldInfo& f) {
            if (!f.isStatic && f.copy) f.copy(copy, c.get());
        });
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            static_cast<Behaviour*>(copy)->SetEnabled(b->enabled());
        st.map[c.get()] = copy;
        st.copies.emplace_back(copy, type);
    }
    for (Transform* child : std::vector<Transform*>(ft->children()))
        CloneNode(child->gameObject(), t, st);
    return g;
}

} // namespace

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (!original || !original->IsAlive()) return nullptr;
    CloneState st;
    GameObject* root = CloneNode(original, parent, st);
    // Null tells the remapper that an object lies outside the copied tree and has no copy.
    auto map = [&](Object* o) -> Object* {
        auto it = st.map.find(o);
        return it == st.map.end() ? nullptr : it->second;
    };
    // This waits until the whole tree is copied, because a component on the root may refer to a
    // child that CloneNode reaches later.
    for (auto& entry : st.copies) {
        Component* copy = entry.first;
        entry.second->ForEachField([&](const FieldInfo& f) {
            if (!f.isStatic && f.remap) f.remap(copy, map);
        });
    }
    // The copy keeps the original's local pose, now relative to `parent`.
    Scene::Current().FinishConstruction(root);
    return root;
}

} // namespace engine
