// prefs: typed reads and writes of the save store, has and dump. Colours are strings in a form the game
// module defines, so they go through its codec hooks.
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/prefs/Prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr const char* kUsage =
    "prefs get int|float|string|color KEY | prefs set int|float|string|color KEY VALUE | "
    "prefs has KEY | prefs dump";

nlohmann::json ValueJson(const PrefValue& v) {
    if (auto* i = std::get_if<int32_t>(&v)) return *i;
    if (auto* f = std::get_if<float>(&v)) return *f;
    return std::get<std::string>(v);
}

void CheckColor(const nlohmann::json& v) {
    bool ok = v.is_array() && (v.size() == 3 || v.size() == 4);
    if (ok)
        for (auto& c : v)
            ok = ok && c.is_number();
    if (!ok) throw ConsoleError("expected a colour [r, g, b, a], got " + v.dump());
}

} // namespace

Console::Reply Console::PrefsCommand(const Args& a) {
    if (a.empty()) throw ConsoleError(std::string("usage: ") + kUsage);
    const std::string op = a[0].AsString("get, set, has or dump");
    if (op == "dump") {
        ExpectArgs(a, 1, 1, kUsage);
        nlohmann::json all = nlohmann::json::object();
        for (const auto& [key, value] : Prefs::All())
            all[key] = ValueJson(value);
        return {{"value", Reply(all)}};
    }
    if (op == "has") {
        ExpectArgs(a, 2, 2, kUsage);
        return {{"value", Prefs::HasKey(a[1].AsString("a key"))}};
    }
    if (op != "get" && op != "set") throw ConsoleError(std::string("usage: ") + kUsage);
    const bool get = op == "get";
    ExpectArgs(a, get ? 3 : 4, get ? 3 : 4, kUsage);
    const std::string kind = a[1].AsString("int, float, string or color");
    const std::string key = a[2].AsString("a key");

    if (kind == "color") {
        // Colours are kept as strings in a form the game module defines; until it installs its codec
        // there is no way to read or write one.
        if (!HasHook("colorDecode") || !HasHook("colorEncode"))
            throw ConsoleError("color values need the game module");
        if (get) {
            nlohmann::json text = nlohmann::json::array({Prefs::GetString(key)});
            nlohmann::json color = RunHook("colorDecode", {"prefs", nullptr, text}, "the game module");
            CheckColor(color);
            return {{"value", Reply(color)}};
        }
        nlohmann::json color = a[3].value;
        CheckColor(color);
        if (color.size() == 3) color.push_back(1.0); // [r, g, b] is opaque
        nlohmann::json text =
            RunHook("colorEncode", {"prefs", nullptr, nlohmann::json::array({color})}, "the game module");
        if (!text.is_string())
            throw ConsoleError("the colour codec answered " + text.dump() + ", not a string");
        Prefs::SetString(key, text.get<std::string>());
        return {};
    }
    if (kind == "int") {
        if (get) return {{"value", Prefs::GetInt(key)}};
        const nlohmann::json& v = a[3].value;
        // Numbers past INT64_MAX read as unsigned and would wrap if read as signed.
        const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= INT32_MAX
                          : v.is_number_integer()
                              ? v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX
                              : false;
        if (!fits)
            throw ConsoleError("expected a 32-bit whole number, got " + ConsoleLine::Shortened(a[3].text));
        Prefs::SetInt(key, static_cast<int32_t>(v.get<int64_t>()));
        return {};
    }
    if (kind == "float") {
        if (get) return {{"value", Prefs::GetFloat(key)}};
        const nlohmann::json& v = a[3].value;
        // Past the float range the value would be saved as infinity.
        if (!v.is_number() || !(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()))
            throw ConsoleError("expected a number in the float range, got " +
                               ConsoleLine::Shortened(a[3].text));
        Prefs::SetFloat(key, v.get<float>());
        return {};
    }
    if (kind == "string") {
        if (get) return {{"value", Prefs::GetString(key)}};
        Prefs::SetString(key, a[3].AsString("a string"));
        return {};
    }
    throw ConsoleError("expected int, float, string or color, got " + a[1].text);
}

} // namespace engine
