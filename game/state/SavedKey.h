// A saved key with its value type. Keys are only formed by the catalogue (SavedKeys.h), so code never
// spells a key name itself and reading a key with the wrong type does not compile.
#pragma once

#include "engine/core/Color.h"
#include "engine/prefs/Prefs.h"
#include "game/state/SavedValues.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace game {

// How each value type sits in the store; an absent key reads as the type's default:
// 0, 0, the empty string, the colour (0, 0, 0, 0), an empty array.
template <class T> struct SavedType;
template <> struct SavedType<int32_t> {
    static int32_t Get(std::string_view k) { return engine::Prefs::GetInt(k, 0); }
    static void Set(std::string_view k, int32_t v) { engine::Prefs::SetInt(k, v); }
};
template <> struct SavedType<float> {
    static float Get(std::string_view k) { return engine::Prefs::GetFloat(k, 0.0f); }
    static void Set(std::string_view k, float v) { engine::Prefs::SetFloat(k, v); }
};
template <> struct SavedType<std::string> {
    static std::string Get(std::string_view k) { return engine::Prefs::GetString(k, ""); }
    static void Set(std::string_view k, std::string_view v) { engine::Prefs::SetString(k, v); }
};
template <> struct SavedType<engine::Color> {
    static engine::Color Get(std::string_view k) { return SavedValues::GetColor(k); }
    static void Set(std::string_view k, engine::Color v) { SavedValues::SetColor(k, v); }
};
template <> struct SavedType<StringArray> {
    static StringArray Get(std::string_view k) { return SavedValues::GetStringArray(k); }
    static void Set(std::string_view k, const StringArray& v) { SavedValues::SetStringArray(k, v); }
};

// What a key of type T accepts: a number where a float is kept, a whole number where an int is, text for
// a string; never a float into an int key or a number into a string key.
template <class V, class T>
concept SavedAs = (std::is_same_v<T, int32_t> && std::is_integral_v<V> && !std::is_same_v<V, bool>) ||
                  (std::is_same_v<T, float> && std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) ||
                  (std::is_same_v<T, std::string> && std::is_convertible_v<const V&, std::string_view>) ||
                  std::is_same_v<V, T>;

template <class T> class SavedKey;
namespace detail {
struct KeyMaker; // the catalogue's only way to make a key
}

template <class T> class SavedKey {
public:
    const std::string& Name() const { return name_; }
    T Get() const { return SavedType<T>::Get(name_); }
    template <SavedAs<T> V> void Set(const V& value) const {
        if constexpr (std::is_arithmetic_v<V>)
            SavedType<T>::Set(name_, static_cast<T>(value));
        else
            SavedType<T>::Set(name_, value);
    }
    bool Exists() const { return engine::Prefs::HasKey(name_); }

private:
    friend struct detail::KeyMaker;
    explicit SavedKey(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

namespace detail {
struct KeyMaker {
    template <class T> static SavedKey<T> Make(std::string name) { return SavedKey<T>(std::move(name)); }
};

template <class T> SavedKey<T> MakeKey(std::string name) {
    return KeyMaker::Make<T>(std::move(name));
}
template <class T> SavedKey<T> MakeKey(std::string_view a, std::string_view b) {
    std::string n;
    n.reserve(a.size() + b.size());
    n.append(a).append(b);
    return KeyMaker::Make<T>(std::move(n));
}
} // namespace detail

// The forms a key name takes; each catalogue entry is one of these, so a key can only be formed the
// way it is stored.

// A plain name: "GameStatus".
template <class T> struct PlainKey {
    const char* name;
    SavedKey<T> Key() const { return detail::MakeKey<T>(name); }
    T Get() const { return Key().Get(); }
    template <SavedAs<T> V> void Set(const V& v) const { Key().Set(v); }
    bool Exists() const { return Key().Exists(); }
};

// The player prefix (TheManager::currentPlayerName) + the name. Some callers use the bare name, which
// is the same key while the prefix is empty, as it always is in this game: Bare() forms that one.
std::string_view CurrentPlayerPrefix();
template <class T> struct PlayerKey {
    const char* name;
    SavedKey<T> Key() const { return detail::MakeKey<T>(CurrentPlayerPrefix(), name); }
    PlainKey<T> Bare() const { return {name}; }
    T Get() const { return Key().Get(); }
    template <SavedAs<T> V> void Set(const V& v) const { Key().Set(v); }
};

// A vehicle identifier + the name: CarKey("010") of "CurrentRimID" is 010CurrentRimID.
template <class T> struct CarKey {
    const char* name;
    SavedKey<T> operator()(std::string_view carID) const { return detail::MakeKey<T>(carID, name); }
};

// Any prefix + the name: the career layout keys under a player name and a vehicle number.
template <class T> struct PrefixedKey {
    const char* name;
    SavedKey<T> operator()(std::string_view prefix) const { return detail::MakeKey<T>(prefix, name); }
};

} // namespace game
