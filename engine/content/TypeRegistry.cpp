// Lookup in the registry, calls by name, and JSON <-> call arguments.
#include "engine/content/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <cstdlib>

#include <algorithm>

namespace engine {

TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfoBase* TypeRegistry::Find(std::string_view typeName) const {
    auto it = byName_.find(std::string(typeName));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfoBase* TypeRegistry::TypeOf(const Object& object) const {
    auto it = byType_.find(std::type_index(typeid(object)));
    if (it != byType_.end()) return it->second;
    // An unregistered subclass: the latest registered type that accepts it. Bases are registered
    // before the types built on them, so that is the most derived one.
    for (auto r = owned_.rbegin(); r != owned_.rend(); ++r)
        if ((*r)->isInstance && (*r)->isInstance(&object)) return r->get();
    return nullptr;
}

void TypeRegistry::CheckObjectFirst(const std::string& name, std::ptrdiff_t offset) {
    if (offset != 0) {
        Log::Error("type {} must derive from its engine base first to be registered", name);
        std::abort();
    }
}

std::vector<const TypeInfoBase*> TypeRegistry::All() const {
    std::vector<const TypeInfoBase*> out;
    for (auto& t : owned_)
        out.push_back(t.get());
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

const FieldInfo* TypeInfoBase::FindField(std::string_view n) const {
    for (auto& f : fields)
        if (f.name == n) return &f;
    for (auto* b : bases)
        if (auto* f = b->FindField(n)) return f;
    return nullptr;
}

const MethodInfo* TypeInfoBase::FindMethod(std::string_view n) const {
    for (auto& m : methods)
        if (m.name == n) return &m;
    for (auto* b : bases)
        if (auto* m = b->FindMethod(n)) return m;
    return nullptr;
}

bool TypeInfoBase::HasStatics() const {
    return std::any_of(fields.begin(), fields.end(), [](auto& f) { return f.isStatic; }) ||
           std::any_of(methods.begin(), methods.end(), [](auto& m) { return m.isStatic; });
}

void TypeInfoBase::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    for (auto* b : bases)
        b->ForEachField(fn);
    for (auto& f : fields)
        fn(f);
}

json CallRegisteredMethod(const TypeInfoBase&, void* self, const MethodInfo& method, const Variant& arg) {
    return method.call(method.isStatic ? nullptr : self, arg);
}

json CallRegisteredMethod(const TypeInfoBase&, void* self, const MethodInfo& method,
                          const std::vector<Variant>& args) {
    return method.callArgs(method.isStatic ? nullptr : self, args);
}

namespace {

CallResult RegistryDispatch(Component& target, std::string_view method, const Variant& arg) {
    const TypeInfoBase* type = TypeRegistry::Global().TypeOf(target);
    if (!type) return CallResult::NoSuchMethod;
    const MethodInfo* m = type->FindMethod(method);
    if (!m) return CallResult::NoSuchMethod;
    m->call(m->isStatic ? nullptr : static_cast<void*>(&target), arg);
    return CallResult::Called;
}

} // namespace

void InstallRegistryDispatcher() {
    SetMethodDispatcher(&RegistryDispatch);
}

Variant VariantFromJson(const json& v) {
    if (v.is_null()) return std::monostate{};
    if (v.is_boolean()) return v.get<bool>();
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int>(i);
        return static_cast<float>(i);
    }
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    return v.dump();
}

} // namespace engine
