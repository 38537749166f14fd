// How each kind of field is read from and written to JSON: bool, int, float, string, enums by value
// name, vectors, rotations as Euler degrees, colours, object and component references by path,
// asset references by resource path, nested described structs, and arrays of all of these.
// The codecs are type-erased and defined in FieldCodec.cpp, so the many files that describe their
// types see only json_fwd.hpp; FieldJson.h gives typed reads and writes to code that holds JSON.
#pragma once

#include "engine/content/ReadContext.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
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
std::string AssetPathOf(const Asset* a);

// Reads and writes values of one field type, reached through an untyped address.
class ValueCodec {
public:
    explicit ValueCodec(FieldKind k) : kind(k) {}
    ValueCodec(const ValueCodec&) = delete;
    ValueCodec& operator=(const ValueCodec&) = delete;
    const FieldKind kind;
    virtual json Write(const void* value) const = 0;
    virtual void Read(void* value, const json& v, const ReadContext& ctx) const = 0;

protected:
    ~ValueCodec() = default;
};

// The codec of a field type: CodecFor<T>::Get(). Unsupported field types fail to compile here.
template <class T, class = void> struct CodecFor;

#define MOTO_PLAIN_CODEC(T)                                                                                  \
    template <> struct CodecFor<T> { static const ValueCodec& Get(); }
MOTO_PLAIN_CODEC(bool);
MOTO_PLAIN_CODEC(int32_t);
MOTO_PLAIN_CODEC(float);
MOTO_PLAIN_CODEC(double);
MOTO_PLAIN_CODEC(std::string);
MOTO_PLAIN_CODEC(vec2);
MOTO_PLAIN_CODEC(vec3);
MOTO_PLAIN_CODEC(vec4);
MOTO_PLAIN_CODEC(quat);
MOTO_PLAIN_CODEC(Color);
MOTO_PLAIN_CODEC(Ref<GameObject>); // a game object by path
#undef MOTO_PLAIN_CODEC

// Names of an enum's values, filled by TypeRegistry::Enum.
struct EnumTable {
    std::string typeName;
    std::vector<std::pair<std::string, int64_t>> values;
};
template <class E> struct EnumNames { static inline EnumTable table; };

class EnumCodec final : public ValueCodec {
public:
    EnumCodec(const EnumTable& table, int64_t (*get)(const void*), void (*set)(void*, int64_t))
        : ValueCodec(FieldKind::Enum), table_(table), get_(get), set_(set) {}
    json Write(const void* value) const override;
    void Read(void* value, const json& v, const ReadContext& ctx) const override;

private:
    const EnumTable& table_;
    int64_t (*get_)(const void*);
    void (*set_)(void*, int64_t);
};
template <class E> struct CodecFor<E, std::enable_if_t<std::is_enum_v<E>>> {
    static const ValueCodec& Get() {
        static const EnumCodec codec(
            EnumNames<E>::table,
            [](const void* p) { return static_cast<int64_t>(*static_cast<const E*>(p)); },
            [](void* p, int64_t v) { *static_cast<E*>(p) = static_cast<E>(v); }); // v is one of the table's
        return codec;
    }
};

// A reference to a component: "path" (the first component of the field's type there) or "path:Type".
class ComponentRefCodec final : public ValueCodec {
public:
    struct Access {
        const std::type_info& type;
        bool (*isWanted)(Component*);
        Component* (*get)(const void* ref);
        void (*set)(void* ref, Component* c); // c is null or passed isWanted
    };
    explicit ComponentRefCodec(Access access) : ValueCodec(FieldKind::ComponentRef), access_(access) {}
    json Write(const void* value) const override;
    void Read(void* value, const json& v, const ReadContext& ctx) const override;

private:
    Access access_;
};
template <class T> struct CodecFor<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static const ValueCodec& Get() {
        static const ComponentRefCodec codec({
            typeid(T),
            [](Component* c) { return dynamic_cast<T*>(c) != nullptr; },
            [](const void* r) -> Component* { return static_cast<const Ref<T>*>(r)->get(); },
            [](void* r, Component* c) { *static_cast<Ref<T>*>(r) = static_cast<T*>(c); },
        });
        return codec;
    }
};

// An asset by resource path ("CarMaterials/Body").
class AssetCodec final : public ValueCodec {
public:
    struct Access {
        const std::type_info& type;
        const Asset* (*get)(const void* ptr);
        void (*set)(void* ptr, std::shared_ptr<Asset> a); // a is null or of `type`
    };
    explicit AssetCodec(Access access) : ValueCodec(FieldKind::Asset), access_(access) {}
    json Write(const void* value) const override;
    void Read(void* value, const json& v, const ReadContext& ctx) const override;

private:
    Access access_;
};
template <class T> struct CodecFor<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static const ValueCodec& Get() {
        static const AssetCodec codec({
            typeid(T),
            [](const void* p) -> const Asset* { return static_cast<const std::shared_ptr<T>*>(p)->get(); },
            [](void* p, std::shared_ptr<Asset> a) {
                *static_cast<std::shared_ptr<T>*>(p) = std::static_pointer_cast<T>(std::move(a));
            },
        });
        return codec;
    }
};

class ArrayCodec final : public ValueCodec {
public:
    struct Access {
        const ValueCodec& element;
        size_t (*size)(const void* list);
        void (*reset)(void* list, size_t n); // cleared, then n default elements
        void* (*at)(void* list, size_t i);
    };
    explicit ArrayCodec(Access access) : ValueCodec(FieldKind::Array), access_(access) {}
    json Write(const void* value) const override;
    void Read(void* value, const json& v, const ReadContext& ctx) const override;

private:
    Access access_;
};
template <class T> struct CodecFor<std::vector<T>> {
    static_assert(!std::is_same_v<T, bool>, "arrays of bool are not supported (elements have no address)");
    static const ValueCodec& Get() {
        using List = std::vector<T>;
        static const ArrayCodec codec({
            CodecFor<T>::Get(),
            [](const void* l) { return static_cast<const List*>(l)->size(); },
            [](void* l, size_t n) {
                static_cast<List*>(l)->clear();
                static_cast<List*>(l)->resize(n);
            },
            [](void* l, size_t i) -> void* { return &(*static_cast<List*>(l))[i]; },
        });
        return codec;
    }
};

namespace detail {
template <class T>
concept Described = requires {
    T::Describe;
}
&&!std::is_base_of_v<Object, T>;
} // namespace detail

// A described plain struct as a nested JSON object of its fields.
class StructCodec final : public ValueCodec {
public:
    explicit StructCodec(const TypeInfoBase* (*info)()) : ValueCodec(FieldKind::Struct), info_(info) {}
    json Write(const void* value) const override;
    void Read(void* value, const json& v, const ReadContext& ctx) const override;

private:
    const TypeInfoBase* (*info_)(); // null until the type is registered
};
template <class T> class TypeInfo;
template <class T> struct CodecFor<T, std::enable_if_t<detail::Described<T>>> {
    static const ValueCodec& Get() {
        static const StructCodec codec([]() -> const TypeInfoBase* {
            return TypeInfo<T>::Instance(); // complete where T describes itself
        });
        return codec;
    }
};

} // namespace engine
