// The controls documents: {"actions": {"gas": {"keys": ["W", "Up"], "gamepad": ["RightTrigger"]}},
// "tilt": {"left": "steerLeft", "right": "steerRight"}, "steeringSensitivity": {"keyboard": 1, ...},
// "deadZone": 0.25}, every part optional.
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

// Reads, merges and writes the table of named controls as JSON. Define and Overlay both go through
// Read, which parses the text, lets ReadDocument change a copy of the map, and stores the copy
// only if the whole document was good. The helpers below carry the path of the value they are
// reading and report a problem through Fail, which throws this type. Read catches it and hands its
// text back as the error, so callers get false rather than an exception. Load lays a settings file
// over the defaults, and Save writes the table out through ToJson.
struct BadDocument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The path is empty only for the document itself, where the message stands alone. Since this never
// returns, callers can use the value straight after their check.
[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw BadDocument(where.empty() ? what : where + ": " + what);
}

// Each entry gets its own path, so a bad second key of "gas" is reported at /actions/gas/keys/1.
// An empty array is valid and gives an empty list.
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
    // Checked as a double, before narrowing, so a value like 1e300 is refused here and never
    // reaches the cast to float.
    if (!std::isfinite(d) || d < lo || d > hi)
        Fail(where, "expected a number from " + json(lo).dump() + " to " + json(hi).dump());
    return static_cast<float>(d);
}

// A field that is present replaces its whole list and an absent one leaves its list alone:
// {"keys": ["A"]} swaps the keys and keeps the gamepad controls.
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

std::string ReadActionName(const json& v, const std::string& where, const InputMap& map) {
    if (!v.is_string()) Fail(where, "expected the name of an action");
    std::string name = v.get<std::string>();
    // Only actions already in the map are accepted, so a misspelt name is an error at load and not
    // a tilt that never responds.
    if (!map.Find(name)) Fail(where, "unknown action \"" + name + "\"");
    return name;
}

// `define`: the game's own document, whose actions are new; otherwise a player's, which may only
// rebind the actions there are.
void ReadDocument(const json& doc, InputMap& map, bool define) {
    if (!doc.is_object()) Fail("", "expected an object");
    for (auto& [field, value] : doc.items()) {
        std::string at = "/" + field;
        if (field == "actions") {
            if (!value.is_object()) Fail(at, "expected an object of actions");
            for (auto& [name, binding] : value.items()) {
                auto it = map.actions.find(name);
                if (it == map.actions.end()) {
                    if (!define) Fail(at + "/" + name, "unknown action");
                    // A new action starts with both lists empty. One that already exists is
                    // changed in place, even when defining, and keeps the fields the document
                    // leaves out.
                    it = map.actions.emplace(name, InputBinding{}).first;
                }
                ReadAction(binding, at + "/" + name, it->second);
            }
        } else if (field == "tilt") {
            continue; // after the actions, which it names
        } else if (field == "steeringSensitivity") {
            if (!value.is_object()) Fail(at, "expected an object of devices");
            SteeringSensitivity& s = map.steeringSensitivity;
            for (auto& [device, number] : value.items()) {
                // Picks the member to fill from the device's name; null marks a name that is not
                // one of the four.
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
            Fail(at,
                 "unknown field (expected \"actions\", \"tilt\", \"steeringSensitivity\" or \"deadZone\")");
        }
    }
    // By now the actions this document defines are in the map, so its tilt may name them. A side
    // that is left out keeps its current action.
    if (auto tilt = doc.find("tilt"); tilt != doc.end()) {
        if (!tilt->is_object()) Fail("/tilt", "expected an object with \"left\" and \"right\"");
        for (auto& [side, name] : tilt->items()) {
            std::string at = "/tilt/" + side;
            if (side == "left")
                map.tiltLeftAction = ReadActionName(name, at, map);
            else if (side == "right")
                map.tiltRightAction = ReadActionName(name, at, map);
            else
                Fail(at, "unknown field (expected \"left\" or \"right\")");
        }
    }
}

// Syntax errors read "not a JSON document: ..." and are found before the map is copied; errors in
// the content start with the path of the bad value. On success `error` is left as it was.
bool Read(std::string_view text, InputMap& map, std::string& error, bool define) {
    json doc;
    if (std::string why; !JsonReader::Parse(text, doc, why, /*comments=*/true)) {
        error = "not a JSON document: " + why;
        return false;
    }
    InputMap result = map; // all or nothing: a half-read table would mix two layouts
    try {
        ReadDocument(doc, result, define);
    } catch (const BadDocument& e) {
        error = e.what();
        return false;
    }
    map = std::move(result);
    return true;
}

} // namespace

