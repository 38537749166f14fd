// call, get and set: TARGET names a registered type whose static Instance is set, a type with static
// members, or an object with one of its components ("/UI Root/Garage:MainGarageManager").
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/content/ContentError.h"
#include "engine/content/TypeRegistry.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace engine {

struct Console::Target {
    const TypeInfoBase* type = nullptr;
    Object* instance = nullptr;   // null: only static members are reachable
    GameObject* object = nullptr; // where relative object paths in a value start
    std::string name;             // as typed, for messages
    std::string noInstance;       // why there is no instance
};

namespace {

struct FieldSlot {
    const FieldInfo* field;
    void* self;
};

// Registered members take the object itself as `self`; objects derive from Object alone, so the
// address is the same for every type along the chain.
void* SelfOf(Object* o) {
    return static_cast<void*>(o);
}

Component* FirstComponentOf(const GameObject& g, const TypeInfoBase& type) {
    for (auto& c : g.components())
        if (c->IsAlive() && type.isInstance && type.isInstance(c.get())) return c.get();
    return nullptr;
}

std::vector<std::string> SplitDots(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t dot = path.find('.', start);
        parts.push_back(path.substr(start, dot - start));
        if (parts.back().empty()) throw ConsoleError("bad field path \"" + path + "\"");
        if (dot == std::string::npos) return parts;
        start = dot + 1;
    }
}

// Follows a dotted path ("wobble.amplitude", "scatter.radius", "marker.Transform.localPosition")
// through references, nested structs and, from a game object, its components by type name.
FieldSlot Walk(const TypeInfoBase* type, Object* instance, const std::string& targetName,
               const std::string& noInstance, const std::string& path) {
    const TypeRegistry& registry = TypeRegistry::Global();
    const TypeInfoBase* gameObjectType = registry.Find("GameObject");
    void* self = instance ? SelfOf(instance) : nullptr;
    std::vector<std::string> parts = SplitDots(path);
    std::string at = targetName;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string& part = parts[i];
        const bool last = i + 1 == parts.size();
        const FieldInfo* f = type->FindField(part);
        if (!f && self && type == gameObjectType && !last) {
            const TypeInfoBase* componentType = registry.Find(part);
            if (componentType && componentType->isComponent) {
                Component* c = FirstComponentOf(*static_cast<GameObject*>(self), *componentType);
                if (!c) throw ConsoleError(at + " has no " + part);
                type = componentType;
                self = SelfOf(c);
                at += "." + part;
                continue;
            }
        }
        if (!f) throw ConsoleError(type->name + " has no field \"" + part + "\"");
        if (!f->isStatic && !self) throw ConsoleError(i == 0 ? noInstance : at + " is null");
        if (last) return {f, self};
        if (f->target) {
            Object* o = f->target(self);
            if (!o) throw ConsoleError(at + "." + part + " is null");
            type = registry.TypeOf(*o);
            if (!type) throw ConsoleError(at + "." + part + " is of a type the registry does not know");
            self = SelfOf(o);
        } else if (f->structAddress && f->structType && f->structType()) {
            self = f->structAddress(self);
            type = f->structType();
        } else {
            throw ConsoleError(at + "." + part + " is neither a reference nor a struct");
        }
        at += "." + part;
    }
    throw ConsoleError("bad field path \"" + path + "\"");
}

// A number for a method's whole-number or float parameter, refused unless it fits: converting one
// that does not (1e30 to an int) is undefined.
Variant NumberArgument(const ConsoleArg& given, bool whole, const std::string& label) {
    const nlohmann::json& v = given.value;
    if (v.is_boolean()) return v.get<bool>();
    const double d = v.is_number() ? v.get<double>() : NAN;
    if (whole) {
        if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::floor(d))
            throw ConsoleError(label + ": expected a 32-bit whole number, got " +
                               ConsoleLine::Shortened(given.text));
        return static_cast<int>(d);
    }
    if (!(std::fabs(d) <= std::numeric_limits<float>::max()))
        throw ConsoleError(label + ": expected a number in the float range, got " +
                           ConsoleLine::Shortened(given.text));
    return static_cast<float>(d);
}

} // namespace

