// Reading string members of the settings file.
#include "engine/os/SettingsFile.h"

#include "engine/core/JsonReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {

// Reads the named strings in two passes: the first checks every field and gathers the values in a
// local list, the second writes them to the caller. An early return in the first pass therefore
// leaves all targets as they were. `error` is set only on failure and not cleared on success, so
// the caller should pass it in empty.
void ReadSettingsStrings(const std::string& path, std::span<const SettingsString> fields,
                         const std::string& unchanged, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json doc;
    std::string why;
    if (!in || !JsonReader::Parse(text.str(), doc, why, true) || !doc.is_object()) {
        error = path + ": not a JSON object; " + unchanged;
        return;
    }
    std::vector<std::string> read;
    for (const SettingsString& f : fields) {
        // Starts from the current value, so an absent member is written back unchanged and `read`
        // keeps the same indices as `fields`.
        read.push_back(*f.value);
        auto it = doc.find(f.member);
        if (it == doc.end()) continue;
        if (!it->is_string()) {
            error = path + ": \"" + f.member + "\" is not a string; " + unchanged;
            return;
        }
        read.back() = it->get<std::string>();
    }
    // Reached only when no field failed: if the second of three members is a number, the first is
    // not stored either.
    for (size_t i = 0; i < fields.size(); ++i)
        *fields[i].value = read[i];
}

} // namespace engine
