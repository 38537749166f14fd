// Reflection: every type content can create or the console can reach describes its fields, methods
// and statics once, in a static Describe(TypeInfo<T>&), and is registered by its module's function.
#pragma once

#include "engine/content/FieldCodec.h"
#include "engine/core/Messages.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

struct FieldInfo {
    std::string name;
    FieldKind kind;
    bool isStatic = false;
    bool readOnly = false;
    std::function<json(const void* self)> get;
    std::function<void(void* self, const json& value, const ReadContext& ctx)> set;
    // For dotted paths: the object a reference field points to (null when it is not a reference).
    std::function<Object*(const void* self)> target;
    // For dotted paths into a nested struct: its address and type.
    std::function<void*(void* self)> structAddress;
    std::function<const TypeInfoBase*()> structType;
    // Copies the value from another object of the same type (cloning objects).
    std::function<void(void* self, const void* from)> copy;
    // Re-points references through `map` (a clone's references into its own copied tree).
    std::function<void(void* self, const std::function<Object*(Object*)>& map)> remap;
};

enum class ArgKind { None, Bool, Int, Float, String, Object };

struct MethodInfo {
    std::string name;
    ArgKind arg = ArgKind::None; // the first parameter's kind (None: it takes none)
    bool isStatic = false;
    // Calls it with one argument or none; the answer is the method's result as JSON (null for void).
    // Throws std::invalid_argument when the argument does not fit, or when the method takes more.
    std::function<json(void* self, const Variant& arg)> call;
    // Every parameter's kind, in order; a method of two or more parameters is reached through callArgs.
    std::vector<ArgKind> args;
    // Calls it with exactly args.size() arguments (throws std::invalid_argument otherwise).
    std::function<json(void* self, const std::vector<Variant>& args)> callArgs;
};

class TypeInfoBase {
public:
    virtual ~TypeInfoBase() = default;
    std::string name;
    std::vector<const TypeInfoBase*> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    bool isComponent = false;
    bool isStruct = false;
    std::function<std::unique_ptr<Component>()> create; // components with a default constructor
    std::function<bool(const Object*)> isInstance;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    bool HasStatics() const;
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const; // bases first

protected:
    // Numbers of the field described last outside lo..hi (or equal to lo when `openBelow`) are
    // content errors.
    void LimitLastField(double lo, double hi, bool openBelow);
    // The string field described last names an operation of the registered type `typeName` taking
    // `arg` (an empty string names none); another name is a content error that names the object.
    void LimitLastFieldToMethodOf(std::string typeName, ArgKind arg,
                                  std::function<const GameObject*(const void* self)> objectOf);
};