Console::Target Console::ResolveTarget(const std::string& text) {
    const TypeRegistry& registry = TypeRegistry::Global();
    Target t;
    t.name = text;
    // Object names may hold spaces but not colons, so the type follows the last one.
    if (size_t colon = text.rfind(':'); colon != std::string::npos) {
        std::string path = text.substr(0, colon), typeName = text.substr(colon + 1);
        t.type = registry.Find(typeName);
        if (!t.type) throw ConsoleError("unknown type \"" + typeName + "\"");
        GameObject* g = FindObject(path, true);
        if (!g) throw ConsoleError("no object \"" + path + "\"");
        t.object = g;
        if (t.type->isInstance && t.type->isInstance(g))
            t.instance = g;
        else
            t.instance = FirstComponentOf(*g, *t.type);
        if (!t.instance) throw ConsoleError("no " + typeName + " on \"" + path + "\"");
        return t;
    }
    t.type = registry.Find(text);
    if (!t.type) {
        if (!text.empty() && (text[0] == '/' || text[0] == '@'))
            throw ConsoleError("a target names a type, or an object and its component: \"" + text +
                               ":Type\"");
        throw ConsoleError("unknown type \"" + text + "\"");
    }
    const FieldInfo* instanceField = t.type->FindField("Instance");
    if (instanceField && instanceField->isStatic && instanceField->target) {
        t.instance = instanceField->target(nullptr);
        if (!t.instance) t.noInstance = text + ".Instance is not set";
    } else {
        t.noInstance = text + " has no Instance; name an object as \"/path:" + text + "\"";
    }
    if (auto* c = dynamic_cast<Component*>(t.instance)) t.object = c->gameObject();
    return t;
}

Console::Reply Console::Call(const Args& a) {
    if (a.size() < 2) throw ConsoleError("usage: call TARGET METHOD [ARG...]");
    Target t = ResolveTarget(a[0].AsString("a target"));
    std::string name = a[1].AsString("a method name");
    const MethodInfo* m = t.type->FindMethod(name);
    if (!m) throw ConsoleError(t.type->name + " has no method \"" + name + "\"");
    if (!m->isStatic && !t.instance) throw ConsoleError(t.noInstance);
    const std::string label = t.type->name + "." + name;
    const size_t given = a.size() - 2, wanted = m->args.size();
    // An object parameter alone may be left out (null).
    const bool optional = wanted == 1 && m->arg == ArgKind::Object && given == 0;
    if (given != wanted && !optional) {
        if (wanted == 0) throw ConsoleError(label + " takes no argument");
        if (wanted == 1 && given == 0) throw ConsoleError(label + " needs an argument");
        throw ConsoleError(label + " takes " + std::to_string(wanted) +
                           (wanted == 1 ? " argument" : " arguments"));
    }
    // Each argument converted for its parameter: text as typed, an object by its path, else JSON.
    auto convert = [&label](const ConsoleArg& arg, ArgKind kind) -> Variant {
        if (kind == ArgKind::String) return arg.AsString("a string");
        if (kind == ArgKind::Int || kind == ArgKind::Float)
            return NumberArgument(arg, kind == ArgKind::Int, label);
        if (kind != ArgKind::Object) return VariantFromJson(arg.value);
        if (arg.value.is_null()) return {};
        std::string path = arg.AsString("an object path");
        Object* o =
            path.find(':') != std::string::npos ? ResolveTarget(path).instance : FindObject(path, true);
        if (!o) throw ConsoleError("no object \"" + path + "\"");
        return o;
    };
    std::vector<Variant> args(wanted);
    for (size_t i = 0; i < given; ++i)
        args[i] = convert(a[i + 2], m->args[i]);
    nlohmann::json result;
    try {
        result = m->callArgs(m->isStatic ? nullptr : SelfOf(t.instance), args);
    } catch (const std::invalid_argument& e) {
        throw ConsoleError(label + ": " + e.what());
    } catch (const std::exception& e) {
        throw ConsoleError(label + " failed: " + e.what());
    }
    return {{"result", Reply(result)}};
}

Console::Reply Console::Get(const Args& a) {
    ExpectArgs(a, 2, 2, "get TARGET FIELD");
    Target t = ResolveTarget(a[0].AsString("a target"));
    FieldSlot slot = Walk(t.type, t.instance, t.name, t.noInstance, a[1].AsString("a field name"));
    return {{"value", Reply(slot.field->get(slot.self))}};
}

Console::Reply Console::Set(const Args& a) {
    ExpectArgs(a, 3, 3, "set TARGET FIELD VALUE");
    Target t = ResolveTarget(a[0].AsString("a target"));
    const std::string path = a[1].AsString("a field name");
    FieldSlot slot = Walk(t.type, t.instance, t.name, t.noInstance, path);
    if (!slot.field->set || slot.field->readOnly) throw ConsoleError(path + " is read-only");
    // A bare word for a string field is the text as typed, so 010 stays "010" and 42 becomes "42".
    nlohmann::json value =
        slot.field->kind == FieldKind::String && a[2].bare ? nlohmann::json(a[2].text) : a[2].value;
    ReadContext ctx;
    ctx.root = t.object;
    try {
        slot.field->set(slot.self, value, ctx);
    } catch (const ContentError& e) {
        throw ConsoleError(path + e.pointer() + ": " + e.message());
    }
    return {};
}

} // namespace engine
