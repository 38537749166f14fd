// Reading, checking and calling event bindings.
#include "engine/ui/UIBinding.h"

#include "engine/content/FieldJson.h"
#include "engine/core/Log.h"
#include "engine/ui/ProgressBar.h"

namespace engine {
namespace {

// Turns the JSON form of a widget event binding into a UIBinding, checks it against the type
// registry, writes it back and calls it. Reading has two steps: the keys are taken at once, while
// target, method and argument are resolved in a deferred step that looks objects up by path.
// Invoke finds the method again by name at each call, through the same FindReceiver and FindStatic
// as the load check, so both agree on which method a binding means.
const MethodInfo* MethodOf(const Component& c, const std::string& name) {
    const TypeInfoBase* t = TypeRegistry::Global().TypeOf(c);
    return t ? t->FindMethod(name) : nullptr;
}

// The component a binding calls on an object, or null.
Component* FindReceiver(GameObject* g, const std::string& component, const std::string& method,
                        const MethodInfo** found) {
    const TypeInfoBase* wanted = component.empty() ? nullptr : TypeRegistry::Global().Find(component);
    // A null `wanted` can mean that no type was named or that the name is unknown. An unknown one
    // stops here, so that it does not fall through to "any component with the method".
    if (!component.empty() && (!wanted || !wanted->isInstance)) return nullptr;
    for (auto& c : g->components()) {
        if (!c->IsAlive() || (wanted && !wanted->isInstance(c.get()))) continue;
        if (const MethodInfo* m = MethodOf(*c, method)) {
            *found = m;
            return c.get();
        }
        // With a type named, the first live component of that type decides alone; a second one of
        // the same type is not tried.
        if (wanted) return nullptr;
    }
    return nullptr;
}

// A static target: the method itself when static, else the method on the type's static Instance.
bool FindStatic(const std::string& typeName, const std::string& method, const MethodInfo** m, Object** self) {
    const TypeInfoBase* t = TypeRegistry::Global().Find(typeName);
    if (!t) return false;
    *m = t->FindMethod(method);
    if (!*m) return false;
    *self = nullptr;
    if ((*m)->isStatic) return true;
    const FieldInfo* instance = t->FindField("Instance");
    if (!instance || !instance->isStatic) return false;
    *self = instance->target ? instance->target(nullptr) : nullptr;
    // True even when *self is null. The load check needs only the method to exist; the instance
    // may appear later, and Invoke tests for it at call time.
    return true;
}

void CheckArgument(const MethodInfo& m, const json* arg, const ReadContext& ctx) {
    // An explicit null counts as no argument, so {"arg": null} passes for a method that takes
    // none.
    if (m.arg == ArgKind::None && arg && !arg->is_null())
        ctx.At("arg").Fail("\"" + m.name + "\" takes no argument");
    if (m.args.size() > 1)
        ctx.Fail("\"" + m.name + "\" takes " + std::to_string(m.args.size()) +
                 " arguments; a binding passes one");
}

} // namespace

UIBinding UIBinding::Call(std::function<void()> fn) {
    UIBinding b;
    b.callback = std::move(fn);
    return b;
}

bool UIBinding::Invoke() const {
    if (callback) {
        callback();
        return true;
    }
    const MethodInfo* m = nullptr;
    void* self = nullptr;
    std::string where;
    // A live target wins over a type name. The static route is taken only when a type is given and
    // the target is unset or gone.
    if (!type.empty() && !target) {
        Object* instance = nullptr;
        if (!FindStatic(type, method, &m, &instance)) return false;
        if (!m->isStatic && !instance) return false;
        self = instance;
        where = type;
    } else {
        GameObject* g = target.get();
        if (!g) return false;
        Component* c = FindReceiver(g, component, method, &m);
        if (!c) return false;
        self = static_cast<void*>(c);
        where = ObjectPath(g);
    }
    Variant arg = argument;
    // The object is fetched from its handle at call time and replaces `argument`, which the reader
    // leaves empty in this case.
    if (hasObjectArgument) arg = static_cast<Object*>(objectArgument.get());
    // A slider's change hands its value to a method that takes a number and is given none.
    if (std::holds_alternative<std::monostate>(arg) && m->arg == ArgKind::Float && ProgressBar::current)
        arg = ProgressBar::current->value();
    try {
        m->call(m->isStatic ? nullptr : self, arg);
    } catch (const std::exception& e) {
        Log::Error("binding {}.{} failed: {}", where, method, e.what());
    }
    // True means that the method was found and called, not that it succeeded: a call that threw a
    // std::exception also ends here.
    return true;
}

void InvokeBindings(const std::vector<UIBinding>& bindings) {
    // A copy: a bound method may change the list (a button rebinding itself).
    std::vector<UIBinding> copy = bindings;
    // The result is ignored on purpose of order: a binding whose target is gone does not keep the
    // later ones from running.
    for (const UIBinding& b : copy)
        b.Invoke();
}

// Only the handles need re-pointing. Component and method are kept as names and looked up on the
// new target at the next Invoke.
void Remap(UIBinding& b, const std::function<Object*(Object*)>& map) {
    detail::Remap(b.target, map);
    detail::Remap(b.objectArgument, map);
}

namespace {

json WriteBinding(const UIBinding& b) {
    json out = json::object();
    if (b.callback) {
        // A C++ function has no JSON form, so this only marks that there is one; ReadBinding does
        // not accept the key.
        out["callback"] = true;
        return out;
    }
    if (!b.type.empty()) out["type"] = b.type;
    // The colon is the separator ReadBinding splits on: path "/UI Root/Garage" with component
    // "Shop" gives "/UI Root/Garage:Shop".
    if (b.target) out["target"] = ObjectPath(b.target.get()) + (b.component.empty() ? "" : ":" + b.component);
    out["method"] = b.method;
    // Written as it was read, so an object argument goes out as its path again.
    if (b.arg && !b.arg->is_null()) out["arg"] = *b.arg;
    return out;
}

void ReadBinding(UIBinding& out, const json& v, const ReadContext& ctx) {
    if (!v.is_object()) ctx.Fail("expected a binding {\"target\": PATH, \"method\": NAME}, got " + v.dump());
    // Clears what the binding held before, since keys absent from the JSON are not assigned below.
    out = UIBinding{};
    std::string path;
    for (auto& [key, value] : v.items()) {
        ReadContext at = ctx.At(key);
        if (key == "target")
            FieldCodec<std::string>::Read(path, value, at);
        else if (key == "type")
            FieldCodec<std::string>::Read(out.type, value, at);
        else if (key == "method")
            FieldCodec<std::string>::Read(out.method, value, at);
        else if (key == "arg")
            out.arg = std::make_shared<const json>(value);
        else
            at.Fail("unknown key of a binding (target, type, method, arg)");
    }
    if (out.method.empty()) ctx.Fail("a binding needs a \"method\"");
    if (path.empty() && out.type.empty()) ctx.Fail("a binding needs a \"target\" object path or a \"type\"");
    // Splits at the last colon: in "/UI Root/Garage:Shop" it is at index 15, so the component
    // becomes "Shop" and the path is cut to its first 15 characters.
    if (size_t colon = path.rfind(':'); colon != std::string::npos) {
        out.component = path.substr(colon + 1);
        path.resize(colon);
    }
    // `out` is captured by reference, so the binding must stay at the same address until the
    // deferred step has run; a list of bindings must not reallocate in between. The path is copied
    // because it is a local.
    ctx.Defer([&out, path](const ReadContext& c) {
        const MethodInfo* m = nullptr;
        if (path.empty()) {
            Object* instance = nullptr;
            if (!TypeRegistry::Global().Find(out.type)) c.At("type").Fail("no type \"" + out.type + "\"");
            if (!FindStatic(out.type, out.method, &m, &instance))
                c.At("method").Fail("no static method or Instance method \"" + out.method + "\" of " +
                                    out.type);
        } else {
            GameObject* g = c.FindObject(path);
            // The lines after each check use g and m without testing them again, so they rely on
            // Fail not returning.
            if (!g) c.At("target").Fail("no object \"" + path + "\"");
            if (!out.component.empty() && !TypeRegistry::Global().Find(out.component))
                c.At("target").Fail("no type \"" + out.component + "\"");
            if (!FindReceiver(g, out.component, out.method, &m))
                c.At("method").Fail("no method \"" + out.method + "\" on " +
                                    (out.component.empty() ? "any component" : out.component) + " of \"" +
                                    path + "\"");
            out.target = g;
        }
        CheckArgument(*m, out.arg.get(), c);
        // Only the resolved method tells whether a string is plain text or an object path, which
        // is why the argument is converted this late.
        if (m->arg == ArgKind::Object && out.arg && out.arg->is_string()) {
            std::string argPath = out.arg->get<std::string>();
            GameObject* a = c.FindObject(argPath);
            if (!a) c.At("arg").Fail("no object \"" + argPath + "\"");
            out.objectArgument = a;
            out.hasObjectArgument = true;
        } else {
            out.argument = out.arg ? VariantFromJson(*out.arg) : Variant{};
        }
    });
}

class BindingCodec final : public ValueCodec {
public:
    BindingCodec() : ValueCodec(FieldKind::Struct) {}
    json Write(const void* value) const override {
        return WriteBinding(*static_cast<const UIBinding*>(value));
    }
    void Read(void* value, const json& v, const ReadContext& ctx) const override {
        ReadBinding(*static_cast<UIBinding*>(value), v, ctx);
    }
};

} // namespace

const ValueCodec& CodecFor<UIBinding>::Get() {
    static const BindingCodec codec;
    return codec;
}

} // namespace engine