namespace detail {
template <class A> constexpr ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else if constexpr (std::is_pointer_v<D>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0, "method parameters are bool, int, enum, float, string or object");
}
// Converts a call argument to the parameter type; numbers convert between int and float.
template <class A> std::decay_t<A> ArgFrom(const Variant& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) {
        if (auto* b = std::get_if<bool>(&v)) return *b;
        if (auto* i = std::get_if<int>(&v)) return *i != 0;
        throw std::invalid_argument("expected a bool argument");
    } else if constexpr (std::is_enum_v<D>) {
        // An enumeration by its value (RewardType 2); any 32-bit value, as the game's own casts allow.
        return static_cast<D>(ArgFrom<std::underlying_type_t<D>>(v));
    } else if constexpr (std::is_integral_v<D> || std::is_floating_point_v<D>) {
        if (auto* i = std::get_if<int>(&v)) return static_cast<D>(*i);
        if (auto* f = std::get_if<float>(&v)) {
            if constexpr (std::is_integral_v<D>)
                if (*f != std::floor(*f)) throw std::invalid_argument("expected a whole number argument");
            return static_cast<D>(*f);
        }
        if (auto* b = std::get_if<bool>(&v)) return static_cast<D>(*b ? 1 : 0);
        throw std::invalid_argument("expected a number argument");
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        if (auto* s = std::get_if<std::string>(&v)) return D(*s);
        if (auto* i = std::get_if<int>(&v)) return D(std::to_string(*i)); // "010"-like ids typed bare
        throw std::invalid_argument("expected a string argument");
    } else {
        using P = std::remove_pointer_t<D>;
        if (std::holds_alternative<std::monostate>(v)) return nullptr;
        if (auto* o = std::get_if<Object*>(&v)) {
            if (!*o) return nullptr;
            if (auto* p = dynamic_cast<P*>(*o)) return p;
            if constexpr (std::is_base_of_v<Component, P>)
                if (auto* g = dynamic_cast<GameObject*>(*o))
                    if (auto* c = g->GetComponent<P>()) return c;
            if constexpr (std::is_same_v<P, GameObject>)
                if (auto* c = dynamic_cast<Component*>(*o)) return c->gameObject();
        }
        throw std::invalid_argument("expected an object argument");
    }
}
// Reference fields (and arrays of them) that a clone must re-point into its own tree.
template <class M> struct RefTraits : std::false_type {};
template <class T> struct RefTraits<Ref<T>> : std::true_type {};
template <class M> struct RefTraits<std::vector<M>> : RefTraits<M> {};
template <class M> constexpr bool HasReferences = RefTraits<M>::value;
template <class T> void Remap(Ref<T>& r, const std::function<Object*(Object*)>& map) {
    if (T* old = r.get())
        if (Object* mapped = map(old)) r = dynamic_cast<T*>(mapped);
}
template <class M> void Remap(std::vector<M>& list, const std::function<Object*(Object*)>& map) {
    for (auto& item : list)
        Remap(item, map);
}

// The out-of-line glue between the typed descriptions below and the codecs: describing a type
// compiles no JSON.
using FieldAddress = std::function<void*(void* self)>; // a field's value in an object (or a static's)
void BindCodec(FieldInfo& f, const ValueCodec& codec, FieldAddress address);
// A value kept behind accessors: `view` hands the current value to a reader, `edit` hands a copy to a
// writer and stores it back.
using ValueView = std::function<void(const void* self, const std::function<void(const void*)>& reader)>;
using ValueEdit = std::function<void(void* self, const std::function<void(void*)>& writer)>;
void BindCodec(FieldInfo& f, const ValueCodec& codec, ValueView view, ValueEdit edit);

// Where a called method leaves its result (nothing: null).
class MethodResult {
public:
    explicit MethodResult(json& out) : out_(out) {}
    void Value(const ValueCodec& codec, const void* value);
    void Path(const GameObject* g);
    void Path(const Component* c);

private:
    json& out_;
};
using MethodInvoke = std::function<void(void* self, const Variant& arg, MethodResult& result)>;
MethodInfo MakeMethod(const char* name, ArgKind arg, bool isStatic, MethodInvoke invoke);
// A method of two or more parameters: the console passes them all, a binding cannot.
using MethodInvokeN = std::function<void(void* self, const std::vector<Variant>& args, MethodResult& result)>;
MethodInfo MakeMethodN(const char* name, std::vector<ArgKind> kinds, bool isStatic, MethodInvokeN invoke);

template <class R> void PutResult(MethodResult& out, const R& r) {
    if constexpr (std::is_pointer_v<R>) {
        using P = std::remove_pointer_t<R>;
        if (!r) return;
        if constexpr (std::is_base_of_v<GameObject, P> || std::is_base_of_v<Component, P>) out.Path(r);
    } else {
        out.Value(CodecFor<R>::Get(), &r);
    }
}
// Calls fn(args...) and leaves its result, if any, in `out`.
template <class F, class... A> void CallInto(MethodResult& out, F&& fn, A&&... args) {
    using R = std::invoke_result_t<F, A...>;
    if constexpr (std::is_void_v<R>)
        std::invoke(std::forward<F>(fn), std::forward<A>(args)...);
    else
        PutResult(out, std::invoke(std::forward<F>(fn), std::forward<A>(args)...));
}
} // namespace detail

