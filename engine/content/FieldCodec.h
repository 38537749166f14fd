// How each kind of field is read from and written to JSON: bool, int, float, string, enums by value
// name, vectors, rotations as Euler degrees, colours, object and component references by path,
// asset references by resource path, nested described structs, and arrays of all of these.
#pragma once

#include "engine/content/ReadContext.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

using json = nlohmann::json;

class Asset;
class TypeInfoBase;

enum class FieldKind {
    Bool,
    Int,
    Float,
    String,
    Enum,
    Vec2,
    Vec3,
    Vec4,
    Quat,
    Color,
    ObjectRef,
    ComponentRef,
    Asset,
    Struct,
    Array
};

// The scene path of an object ("/UI Root/Garage/BuyButton"), used when references are written out.
std::string ObjectPath(const GameObject* g);
// Resolves a component reference "path" or "path:Type" against a context (throws ContentError).
Component* ResolveComponentRef(const ReadContext& ctx, const std::string& text, const std::type_info& wanted,
                               bool (*isWanted)(Component*), const char* wantedName);
// Loads an asset by resource path for a field (throws ContentError when it does not exist).
std::shared_ptr<Asset> LoadAssetForField(const ReadContext& ctx, const std::string& path,
                                         const std::type_info& type);
std::string AssetPathOf(const Asset* a);

// Names of enum values, filled by TypeRegistry::Enum.
template <class E> struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> values;
    static inline std::string typeName;
};

template <class T, class = void> struct FieldCodec; // unsupported field types fail to compile here

namespace detail {
inline double ReadNumber(const json& v, const ReadContext& ctx) {
    if (!v.is_number()) ctx.Fail("expected a number, got " + std::string(v.type_name()));
    return v.get<double>();
}
template <int N> void ReadFloats(const json& v, const ReadContext& ctx, float* out) {
    if (!v.is_array() || v.size() != N) ctx.Fail("expected an array of " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i)
        out[i] = static_cast<float>(ReadNumber(v[i], ctx.At(i)));
}
template <class T>
concept Described = requires {
    T::Describe;
}
&&!std::is_base_of_v<Object, T>;
} // namespace detail

template <> struct FieldCodec<bool> {
    static constexpr FieldKind kind = FieldKind::Bool;
    static json Write(const bool& v) { return v; }
    static void Read(bool& out, const json& v, const ReadContext& ctx) {
        if (v.is_boolean())
            out = v.get<bool>();
        else if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1))
            out = v.get<int64_t>() == 1;
        else
            ctx.Fail("expected true or false, got " + v.dump());
    }
};

template <> struct FieldCodec<int32_t> {
    static constexpr FieldKind kind = FieldKind::Int;
    static json Write(const int32_t& v) { return v; }
    static void Read(int32_t& out, const json& v, const ReadContext& ctx) {
        double d = detail::ReadNumber(v, ctx);
        if (d != std::floor(d) || d < INT32_MIN || d > INT32_MAX)
            ctx.Fail("expected a whole number, got " + v.dump());
        out = static_cast<int32_t>(d);
    }
};

template <> struct FieldCodec<float> {
    static constexpr FieldKind kind = FieldKind::Float;
    static json Write(const float& v) { return std::isfinite(v) ? json(v) : json(nullptr); }
    static void Read(float& out, const json& v, const ReadContext& ctx) {
        out = static_cast<float>(detail::ReadNumber(v, ctx));
    }
};

template <> struct FieldCodec<double> {
    static constexpr FieldKind kind = FieldKind::Float;
    static json Write(const double& v) { return std::isfinite(v) ? json(v) : json(nullptr); }
    static void Read(double& out, const json& v, const ReadContext& ctx) { out = detail::ReadNumber(v, ctx); }
};

template <> struct FieldCodec<std::string> {
    static constexpr FieldKind kind = FieldKind::String;
    static json Write(const std::string& v) { return v; }
    static void Read(std::string& out, const json& v, const ReadContext& ctx) {
        if (!v.is_string()) ctx.Fail("expected a string, got " + v.dump());
        out = v.get<std::string>();
    }
};

template <class E> struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind kind = FieldKind::Enum;
    static json Write(const E& v) {
        for (auto& [name, value] : EnumNames<E>::values)
            if (value == v) return name;
        return static_cast<int64_t>(v);
    }
    static void Read(E& out, const json& v, const ReadContext& ctx) {
        if (v.is_string()) {
            for (auto& [name, value] : EnumNames<E>::values)
                if (name == v.get<std::string>()) {
                    out = value;
                    return;
                }
        } else if (v.is_number_integer()) {
            for (auto& [name, value] : EnumNames<E>::values)
                if (static_cast<int64_t>(value) == v.get<int64_t>()) {
                    out = value;
                    return;
                }
        }
        std::string names;
        for (auto& [name, value] : EnumNames<E>::values)
            names += (names.empty() ? "" : ", ") + name;
        ctx.Fail("expected one of " + EnumNames<E>::typeName + " (" + names + "), got " + v.dump());
    }
};

