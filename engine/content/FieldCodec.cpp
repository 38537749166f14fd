// The field codecs: JSON reads and writes of every field kind, object paths, component and asset
// references.
#include "engine/content/FieldCodec.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// Converts field values to and from JSON behind the untyped ValueCodec interface. Simple kinds are
// pairs of typed functions wrapped by PlainCodec, while arrays and structs call the codecs of
// their elements and fields, extending the context so that an error points at the exact value.
// Asset references load at once, but object and component references are only checked for form and
// then deferred, as their targets may not be built yet. Failures go through ctx.Fail, and the code
// after it relies on that call not returning.
double ReadNumber(const json& v, const ReadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number, got " + std::string(v.type_name()));
    return v.get<double>();
}
void ReadFloat(float& out, const json& v, const ReadContext& ctx) {
    double d = ReadNumber(v, ctx);
    // Beyond a float's range the value would read as infinity.
    if (std::abs(d) > FLT_MAX) ctx.Fail("expected a number a float can hold, got " + v.dump());
    out = static_cast<float>(d);
}
// The target must have room for N floats in a row; the vector codecs pass the address of their
// first member and rely on the rest following it. Elements are stored as they are read, so an
// error in the third leaves the first two already changed.
template <int N> void ReadFloats(const json& v, const ReadContext& ctx, float* out) {
    if (!v.is_array() || v.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i)
        ReadFloat(out[i], v[i], ctx.At(i));
}
json WriteFloats(const float* v, int n) {
    json out = json::array();
    for (int i = 0; i < n; ++i)
        out.push_back(v[i]);
    return out;
}

// A codec of one concrete type from two typed functions.
template <class T, FieldKind K, json (*W)(const T&), void (*R)(T&, const json&, const ReadContext&)>
class PlainCodec final : public ValueCodec {
public:
    PlainCodec() : ValueCodec(K) {}
    json Write(const void* value) const override { return W(*static_cast<const T*>(value)); }
    void Read(void* value, const json& v, const ReadContext& ctx) const override {
        R(*static_cast<T*>(value), v, ctx);
    }
};

json WriteBool(const bool& v) {
    return v;
}
// Besides true and false, the integers 0 and 1 are accepted. 2 fails, and so does 1.0, because
// JSON parsing keeps it as a floating-point number.
void ReadBool(bool& out, const json& v, const ReadContext& ctx) {
    if (v.is_boolean())
        out = v.get<bool>();
    else if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1))
        out = v.get<int64_t>() == 1;
    else
        ctx.Fail("expected true or false, got " + v.dump());
}

json WriteInt(const int32_t& v) {
    return v;
}
void ReadInt(int32_t& out, const json& v, const ReadContext& ctx) {
    double d = ReadNumber(v, ctx);
    // Going through double lets 3.0 pass as 3 while 3.5 fails. The range is checked before the
    // cast, since converting 2147483648 to int32_t would be undefined; a double holds each int32_t
    // exactly, so nothing is lost.
    if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX)
        ctx.Fail("expected a whole number, got " + v.dump());
    out = static_cast<int32_t>(d);
}

// JSON has no infinity or NaN, so these become null, which ReadNumber does not accept as a number.
json WriteFloat(const float& v) {
    return std::isfinite(v) ? json(v) : json(nullptr);
}
json WriteDouble(const double& v) {
    return std::isfinite(v) ? json(v) : json(nullptr);
}
void ReadDouble(double& out, const json& v, const ReadContext& ctx) {
    out = ReadNumber(v, ctx);
}

json WriteString(const std::string& v) {
    return v;
}
void ReadString(std::string& out, const json& v, const ReadContext& ctx) {
    if (!v.is_string()) ctx.Fail("expected a string, got " + v.dump());
    out = v.get<std::string>();
}

json WriteVec2(const vec2& v) {
    return WriteFloats(&v.x, 2);
}
void ReadVec2(vec2& out, const json& v, const ReadContext& ctx) {
    ReadFloats<2>(v, ctx, &out.x);
}
json WriteVec3(const vec3& v) {
    return WriteFloats(&v.x, 3);
}
void ReadVec3(vec3& out, const json& v, const ReadContext& ctx) {
    ReadFloats<3>(v, ctx, &out.x);
}
json WriteVec4(const vec4& v) {
    return WriteFloats(&v.x, 4);
}
void ReadVec4(vec4& out, const json& v, const ReadContext& ctx) {
    ReadFloats<4>(v, ctx, &out.x);
}