template <class T> class TypeInfo : public TypeInfoBase {
public:
    static TypeInfo*& Instance() {
        static TypeInfo* instance = nullptr;
        return instance;
    }

    // A field kept as a member (of T or of one of its bases).
    template <class M, class C, class = std::enable_if_t<std::is_base_of_v<C, T>>>
    TypeInfo& Field(const char* n, M C::*baseMember) {
        M T::*member = baseMember;
        FieldInfo f;
        f.name = n;
        detail::BindCodec(f, CodecFor<M>::Get(),
                          [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); });
        AddNavigation<M>(
            f, [member](const void* self) -> const M* { return &(static_cast<const T*>(self)->*member); });
        f.copy = [member](void* self, const void* from) {
            static_cast<T*>(self)->*member = static_cast<const T*>(from)->*member;
        };
        if constexpr (detail::HasReferences<M>)
            f.remap = [member](void* self, const std::function<Object*(Object*)>& map) {
                detail::Remap(static_cast<T*>(self)->*member, map);
            };
        fields.push_back(std::move(f));
        return *this;
    }

    // A value read and written through accessors (activeSelf, localPosition as Euler, enabled...).
    template <class G, class S> TypeInfo& Property(const char* n, G getter, S setter) {
        using M = std::decay_t<decltype((std::declval<const T&>().*getter)())>;
        FieldInfo f;
        f.name = n;
        detail::ValueView view = [getter](const void* self, const std::function<void(const void*)>& reader) {
            const M& value = (static_cast<const T*>(self)->*getter)();
            reader(&value);
        };
        detail::ValueEdit edit;
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            static_assert(
                !requires(const M& m) { m.life(); }, "reference properties are not supported");
            edit = [getter, setter](void* self, const std::function<void(void*)>& writer) {
                T* t = static_cast<T*>(self);
                M value = (t->*getter)();
                writer(&value);
                (t->*setter)(value);
            };
        }
        detail::BindCodec(f, CodecFor<M>::Get(), std::move(view), std::move(edit));
        if constexpr (!std::is_same_v<S, std::nullptr_t>) {
            f.copy = [getter, setter](void* self, const void* from) {
                (static_cast<T*>(self)->*setter)((static_cast<const T*>(from)->*getter)());
            };
        } else {
            f.readOnly = true;
        }
        fields.push_back(std::move(f));
        return *this;
    }
    template <class G> TypeInfo& ReadOnly(const char* n, G getter) { return Property(n, getter, nullptr); }

    // A static field of the type (TheManager.currentCarID, MainGarageManager.Instance).
    template <class M> TypeInfo& Static(const char* n, M* variable) {
        FieldInfo f;
        f.name = n;
        f.isStatic = true;
        detail::BindCodec(f, CodecFor<M>::Get(), [variable](void*) -> void* { return variable; });
        AddNavigation<M>(f, [variable](const void*) -> const M* { return variable; });
        fields.push_back(std::move(f));
        return *this;
    }

    // Member methods with no argument or one; the result (if any) is answered as JSON.
    template <class R> TypeInfo& Method(const char* n, R (T::*fn)()) { return AddMethod0(n, fn); }
    template <class R> TypeInfo& Method(const char* n, R (T::*fn)() const) { return AddMethod0(n, fn); }
    template <class R, class A> TypeInfo& Method(const char* n, R (T::*fn)(A)) {
        return AddMethod1<R, A>(n, fn);
    }
    template <class R, class A> TypeInfo& Method(const char* n, R (T::*fn)(A) const) {
        return AddMethod1<R, A>(n, fn);
    }
    // Static operations (TheManager.partPrice).
    // Member methods of two or more parameters (MenuController.ShowAdEventCompleted result kind).
    template <class R, class A, class B, class... C> TypeInfo& Method(const char* n, R (T::*fn)(A, B, C...)) {
        return AddMethodN<A, B, C...>(n, fn);
    }
    template <class R, class A, class B, class... C>
    TypeInfo& Method(const char* n, R (T::*fn)(A, B, C...) const) {
        return AddMethodN<A, B, C...>(n, fn);
    }
    template <class R> TypeInfo& Method(const char* n, R (*fn)()) {
        methods.push_back(detail::MakeMethod(
            n, ArgKind::None, true,
            [fn](void*, const Variant&, detail::MethodResult& out) { detail::CallInto(out, fn); }));
        return *this;
    }
    template <class R, class A> TypeInfo& Method(const char* n, R (*fn)(A)) {
        methods.push_back(detail::MakeMethod(n, detail::ArgKindOf<A>(), true,
                                             [fn](void*, const Variant& v, detail::MethodResult& out) {
                                                 detail::CallInto(out, fn, detail::ArgFrom<A>(v));
                                             }));
        return *this;
    }

    // Fields and methods of a registered base type are found through this type too.
    // Limits of the field just described, on its number or on each number of a vector or array: a
    // value outside them is a content error naming the file and field. Numbers that become counts,
    // sizes or divisors have them.
    TypeInfo& AtLeast(double lo) {
        LimitLastField(lo, HUGE_VAL, false);
        return *this;
    }
    TypeInfo& Above(double lo) {
        LimitLastField(lo, HUGE_VAL, true);
        return *this;
    }
    TypeInfo& Between(double lo, double hi) {
        LimitLastField(lo, hi, false);
        return *this;
    }
    // The string field just described names an operation of `typeName` that scene objects invoke by
    // name: it is checked when the content loads (and when the console sets it), so a misspelt name
    // stops the load with the path of the object that carries it instead of failing silently in play.
    TypeInfo& NamesMethodOf(const char* typeName, ArgKind arg = ArgKind::None) {
        LimitLastFieldToMethodOf(typeName, arg, [](const void* self) -> const GameObject* {
            if constexpr (std::is_base_of_v<Component, T>)
                return static_cast<const T*>(self)->gameObject();
            else
                return nullptr;
        });
        return *this;
    }

    template <class B> TypeInfo& Base() {
        static_assert(std::is_base_of_v<B, T>);
        if (TypeInfo<B>::Instance()) bases.push_back(TypeInfo<B>::Instance());
        return *this;
    }

