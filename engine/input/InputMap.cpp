// The default controls and the settings file: {"actions": {"gas": {"keys": ["W", "Up"], "gamepad":
// ["RightTrigger"]}}, "steeringSensitivity": {"keyboard": 1, ...}, "deadZone": 0.25}, every part optional.
#include "engine/input/InputMap.h"

#include "engine/core/JsonReader.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;

struct BadDocument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw BadDocument(where.empty() ? what : where + ": " + what);
}

GamepadControl Button(GamepadButton b) {
    return {false, b, GamepadAxis::LeftX, 1};
}
GamepadControl Axis(GamepadAxis a, float direction = 1) {
    return {true, GamepadButton::A, a, direction};
}

template <class T, class F> std::vector<T> ReadList(const json& v, const std::string& where, F parse) {
    if (!v.is_array()) Fail(where, "expected an array of names");
    std::vector<T> out;
    for (size_t i = 0; i < v.size(); ++i) {
        std::string at = where + "/" + std::to_string(i);
        if (!v[i].is_string()) Fail(at, "expected a name");
        out.push_back(parse(v[i].get<std::string>(), at));
    }
    return out;
}

float ReadNumber(const json& v, const std::string& where, float lo, float hi) {
    if (!v.is_number()) Fail(where, "expected a number");
    double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi)
        Fail(where, "expected a number from " + json(lo).dump() + " to " + json(hi).dump());
    return static_cast<float>(d);
}

void ReadAction(const json& v, const std::string& where, InputBinding& b) {
    if (!v.is_object()) Fail(where, "expected an object with \"keys\" and \"gamepad\"");
    for (auto& [field, value] : v.items()) {
        std::string at = where + "/" + field;
        if (field == "keys") {
            b.keys = ReadList<Key>(value, at, [](const std::string& n, const std::string& w) {
                auto k = ParseKey(n);
                if (!k) Fail(w, "unknown key \"" + n + "\"");
                return *k;
            });
        } else if (field == "gamepad") {
            b.gamepad = ReadList<GamepadControl>(value, at, [](const std::string& n, const std::string& w) {
                GamepadControl c;
                if (!GamepadControl::Parse(n, c)) Fail(w, "unknown gamepad button or axis \"" + n + "\"");
                return c;
            });
        } else {
            Fail(at, "unknown field (expected \"keys\" or \"gamepad\")");
        }
    }
}

void ReadDocument(const json& doc, InputMap& map) {
    if (!doc.is_object()) Fail("", "expected an object");
    for (auto& [field, value] : doc.items()) {
        std::string at = "/" + field;
        if (field == "actions") {
            if (!value.is_object()) Fail(at, "expected an object of actions");
            for (auto& [name, binding] : value.items()) {
                auto it = map.actions.find(name);
                if (it == map.actions.end()) Fail(at + "/" + name, "unknown action");
                ReadAction(binding, at + "/" + name, it->second);
            }
        } else if (field == "steeringSensitivity") {
            if (!value.is_object()) Fail(at, "expected an object of devices");
            SteeringSensitivity& s = map.steeringSensitivity;
            for (auto& [device, number] : value.items()) {
                float* slot = device == "keyboard"        ? &s.keyboard
                              : device == "gamepad"       ? &s.gamepad
                              : device == "accelerometer" ? &s.accelerometer
                              : device == "touch"         ? &s.touch
                                                          : nullptr;
                if (!slot)
                    Fail(at + "/" + device, "unknown device (keyboard, gamepad, accelerometer, touch)");
                *slot = ReadNumber(number, at + "/" + device, 0, 10);
            }
        } else if (field == "deadZone") {
            map.deadZone = ReadNumber(value, at, 0, 0.95f);
        } else {
            Fail(at, "unknown field (expected \"actions\", \"steeringSensitivity\" or \"deadZone\")");
        }
    }
}

} // namespace

std::string GamepadControl::Name() const {
    if (!isAxis) return std::string(GamepadButtonName(button));
    std::string n(GamepadAxisName(axis));
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    return trigger ? n : n + (direction < 0 ? "-" : "+");
}