// Rotations are written as three Euler angles instead of four quaternion components, matching what
// ReadQuat expects.
json WriteQuat(const quat& q) {
    return WriteVec3(EulerAngles(q));
}
void ReadQuat(quat& out, const json& v, const ReadContext& ctx) {
    // The angles go into a local first, so a bad element leaves the old rotation untouched.
    vec3 e;
    ReadFloats<3>(v, ctx, &e.x);
    out = Euler(e);
}

json WriteColor(const Color& c) {
    return WriteFloats(&c.r, 4);
}
void ReadColor(Color& out, const json& v, const ReadContext& ctx) {
    // [r, g, b] is opaque; [r, g, b, a] as written.
    if (v.is_array() && v.size() == 3) {
        float f[3];
        ReadFloats<3>(v, ctx, f);
        out = Color(f[0], f[1], f[2], 1);
        return;
    }
    // Lengths other than 3 and 4 also end up here and fail with the message for four numbers.
    ReadFloats<4>(v, ctx, &out.r);
}

// A reference as written: false for null (no reference), else its text (anything else is an error).
bool ReferenceText(const json& v, const char* what, const ReadContext& ctx, std::string& text) {
    if (v.is_null()) return false;
    if (!v.is_string()) ctx.Fail("expected " + std::string(what) + ", got " + v.dump());
    text = v.get<std::string>();
    return true;
}

json WriteObjectRef(const Ref<GameObject>& r) {
    return r ? json(ObjectPath(r.get())) : json(nullptr);
}
void ReadObjectRef(Ref<GameObject>& out, const json& v, const ReadContext& ctx) {
    std::string path;
    if (!ReferenceText(v, "an object path", ctx, path)) {
        out = nullptr;
        return;
    }
    // The lambda keeps the address of the field but its own copy of the path. The field must
    // therefore stay where it is until the deferred reads have run.
    ctx.Defer([&out, path](const ReadContext& c) {
        GameObject* g = c.FindObject(path);
        if (!g) c.Fail("no object \"" + path + "\"");
        out = g;
    });
}

// A component reference "path" or "path:Type" against a context.
Component* ResolveComponentRef(const ReadContext& ctx, const std::string& text, bool (*isWanted)(Component*),
                               const char* wantedName) {
    // "/Car/Body:Light" splits into the path "/Car/Body" and the type "Light". Without a colon, or
    // with nothing after it, typeName stays empty and the field's own type alone decides.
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
    // The first live component that passes both tests wins, so the order on the object matters
    // when several fit. The isWanted test applies even when a type is named, because the setter
    // casts to the field's type without checking.
    for (auto& c : g->components()) {
        if (!c->IsAlive() || !isWanted(c.get())) continue;
        if (named && !(named->isInstance && named->isInstance(c.get()))) continue;
        return c.get();
    }
    // The message names the type asked for in the text, else the field's type, else just
    // "component" when that type has no registered name.
    ctx.Fail("no " + (typeName.empty() ? std::string(wantedName ? wantedName : "component") : typeName) +
             " on \"" + path + "\"");
}

} // namespace

// Defines the Get functions that the header declares. Each codec is a local static, built on the
// first call and shared by all fields of its type. float and double both report the kind Float but
// keep separate readers, so only float has the range check.
#define MOTO_PLAIN_CODEC(T, K, W, R)                                                                         \
    const ValueCodec& CodecFor<T>::Get() {                                                                   \
        static const PlainCodec<T, FieldKind::K, &W, &R> codec;                                              \
        return codec;                                                                                        \
    }
MOTO_PLAIN_CODEC(bool, Bool, WriteBool, ReadBool)
MOTO_PLAIN_CODEC(int32_t, Int, WriteInt, ReadInt)
MOTO_PLAIN_CODEC(float, Float, WriteFloat, ReadFloat)
MOTO_PLAIN_CODEC(double, Float, WriteDouble, ReadDouble)
MOTO_PLAIN_CODEC(std::string, String, WriteString, ReadString)
MOTO_PLAIN_CODEC(vec2, Vec2, WriteVec2, ReadVec2)
MOTO_PLAIN_CODEC(vec3, Vec3, WriteVec3, ReadVec3)
MOTO_PLAIN_CODEC(vec4, Vec4, WriteVec4, ReadVec4)
MOTO_PLAIN_CODEC(quat, Quat, WriteQuat, ReadQuat)
MOTO_PLAIN_CODEC(Color, Color, WriteColor, ReadColor)
MOTO_PLAIN_CODEC(Ref<GameObject>, ObjectRef, WriteObjectRef, ReadObjectRef)
#undef MOTO_PLAIN_CODEC

std::string ObjectPath(const GameObject* g) {
    if (!g) return {};
    std::string path;
    // Climbs from the object to its root, putting each name in front: "/BuyButton", then
    // "/Garage/BuyButton", then "/UI Root/Garage/BuyButton".
    for (const Transform* t = g->transform(); t; t = t->parent())
        path = "/" + t->gameObject()->name + path;
    return path;
}