std::string GamepadControl::Name() const {
    if (!isAxis) return std::string(GamepadButtonName(button));
    std::string n(GamepadAxisName(axis));
    // Triggers run 0..1 and need no sign. A stick axis always gets one, so LeftX with direction -1
    // becomes "LeftX-".
    bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    return trigger ? n : n + (direction < 0 ? "-" : "+");
}

// Tries the buttons first, then an axis with an optional sign. No sign means +, so "LeftX" and
// "LeftX+" give the same control. On failure `out` is not touched.
bool GamepadControl::Parse(std::string_view name, GamepadControl& out) {
    if (auto b = ParseGamepadButton(name)) {
        // The axis fields do not matter for a button but get fixed values, so that two controls
        // read from the same name compare equal.
        out = {false, *b, GamepadAxis::LeftX, 1};
        return true;
    }
    float direction = 1;
    // back() is undefined on an empty view, hence the first test.
    if (!name.empty() && (name.back() == '+' || name.back() == '-')) {
        direction = name.back() == '-' ? -1.0f : 1.0f;
        name.remove_suffix(1);
    }
    auto a = ParseGamepadAxis(name);
    if (!a) return false;
    out = {true, GamepadButton::A, *a, direction};
    return true;
}

// The map's std::less<> lets it search by string_view without building a string. The pointer stays
// good until that action is erased or the map is destroyed.
const InputBinding* InputMap::Find(std::string_view action) const {
    auto it = actions.find(action);
    return it == actions.end() ? nullptr : &it->second;
}

bool InputMap::Define(std::string_view text, InputMap& map, std::string& error) {
    return Read(text, map, error, true);
}

bool InputMap::Overlay(std::string_view text, InputMap& map, std::string& error) {
    return Read(text, map, error, false);
}

InputMap InputMap::Load(const std::string& path, const InputMap& defaults, std::string& error) {
    // Read does not clear `error` on success, so an old message would otherwise look like a
    // failure of this load.
    error.clear();
    InputMap map = defaults;
    std::ifstream in(path, std::ios::binary);
    // Any file that cannot be opened counts as missing: the defaults come back and `error` stays
    // empty.
    if (!in) return map;
    std::stringstream text;
    text << in.rdbuf();
    // A failed Overlay leaves `map` equal to the defaults, so it can still be returned. A text
    // value for the dead zone gives "<path>: /deadZone: expected a number (using the default
    // controls)".
    if (!Overlay(text.str(), map, error)) error = path + ": " + error + " (using the default controls)";
    return map;
}

std::string InputMap::ToJson() const {
    // The ordered type keeps fields in the order they are added here instead of sorting them by
    // name.
    nlohmann::ordered_json doc;
    nlohmann::ordered_json list = nlohmann::ordered_json::object();
    for (auto& [name, b] : actions) {
        // Both lists are written even when empty. Leaving one out would bring the default binding
        // back on the next load, because Overlay keeps whatever a document does not name.
        nlohmann::ordered_json keys = nlohmann::ordered_json::array(), pad = nlohmann::ordered_json::array();
        for (Key k : b.keys)
            keys.push_back(std::string(KeyName(k)));
        for (auto& c : b.gamepad)
            pad.push_back(c.Name());
        list[name] = {{"keys", keys}, {"gamepad", pad}};
    }
    doc["actions"] = list;
    // Unset sides are left out, since ReadActionName accepts only names of actions in the map.
    if (!tiltLeftAction.empty() || !tiltRightAction.empty()) {
        nlohmann::ordered_json tilt = nlohmann::ordered_json::object();
        if (!tiltLeftAction.empty()) tilt["left"] = tiltLeftAction;
        if (!tiltRightAction.empty()) tilt["right"] = tiltRightAction;
        doc["tilt"] = tilt;
    }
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
        // The enclosing block closes the stream before the rename below.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        // Output is buffered, so a full disk may show only at the flush; both results are checked
        // before the old file is replaced.
        if (!(out << ToJson()) || !out.flush()) {
            out.close();
            std::remove(temp.c_str());
            error = path + ": cannot write the input settings";
            return false;
        }
    }
    // If the rename fails, the temporary file is removed and the caller gets the error.
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        error = path + ": cannot replace the input settings";
        return false;
    }
    return true;
}

} // namespace engine
