// Object paths, component references and asset references for field reads.
#include "engine/content/FieldCodec.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

std::string ObjectPath(const GameObject* g) {
    if (!g) return {};
    std::string path;
    for (const Transform* t = g->transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name + path;
    return path;
}

Component* ResolveComponentRef(const ReadContext& ctx, const std::string& text, const std::type_info&,
                               bool (*isWanted)(Component*), const char* wantedName) {
    std::string path = text, typeName;
    // The type follows the last ':' (object names may hold spaces, not colons).
    if (size_t colon = text.rfind(':'); colon != std::string::npos) {
        path = text.substr(0, colon);
        typeName = text.substr(colon + 1);
    }
    GameObject* g = ctx.FindObject(path);
    if (!g) ctx.Fail("no object \"" + path + "\"");
    const TypeInfoBase* named = nullptr;
    if (!typeName.empty()) {
        named = TypeRegistry::Global().Find(typeName);
        if (!named) ctx.Fail("unknown type \"" + typeName + "\"");
    }
    for (auto& c : g->components()) {
        if (!c->IsAlive() || !isWanted(c.get())) continue;
        if (named && !(named->isInstance && named->isInstance(c.get()))) continue;
        return c.get();
    }
    ctx.Fail("no " + (typeName.empty() ? std::string(wantedName ? wantedName : "component") : typeName) +
             " on \"" + path + "\"");
}

std::shared_ptr<Asset> LoadAssetForField(const ReadContext& ctx, const std::string& path,
                                         const std::type_info& type) {
    std::shared_ptr<Asset> a;
    try {
        a = Resources::LoadAsset(path, type);
    } catch (const ContentError&) {
        throw;
    }
    if (!a) {
        const char* n = RegisteredTypeName(type);
        ctx.Fail("no " + std::string(n ? n : "asset") + " \"" + path + "\"");
    }
    return a;
}

std::string AssetPathOf(const Asset* a) {
    return a ? a->resourcePath : std::string();
}

} // namespace engine