std::string AssetPathOf(const Asset* a) {
    return a ? a->resourcePath : std::string();
}

json EnumCodec::Write(const void* value) const {
    int64_t v = get_(value);
    // The first name with this number is written, so of two names sharing a number the later one
    // never appears. A number without a name is written as it is.
    for (auto& [name, number] : table_.values)
        if (number == v) return name;
    return v;
}

// Takes a value's name or its number, but only if the table lists it, so the setter's cast never
// sees an unlisted number. Anything else falls through to the error, which lists the accepted
// names.
void EnumCodec::Read(void* value, const json& v, const ReadContext& ctx) const {
    if (v.is_string()) {
        for (auto& [name, number] : table_.values)
            if (name == v.get<std::string>()) return set_(value, number);
    } else if (v.is_number_integer()) {
        for (auto& [name, number] : table_.values)
            if (number == v.get<int64_t>()) return set_(value, number);
    }
    std::string names;
    for (auto& [name, number] : table_.values)
        names += (names.empty() ? "" : ", ") + name;
    ctx.Fail("expected one of " + table_.typeName + " (" + names + "), got " + v.dump());
}

json ComponentRefCodec::Write(const void* value) const {
    Component* c = access_.get(value);
    if (!c) return nullptr;
    // The type is written even where the path would do, so reading it back does not depend on
    // which matching component comes first.
    return ObjectPath(c->gameObject()) + ":" + c->TypeName();
}

void ComponentRefCodec::Read(void* value, const json& v, const ReadContext& ctx) const {
    std::string text;
    if (!ReferenceText(v, "a component path", ctx, text)) {
        access_.set(value, nullptr);
        return;
    }
    Access access = access_;
    // A null reference was stored at once above; a real one waits until its target exists. As with
    // object references, value must still be a live address by then.
    ctx.Defer([value, text, access](const ReadContext& c) {
        access.set(value, ResolveComponentRef(c, text, access.isWanted, RegisteredTypeName(access.type)));
    });
}

json AssetCodec::Write(const void* value) const {
    const Asset* a = access_.get(value);
    return a ? json(AssetPathOf(a)) : json(nullptr);
}

void AssetCodec::Read(void* value, const json& v, const ReadContext& ctx) const {
    std::string path;
    if (!ReferenceText(v, "a resource path", ctx, path)) {
        access_.set(value, nullptr);
        return;
    }
    // The load asks for the field's own type because the setter uses an unchecked static cast to
    // it.
    std::shared_ptr<Asset> a = Resources::LoadAsset(path, access_.type);
    if (!a) {
        const char* n = RegisteredTypeName(access_.type);
        ctx.Fail("no " + std::string(n ? n : "asset") + " \"" + path + "\"");
    }
    access_.set(value, std::move(a));
}

json ArrayCodec::Write(const void* value) const {
    json out = json::array();
    void* list = const_cast<void*>(value); // `at` only hands out the address
    for (size_t i = 0, n = access_.size(value); i < n; ++i)
        out.push_back(access_.element.Write(access_.at(list, i)));
    return out;
}

// The old contents are replaced, not merged: reset leaves default elements, which are then filled
// in order. An error midway leaves the remaining ones at their defaults.
void ArrayCodec::Read(void* value, const json& v, const ReadContext& ctx) const {
    if (!v.is_array()) ctx.Fail("expected an array, got " + std::string(v.type_name()));
    // Sized once, so deferred references keep pointing at live elements.
    access_.reset(value, v.size());
    for (size_t i = 0; i < v.size(); ++i)
        access_.element.Read(access_.at(value, i), v[i], ctx.At(i));
}

json StructCodec::Write(const void* value) const {
    json out = json::object();
    // An unregistered type is written as an empty object, while Read reports it as an error.
    if (auto* info = info_()) info->ForEachField([&](const FieldInfo& f) { out[f.name] = f.get(value); });
    return out;
}

void StructCodec::Read(void* value, const json& v, const ReadContext& ctx) const {
    auto* info = info_();
    if (!info) ctx.Fail("type not registered");
    if (!v.is_object()) ctx.Fail("expected an object of " + info->name + " fields");
    // Only the keys present are set, and the other fields keep the values they had. A key that
    // names no field, or one without a setter, is refused so that misspellings in content do not
    // go unnoticed.
    for (auto& [key, item] : v.items()) {
        const FieldInfo* f = info->FindField(key);
        if (!f || !f->set) ctx.At(key).Fail("unknown field of " + info->name);
        f->set(value, item, ctx.At(key));
    }
}

} // namespace engine
