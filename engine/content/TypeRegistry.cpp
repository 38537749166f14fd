// Lookup in the registry, calls by name, and JSON <-> call arguments.
#include "engine/content/TypeRegistry.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdlib>

#include <algorithm>

namespace engine {

// Holds the registered types and lets the engine read fields, write them and call methods by name,
// with JSON or Variant values. Lookups start at a type and go on into its bases. Field access is
// built from closures: BindCodec creates the getter and setter, and the Limit methods wrap the
// setter of the field added last, so they must directly follow its registration. Methods are
// wrapped in a similar way by MakeMethod and MakeMethodN, then reached through
// CallRegisteredMethod or the dispatcher. Objects pass through all of this as untyped pointers,
// which is why the base class offset is checked.
TypeRegistry& TypeRegistry::Global() {
    static TypeRegistry registry;
    return registry;
}

const TypeInfoBase* TypeRegistry::Find(std::string_view typeName) const {
    auto it = byName_.find(std::string(typeName));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfoBase* TypeRegistry::TypeOf(const Object& object) const {
    // Through a reference to a polymorphic class, typeid gives the runtime type, so an exact match
    // is found before the slower search below.
    auto it = byType_.find(std::type_index(typeid(object)));
    if (it != byType_.end()) return it->second;
    // An unregistered subclass: the latest registered type that accepts it. Bases are registered
    // before the types built on them, so that is the most derived one.
    for (auto r = owned_.rbegin(); r != owned_.rend(); ++r)
        if ((*r)->isInstance && (*r)->isInstance(&object)) return r->get();
    return nullptr;
}

// RegistryDispatch passes a Component's address as void* with no adjustment. With a nonzero
// offset, code expecting the derived type would read the wrong memory, so registration stops the
// program at once.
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
    // Sorts a separate list, because TypeOf depends on owned_ staying in registration order.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->name < b->name; });
    return out;
}

// A type's own field hides one of the same name in a base. Bases are searched depth first, in
// their listed order.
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

// Looks only at the type's own members; statics of its bases do not count.
bool TypeInfoBase::HasStatics() const {
    return std::any_of(fields.begin(), fields.end(), [](auto& f) { return f.isStatic; }) ||
           std::any_of(methods.begin(), methods.end(), [](auto& m) { return m.isStatic; });
}

// Base fields come first, the reverse of the lookup order in FindField. A name declared in both
// base and derived type is visited twice.
void TypeInfoBase::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    for (auto* b : bases)
        b->ForEachField(fn);
    for (auto& f : fields)
        fn(f);
}

namespace {

void CheckLimits(const json& v, double lo, double hi, bool openBelow, const ReadContext& ctx) {
    // Each element must fit the same limits, so a vector is checked per component and the error
    // points at the element, such as index 2.
    if (v.is_array()) {
        for (size_t i = 0; i < v.size(); ++i)
            CheckLimits(v[i], lo, hi, openBelow, ctx.At(i));
        return;
    }
    if (!v.is_number()) return; // the codec names the wrong kind of value
    double d = v.get<double>();
    // HUGE_VAL as hi means no upper limit, and openBelow is consulted only in that case. With lo 0
    // and openBelow, 0 fails and 0.1 passes. With a finite hi, both ends are allowed values.
    if (hi == HUGE_VAL && openBelow && d <= lo)
        ctx.Fail(fmt::format("must be above {}, got {}", lo, v.dump()));
    if (hi == HUGE_VAL && d < lo) ctx.Fail(fmt::format("must be at least {}, got {}", lo, v.dump()));
    if (d < lo || d > hi) ctx.Fail(fmt::format("must be from {} to {}, got {}", lo, hi, v.dump()));
}

} // namespace

void TypeInfoBase::LimitLastField(double lo, double hi, bool openBelow) {
    FieldInfo& f = fields.back();
    // A field without a setter is read-only and has nothing to limit.
    if (!f.set) return;
    // The check runs before the old setter, so a refused value leaves the object unchanged.
    // Limiting a field twice nests the wrappers, and both checks apply.
    f.set = [set = std::move(f.set), lo, hi, openBelow](void* self, const json& v, const ReadContext& ctx) {
        CheckLimits(v, lo, hi, openBelow, ctx);
        set(self, v, ctx);
    };
}

void TypeInfoBase::LimitLastFieldToMethodOf(std::string typeName, ArgKind arg,
                                            std::function<const GameObject*(const void* self)> objectOf) {
    FieldInfo& f = fields.back();
    if (!f.set || !f.get) return;
    // The getter is copied, not moved, because the field still needs it. The type is looked up on
    // each write, so it may be registered after this field.
    f.set = [set = std::move(f.set), get = f.get, typeName = std::move(typeName), arg,
             objectOf = std::move(objectOf)](void* self, const json& v, const ReadContext& ctx) {
        set(self, v, ctx);
        // The name is read back after the write, so the check sees what the field really holds.
        // When it fails, the field already has the new name. An empty name means no method is
        // chosen and passes.
        const json value = get(self);
        if (!value.is_string() || value.get_ref<const std::string&>().empty()) return;
        const std::string& name = value.get_ref<const std::string&>();
        const TypeInfoBase* type = TypeRegistry::Global().Find(typeName);
        const MethodInfo* m = type ? type->FindMethod(name) : nullptr;
        // The argument count is tested as well as the kind, because a method from MakeMethodN
        // stores its first kind in arg: one taking two arguments could otherwise pass as taking
        // one.
        const bool fits =
            m && (arg == ArgKind::None ? m->args.empty() : m->args.size() == 1 && m->arg == arg);
        if (fits) return;
        const GameObject* g = objectOf(self);
        const char* wanted = arg == ArgKind::None ? "no argument" : "one argument of this kind";
        ctx.Fail(fmt::format("\"{}\" is no operation of {} taking {}{}", name, typeName, wanted,
                             g ? " (on " + ObjectPath(g) + ")" : std::string()));
    };
}