private:
    template <class M, class Addr> void AddNavigation(FieldInfo& f, Addr addr) {
        if constexpr (requires(const M& m) {
                          m.life();
                          m.get();
                      }) {
            f.target = [addr](const void* self) -> Object* { return addr(self)->get(); };
        } else if constexpr (requires(const M& m) {
                                 m.use_count();
                                 m.get();
                             }) {
            if constexpr (std::is_base_of_v<Object, typename M::element_type>)
                f.target = [addr](const void* self) -> Object* { return addr(self)->get(); };
        } else if constexpr (detail::Described<M>) {
            f.structType = [] { return static_cast<const TypeInfoBase*>(TypeInfo<M>::Instance()); };
            f.structAddress = [addr](void* self) -> void* { return const_cast<M*>(addr(self)); };
        }
    }
    template <class F> TypeInfo& AddMethod0(const char* n, F fn) {
        methods.push_back(detail::MakeMethod(n, ArgKind::None, false,
                                             [fn](void* self, const Variant&, detail::MethodResult& out) {
                                                 detail::CallInto(out, fn, static_cast<T*>(self));
                                             }));
        return *this;
    }
    template <class R, class A, class F> TypeInfo& AddMethod1(const char* n, F fn) {
        methods.push_back(detail::MakeMethod(
            n, detail::ArgKindOf<A>(), false, [fn](void* self, const Variant& v, detail::MethodResult& out) {
                detail::CallInto(out, fn, static_cast<T*>(self), detail::ArgFrom<A>(v));
            }));
        return *this;
    }
    template <class... A, class F> TypeInfo& AddMethodN(const char* n, F fn) {
        methods.push_back(detail::MakeMethodN(
            n, {detail::ArgKindOf<A>()...}, false,
            [fn](void* self, const std::vector<Variant>& args, detail::MethodResult& out) {
                CallWithArgs<A...>(out, fn, static_cast<T*>(self), args, std::index_sequence_for<A...>{});
            }));
        return *this;
    }
    template <class... A, class F, size_t... I>
    static void CallWithArgs(detail::MethodResult& out, F fn, T* self, const std::vector<Variant>& args,
                             std::index_sequence<I...>) {
        // Converted in order, before the call, so a bad argument calls nothing.
        std::tuple<std::decay_t<A>...> converted{detail::ArgFrom<A>(args[I])...};
        detail::CallInto(out, fn, self, std::get<I>(std::move(converted))...);
    }
};