bool GamepadControl::Parse(std::string_view name, GamepadControl& out) {
    if (auto b = ParseGamepadButton(name)) {
        out = Button(*b);
        return true;
    }
    float direction = 1;
    if (!name.empty() && (name.back() == '+' || name.back() == '-')) {
        direction = name.back() == '-' ? -1.0f : 1.0f;
        name.remove_suffix(1);
    }
    auto a = ParseGamepadAxis(name);
    if (!a) return false;
    out = Axis(*a, direction);
    return true;
}

InputMap InputMap::Defaults() {
    using K = Key;
    using B = GamepadButton;
    using A = GamepadAxis;
    InputMap m;
    m.actions = {
        {"gas", {{K::W, K::Up}, {Axis(A::RightTrigger)}}},
        {"brake", {{K::S, K::Down}, {Axis(A::LeftTrigger)}}},
        {"steerLeft", {{K::A, K::Left}, {Axis(A::LeftX, -1), Button(B::DPadLeft)}}},
        {"steerRight", {{K::D, K::Right}, {Axis(A::LeftX, 1), Button(B::DPadRight)}}},
        {"handbrake", {{K::Space}, {Button(B::B)}}},
        {"nitrous", {{K::Shift}, {Button(B::A)}}},
        {"camera", {{K::C}, {Button(B::Y)}}},
        {"headlights", {{K::H}, {Button(B::DPadUp)}}},
        {"reset", {{K::R}, {Button(B::Back)}}},
        {"gearDown", {{K::Q}, {Button(B::LeftShoulder)}}},
        {"gearUp", {{K::E}, {Button(B::RightShoulder)}}},
        {"pause", {{K::Escape, K::P}, {Button(B::Start)}}},
        {"screenshot", {{K::F9}, {}}},
        {"console", {{K::Backquote}, {}}},
    };
    return m;
}

const InputBinding* InputMap::Find(std::string_view action) const {
    auto it = actions.find(action);
    return it == actions.end() ? nullptr : &it->second;
}

bool InputMap::Overlay(std::string_view text, InputMap& map, std::string& error) {
    json doc;
    if (std::string why; !JsonReader::Parse(text, doc, why, /*comments=*/true)) {
        error = "not a JSON document: " + why;
        return false;
    }
    InputMap result = map; // all or nothing: a half-read table would mix two layouts
    try {
        ReadDocument(doc, result);
    } catch (const BadDocument& e) {
        error = e.what();
        return false;
    }
    map = std::move(result);
    return true;
}

InputMap InputMap::Load(const std::string& path, std::string& error) {
    error.clear();
    InputMap map = Defaults();
    std::ifstream in(path, std::ios::binary);
    if (!in) return map;
    std::stringstream text;
    text << in.rdbuf();
    if (!Overlay(text.str(), map, error)) error = path + ": " + error + " (using the default controls)";
    return map;
}

std::string InputMap::ToJson() const {
    nlohmann::ordered_json doc;
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (auto& [name, b] : actions) {
        nlohmann::ordered_json keys = nlohmann::ordered_json::array(), pad = nlohmann::ordered_json::array();
        for (Key k : b.keys)
            keys.push_back(std::string(KeyName(k)));
        for (auto& c : b.gamepad)
            pad.push_back(c.Name());
        list[name] = {{"keys", keys}, {"gamepad", pad}};
    }
    doc["actions"] = list;
    doc["steeringSensitivity"] = {{"keyboard", steeringSensitivity.keyboard},
                                  {"gamepad", steeringSensitivity.gamepad},
                                  {"accelerometer", steeringSensitivity.accelerometer},
                                  {"touch", steeringSensitivity.touch}};
    doc["deadZone"] = deadZone;
    return doc.dump(2) + "\n";
}

bool InputMap::Save(const std::string& path, std::string& error) const {
    // Written beside the old file and renamed over it, so a failed write never loses the old settings.
    std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!(out << ToJson()) || !out.flush()) {
            out.close();
            std::remove(temp.c_str());
            error = path + ": cannot write the input settings";
            return false;
        }
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = path + ": cannot replace the input settings";
        return false;
    }
    return true;
}

} // namespace engine