namespace detail {

// The codec is captured by reference and must outlive the field. One address function serves both
// directions, so the getter casts const away but only reads through the pointer.
void BindCodec(FieldInfo& f, const ValueCodec& codec, FieldAddress address) {
    f.kind = codec.kind;
    f.get = [&codec, address](const void* self) { return codec.Write(address(const_cast<void*>(self))); };
    f.set = [&codec, address](void* self, const json& v, const ReadContext& ctx) {
        codec.Read(address(self), v, ctx);
    };
}

// For values without a fixed address: view and edit lend a pointer to a callback, and it is used
// only during that call. If view never calls back, the result is null JSON.
void BindCodec(FieldInfo& f, const ValueCodec& codec, ValueView view, ValueEdit edit) {
    f.kind = codec.kind;
    f.get = [&codec, view = std::move(view)](const void* self) {
        json out;
        view(self, [&](const void* value) { out = codec.Write(value); });
        return out;
    };
    // Without an edit function the setter stays empty, which marks the field as read-only for the
    // Limit methods.
    if (edit)
        f.set = [&codec, edit = std::move(edit)](void* self, const json& v, const ReadContext& ctx) {
            edit(self, [&](void* value) { codec.Read(value, v, ctx); });
        };
}

void MethodResult::Value(const ValueCodec& codec, const void* value) {
    out_ = codec.Write(value);
}
void MethodResult::Path(const GameObject* g) {
    out_ = ObjectPath(g);
}
void MethodResult::Path(const Component* c) {
    // The type name after the colon tells apart components of different types on one object.
    out_ = ObjectPath(c->gameObject()) + ":" + c->TypeName();
}

MethodInfo MakeMethod(const char* name, ArgKind arg, bool isStatic, MethodInvoke invoke) {
    MethodInfo m{name, arg, isStatic, {}, {}, {}};
    m.call = [invoke = std::move(invoke)](void* self, const Variant& a) {
        // The result starts as null JSON and stays so when the method reports no value.
        json out;
        MethodResult result(out);
        invoke(self, a, result);
        return out;
    };
    if (arg != ArgKind::None) m.args = {arg};
    // Built after args is filled, since count is taken from it: 0 for ArgKind::None, otherwise 1.
    // A wrong number of arguments throws before the method runs.
    m.callArgs = [call = m.call, count = m.args.size()](void* self,
                                                        const std::vector<Variant>& args) -> json {
        if (args.size() != count)
            throw std::invalid_argument(count == 0 ? "takes no argument" : "takes 1 argument");
        return call(self, count == 0 ? Variant{} : args[0]);
    };
    return m;
}

MethodInfo MakeMethodN(const char* name, std::vector<ArgKind> kinds, bool isStatic, MethodInvokeN invoke) {
    // Braced initialisers are evaluated left to right, so kinds.front() is read before kinds is
    // moved away. The list must not be empty.
    MethodInfo m{name, kinds.front(), isStatic, {}, std::move(kinds), {}};
    // The single-value form cannot supply these arguments, so it throws; such methods work only
    // through callArgs.
    m.call = [count = m.args.size()](void*, const Variant&) -> json {
        throw std::invalid_argument("takes " + std::to_string(count) + " arguments");
    };
    m.callArgs = [invoke = std::move(invoke),
                  count = m.args.size()](void* self, const std::vector<Variant>& args) -> json {
        if (args.size() != count)
            throw std::invalid_argument("takes " + std::to_string(count) + " arguments");
        json out;
        MethodResult result(out);
        invoke(self, args, result);
        return out;
    };
    return m;
}

} // namespace detail

json CallRegisteredMethod(const TypeInfoBase&, void* self, const MethodInfo& method, const Variant& arg) {
    // Static methods get a null self, whatever object the caller passed.
    return method.call(method.isStatic ? nullptr : self, arg);
}

json CallRegisteredMethod(const TypeInfoBase&, void* self, const MethodInfo& method,
                          const std::vector<Variant>& args) {
    return method.callArgs(method.isStatic ? nullptr : self, args);
}

namespace {

// An unregistered type and an unknown method give the same answer. The method's return value is
// discarded, and an exception from it, such as a wrong argument count, reaches the caller.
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
    // Integers are tested before is_number, which accepts them too, so 3 stays an int while 3.0
    // becomes a float.
    if (v.is_number_integer()) {
        auto i = v.get<int64_t>();
        if (i >= INT32_MIN && i <= INT32_MAX) return static_cast<int>(i);
        // Beyond 32 bits the value becomes a float and may lose digits: 2147483649 turns into
        // 2147483648.
        return static_cast<float>(i);
    }
    if (v.is_number()) return v.get<float>();
    if (v.is_string()) return v.get<std::string>();
    // Arrays and objects have no Variant form here and are passed as JSON text, so [1,2] arrives
    // as the string "[1,2]".
    return v.dump();
}

} // namespace engine