template <> struct FieldCodec<vec2> {
    static constexpr FieldKind kind = FieldKind::Vec2;
    static json Write(const vec2& v) { return json::array({v.x, v.y}); }
    static void Read(vec2& out, const json& v, const ReadContext& ctx) {
        detail::ReadFloats<2>(v, ctx, &out.x);
    }
};
template <> struct FieldCodec<vec3> {
    static constexpr FieldKind kind = FieldKind::Vec3;
    static json Write(const vec3& v) { return json::array({v.x, v.y, v.z}); }
    static void Read(vec3& out, const json& v, const ReadContext& ctx) {
        detail::ReadFloats<3>(v, ctx, &out.x);
    }
};
template <> struct FieldCodec<vec4> {
    static constexpr FieldKind kind = FieldKind::Vec4;
    static json Write(const vec4& v) { return json::array({v.x, v.y, v.z, v.w}); }
    static void Read(vec4& out, const json& v, const ReadContext& ctx) {
        detail::ReadFloats<4>(v, ctx, &out.x);
    }
};
template <> struct FieldCodec<quat> {
    static constexpr FieldKind kind = FieldKind::Quat;
    static json Write(const quat& q) { return FieldCodec<vec3>::Write(EulerAngles(q)); }
    static void Read(quat& out, const json& v, const ReadContext& ctx) {
        vec3 e;
        detail::ReadFloats<3>(v, ctx, &e.x);
        out = Euler(e);
    }
};
template <> struct FieldCodec<Color> {
    static constexpr FieldKind kind = FieldKind::Color;
    static json Write(const Color& c) { return json::array({c.r, c.g, c.b, c.a}); }
    static void Read(Color& out, const json& v, const ReadContext& ctx) {
        // [r, g, b] is opaque; [r, g, b, a] as written.
        if (v.is_array() && v.size() == 3) {
            float f[3];
            detail::ReadFloats<3>(v, ctx, f);
            out = Color(f[0], f[1], f[2], 1);
            return;
        }
        detail::ReadFloats<4>(v, ctx, &out.r);
    }
};

// A reference to a game object by path.
template <> struct FieldCodec<Ref<GameObject>> {
    static constexpr FieldKind kind = FieldKind::ObjectRef;
    static json Write(const Ref<GameObject>& r) { return r ? json(ObjectPath(r.get())) : json(nullptr); }
    static void Read(Ref<GameObject>& out, const json& v, const ReadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) ctx.Fail("expected an object path, got " + v.dump());
        std::string path = v.get<std::string>();
        ctx.Defer([&out, path](const ReadContext& c) {
            GameObject* g = c.FindObject(path);
            if (!g) c.Fail("no object \"" + path + "\"");
            out = g;
        });
    }
};

// A reference to a component: "path" (the first component of the field's type there) or "path:Type".
template <class T> struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr FieldKind kind = FieldKind::ComponentRef;
    static json Write(const Ref<T>& r) {
        if (!r) return nullptr;
        return ObjectPath(r->gameObject()) + ":" + r->TypeName();
    }
    static void Read(Ref<T>& out, const json& v, const ReadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a component path, got " + v.dump());
        std::string text = v.get<std::string>();
        ctx.Defer([&out, text](const ReadContext& c) {
            Component* comp =
                ResolveComponentRef(c, text, typeid(T), &IsWanted, RegisteredTypeName(typeid(T)));
            out = static_cast<T*>(comp);
        });
    }
    static bool IsWanted(Component* c) { return dynamic_cast<T*>(c) != nullptr; }
};

// An asset by resource path ("CarMaterials/Body").
template <class T> struct FieldCodec<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static constexpr FieldKind kind = FieldKind::Asset;
    static json Write(const std::shared_ptr<T>& a) { return a ? json(AssetPathOf(a.get())) : json(nullptr); }
    static void Read(std::shared_ptr<T>& out, const json& v, const ReadContext& ctx) {
        if (v.is_null()) {
            out = nullptr;
            return;
        }
        if (!v.is_string()) ctx.Fail("expected a resource path, got " + v.dump());
        out = std::static_pointer_cast<T>(LoadAssetForField(ctx, v.get<std::string>(), typeid(T)));
    }
};

template <class T> struct FieldCodec<std::vector<T>> {
    static constexpr FieldKind kind = FieldKind::Array;
    static json Write(const std::vector<T>& list) {
        json out = json::array();
        for (const T& item : list)
            out.push_back(FieldCodec<T>::Write(item));
        return out;
    }
    static void Read(std::vector<T>& out, const json& v, const ReadContext& ctx) {
        if (!v.is_array()) ctx.Fail("expected an array, got " + std::string(v.type_name()));
        // Sized once, so deferred references keep pointing at live elements.
        out.clear();
        out.resize(v.size());
        for (size_t i = 0; i < v.size(); ++i)
            FieldCodec<T>::Read(out[i], v[i], ctx.At(i));
    }
};

} // namespace engine
