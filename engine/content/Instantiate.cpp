// Builds objects from expanded templates and scenes. Everything is created under construction, fields
// are set, references resolved, and only then do Awake and OnEnable run; an error abandons the build.
#include "engine/content/Prefab.h"

#include "engine/content/FieldJson.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateExpander.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {

// Turns expanded node specs into live objects, parents before children. BuildNode creates an
// object, sets its own values, then its components, then recurses; the stack of ancestors tells
// ContextFor which object a value's paths start from. Object and component references wait in the
// build context until ResolveDeferred, which must follow the last tree so that they can point
// forwards. A single prefab is then finished here, while BuildScene hands its roots back still
// under construction. On an error, whatever was built is abandoned.
ReadContext ContextFor(const ValueSpec& v, const std::vector<GameObject*>& ancestors,
                       const ReadContext& build) {
    ReadContext ctx = build;
    ctx.file = v.file;
    ctx.pointer = v.pointer;
    // With three objects on the stack and up at 1, the index is 3 - 1 - 1 = 1, the parent of the
    // current object. Going above the top settles on the outermost one.
    int index = static_cast<int>(ancestors.size()) - 1 - v.up;
    ctx.root = index >= 0 ? ancestors[index] : ancestors.front();
    return ctx;
}

template <class T>
void ReadObjectValue(const std::unique_ptr<ValueSpec>& v, T& out, const std::vector<GameObject*>& ancestors,
                     const ReadContext& build) {
    if (v) FieldCodec<T>::Read(out, v->value, ContextFor(*v, ancestors, build));
}

GameObject* BuildNode(const NodeSpec& node, Transform* parent, std::vector<GameObject*>& ancestors,
                      const ReadContext& build) {
    GameObject* g = Scene::Current().CreateUnderConstruction(node.name, parent);
    // Pushed before any value is read, so that a value with up at 0 resolves from this object
    // itself.
    ancestors.push_back(g);
    Transform* t = g->transform();
    ReadObjectValue(node.tag, g->tag, ancestors, build);
    ReadObjectValue(node.layer, g->layer, ancestors, build);
    if (g->layer < 0 || g->layer > 31)
        ContextFor(*node.layer, ancestors, build).Fail("expected a layer 0-31");
    bool active = true;
    ReadObjectValue(node.active, active, ancestors, build);
    g->SetActive(active);
    ReadObjectValue(node.position, t->localPosition, ancestors, build);
    ReadObjectValue(node.rotation, t->localRotation, ancestors, build);
    ReadObjectValue(node.scale, t->localScale, ancestors, build);

    const TypeRegistry& registry = TypeRegistry::Global();
    for (const ComponentSpec& cs : node.components) {
        ReadContext at = build;
        at.file = cs.file;
        at.pointer = cs.pointer + "/type";
        at.root = g;
        const TypeInfoBase* type = registry.Find(cs.type);
        if (!type || !type->isComponent) at.Fail("unknown component type \"" + cs.type + "\"");
        Component* c = nullptr;
        // The object was created with its Transform, so a spec of that type sets fields on the
        // existing one.
        if (cs.type == "Transform") {
            c = t;
        } else {
            if (!type->create) at.Fail("component type \"" + cs.type + "\" cannot be created from content");
            c = g->AddComponentObject(type->create());
        }
        for (const auto& [key, value] : cs.fields) {
            ReadContext ctx = ContextFor(value, ancestors, build);
            const FieldInfo* f = type->FindField(key);
            if (!f || f->isStatic) ctx.Fail("unknown field of " + cs.type);
            if (!f->set) ctx.Fail("field of " + cs.type + " is read-only");
            f->set(c, value.value, ctx);
        }
    }
    for (const auto& child : node.children)
        BuildNode(*child, t, ancestors, build);
    // Reached only on success. After an exception the stack stays filled, and BuildTree finds the
    // root at its front.
    ancestors.pop_back();
    return g;
}

// Builds one expanded tree under construction; on an error removes what was built and rethrows.
GameObject* BuildTree(const NodeSpec& root, Transform* parent, ReadContext& build) {
    std::vector<GameObject*> ancestors;
    GameObject* g = nullptr;
    try {
        g = BuildNode(root, parent, ancestors, build);
    } catch (...) {
        // The partly built root is the first object created under `parent` by this call.
        if (!ancestors.empty()) Scene::Current().AbandonConstruction(ancestors.front());
        throw;
    }
    return g;
}

} // namespace

GameObject* Instantiate(const Prefab& prefab, vec3 position, quat rotation, Transform* parent) {
    GameObject* g = Instantiate(prefab, parent);
    // The given pose replaces the root's pose from the template, and its scale is left alone.
    g->transform()->SetPosition(position);
    g->transform()->SetRotation(rotation);
    return g;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    ReadContext build;
    build.BeginBuild();
    GameObject* root = nullptr;
    try {
        root = BuildTree(*prefab.root, parent, build);
        build.ResolveDeferred();
    } catch (...) {
        // If BuildTree itself threw, it has already removed its objects and root is still null.
        // This covers a reference that failed to resolve afterwards.
        if (root) Scene::Current().AbandonConstruction(root);
        throw;
    }
    Scene::Current().FinishConstruction(root);
    return root;
}

GameObject* InstantiatePath(const std::string& path, Transform* parent) {
    try {
        auto prefab = Resources::Load<Prefab>(path);
        if (!prefab) {
            Log::Error("no template \"{}\"", path);
            return nullptr;
        }
        return Instantiate(*prefab, parent);
    } catch (const ContentError& e) {
        // Content errors end here as a log line and a null result; other exceptions pass on to the
        // caller.
        Log::Error("{}", e.what());
        return nullptr;
    }
}

bool BuildScene(const std::string& sceneName, std::vector<GameObject*>& roots, std::string& error) {
    // "Garage" becomes "Scenes/Garage", and a name that already starts with "Scenes/" is kept.
    std::string path = sceneName.rfind("Scenes/", 0) == 0 ? sceneName : "Scenes/" + sceneName;
    std::string file = Resources::FileFor(path, typeid(Prefab));
    if (file.empty()) {
        error = "no scene \"" + sceneName + "\" (" + Resources::root() + "/" + path + ".json)";
        return false;
    }
    ReadContext build;
    build.BeginBuild();
    // Shared through the context and filled tree by tree, so deferred paths can reach every root
    // of the scene.
    build.sceneRoots = std::make_shared<std::vector<GameObject*>>();
    try {
        nlohmann::json doc = TemplateExpander::ReadJsonFile(file);
        if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
            throw ContentError(file, "", "expected a scene: an object with an \"objects\" array");
        for (auto& [key, value] : doc.items())
            if (key != "objects") throw ContentError(file, "/" + key, "unknown key of a scene");
        const auto& list = doc["objects"];
        for (size_t i = 0; i < list.size(); ++i) {
            auto tree = TemplateExpander::Expand(list[i], file, "/objects/" + std::to_string(i), 0);
            // A root joins the list only once its tree is complete. A tree that fails is removed
            // by BuildTree, which leaves the catch block just the earlier ones to abandon.
            build.sceneRoots->push_back(BuildTree(*tree, nullptr, build));
        }
        build.ResolveDeferred();
    } catch (const ContentError& e) {
        for (GameObject* g : *build.sceneRoots)
            Scene::Current().AbandonConstruction(g);
        error = e.what();
        return false;
    }
    // Written only on success, so after a failure the caller's list is unchanged.
    roots = *build.sceneRoots;
    return true;
}

void InstallContentHooks() {
    InstallRegistryDispatcher();
    SceneManager::SetBuilder(&BuildScene);
}

} // namespace engine