class TypeRegistry {
public:
    static TypeRegistry& Global();

    // Registers T under `name` and runs T::Describe when it has one. Components get a factory.
    template <class T> TypeInfo<T>& Register(const char* typeName) {
        auto& slot = TypeInfo<T>::Instance();
        if (!slot) {
            owned_.push_back(std::make_unique<TypeInfo<T>>());
            slot = static_cast<TypeInfo<T>*>(owned_.back().get());
            slot->name = typeName;
            slot->isComponent = std::is_base_of_v<Component, T>;
            slot->isStruct = !std::is_base_of_v<Object, T>;
            if constexpr (std::is_base_of_v<Object, T>) {
                slot->isInstance = [](const Object* o) { return dynamic_cast<const T*>(o) != nullptr; };
                SetTypeName(typeid(T), slot->name.c_str());
                CheckObjectFirst(slot->name, ObjectOffset<T>());
            }
            // Behaviours find `enabled` (and anything else Behaviour registers) through their base.
            if constexpr (std::is_base_of_v<Behaviour, T> && !std::is_same_v<Behaviour, T>)
                if (auto* b = TypeInfo<Behaviour>::Instance()) slot->bases.push_back(b);
            if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> &&
                          !std::is_abstract_v<T>)
                slot->create = [] { return std::unique_ptr<Component>(new T()); };
            byName_[slot->name] = slot;
            byType_[std::type_index(typeid(T))] = slot;
            if constexpr (requires(TypeInfo<T> & t) { T::Describe(t); }) T::Describe(*slot);
        }
        return *slot;
    }

    template <class E> void Enum(const char* typeName, const std::vector<std::pair<std::string, E>>& values) {
        EnumTable& table = EnumNames<E>::table;
        table.typeName = typeName;
        table.values.clear();
        for (auto& [name, value] : values)
            table.values.emplace_back(name, static_cast<int64_t>(value));
    }

    const TypeInfoBase* Find(std::string_view typeName) const;
    // The most derived registered type of an object.
    const TypeInfoBase* TypeOf(const Object& object) const;
    std::vector<const TypeInfoBase*> All() const;

private:
    // Reflection hands objects around as void* to their own type, so a registered type must keep its
    // Object part first (derive from the engine type first when there are several bases).
    template <class T> static std::ptrdiff_t ObjectOffset() {
        alignas(T) static unsigned char probe[sizeof(T)];
        T* t = reinterpret_cast<T*>(probe);
        return reinterpret_cast<unsigned char*>(static_cast<Object*>(t)) - probe;
    }
    static void CheckObjectFirst(const std::string& name, std::ptrdiff_t offset);
    std::vector<std::unique_ptr<TypeInfoBase>> owned_;
    std::unordered_map<std::string, TypeInfoBase*> byName_;
    std::unordered_map<std::type_index, TypeInfoBase*> byType_;
};

// Installs the registry as the core's method dispatcher (SendMessage, Invoke, bindings).
void InstallRegistryDispatcher();
// Calls a method by name on an object of a registered type (or a static method when self is null).
json CallRegisteredMethod(const TypeInfoBase& type, void* self, const MethodInfo& method, const Variant& arg);
// The same with every argument of a method of any number of parameters.
json CallRegisteredMethod(const TypeInfoBase& type, void* self, const MethodInfo& method,
                          const std::vector<Variant>& args);
// Converts a console or binding argument from JSON.
Variant VariantFromJson(const json& v);

// The engine's own types (Transform, GameObject fields for the console).
void RegisterCoreTypes(TypeRegistry& registry);

} // namespace engine
