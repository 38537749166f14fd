// Colours and string arrays in the store. The log texts of the string-array reader are the ones the
// game has always written, so a player's report of them still means what it did.
#include "game/state/SavedValues.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/state/codecs/ColorValue.h"
#include "game/state/codecs/StringArrayValue.h"

namespace game {
namespace {

// The raw text of a key that should hold a string; a number in its place is as unreadable as bad text.
enum class Raw { Absent, Text, NotText };
Raw ReadText(std::string_view key, std::string& text) {
    auto value = engine::Prefs::GetRaw(key);
    if (!value) return Raw::Absent;
    if (auto* s = std::get_if<std::string>(&*value)) {
        text = *s;
        return Raw::Text;
    }
    return Raw::NotText;
}

} // namespace

engine::Color SavedValues::GetColor(std::string_view key) {
    std::string text;
    switch (ReadText(key, text)) {
    case Raw::Absent:
        return engine::Color::clear();
    case Raw::NotText:
        break;
    case Raw::Text: {
        ColorValue v = ColorValue::Decode(text);
        if (v.status == ColorValue::Status::Ok) return v.color;
        break;
    }
    }
    engine::Log::Warning("Corrupt colour value for {}", key);
    return engine::Color::clear();
}

void SavedValues::SetColor(std::string_view key, engine::Color color) {
    engine::Prefs::SetString(key, ColorValue::Encode(color));
}

StringArray SavedValues::GetStringArray(std::string_view key) {
    std::string text;
    Raw raw = ReadText(key, text);
    if (raw == Raw::Absent) return {};
    StringArrayValue v = raw == Raw::Text ? StringArrayValue::Decode(text)
                                          : StringArrayValue{StringArrayValue::Status::Corrupt, {}};
    switch (v.status) {
    case StringArrayValue::Status::Ok:
        return std::move(v.entries);
    case StringArrayValue::Status::Corrupt:
        engine::Log::Error("Corrupt preference file for {}", key);
        break;
    case StringArrayValue::Status::NotStringArray:
        engine::Log::Error("{} is not a string array", key);
        break;
    }
    return {};
}

bool SavedValues::SetStringArray(std::string_view key, const StringArray& entries) {
    auto text = StringArrayValue::Encode(entries);
    if (!text) {
        engine::Log::Error("{}: a string-array entry is longer than 255 characters; not saved", key);
        return false;
    }
    engine::Prefs::SetString(key, *text);
    return true;
}

} // namespace game
