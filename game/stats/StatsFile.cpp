// One JSON object a line, so a player can read the file with any tool and a cut-off last line never
// spoils the earlier ones. The folder is made when the first batch is written, not before.
#include "game/stats/StatsFile.h"

#include "engine/core/Log.h"
#include "game/stats/StatBatch.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

namespace fs = std::filesystem;

namespace {

// Appends closed batches to a text file, steered by one process-wide path and one warning flag,
// which are function-local statics and so exist as soon as they are asked for. ReadSetting only
// reports the switch; writing starts once SetPath is given a non-empty path. Each Append then
// opens the file, adds a line and closes it again.
std::string& Path() {
    static std::string path;
    return path;
}

bool& Warned() {
    static bool warned = false;
    return warned;
}

std::string LocalTimeNow() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    return text;
}

} // namespace

bool StatsFile::ReadSetting(const std::string& settingsPath, std::string& error) {
    std::error_code ec;
    // An absent file is the normal case, so it returns false and leaves error alone.
    if (!fs::exists(settingsPath, ec)) return false;
    std::ifstream in(settingsPath);
    std::stringstream text;
    text << in.rdbuf();
    // The last two arguments turn exceptions off and allow comments. Malformed or empty text
    // therefore gives a discarded value, which is tested below.
    nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false, true);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        error = settingsPath + ": not a JSON object of settings; the statistics file stays off";
        return false;
    }
    auto it = doc.find("statisticsFile");
    if (it == doc.end()) return false;
    if (!it->is_boolean()) {
        error = settingsPath + ": statisticsFile should be true or false; the statistics file stays off";
        return false;
    }
    return it->get<bool>();
}

void StatsFile::SetPath(std::string path) {
    Path() = std::move(path);
    // A new path gets its own first warning, even if the previous one had already failed.
    Warned() = false;
}

const std::string& StatsFile::path() {
    return Path();
}

void StatsFile::Append(const StatBatch& batch) {
    const std::string& path = Path();
    if (path.empty()) return;
    nlohmann::ordered_json line;
    line["closedAt"] = LocalTimeNow();
    line["stats"] = batch.ToJson();
    std::error_code ec;
    // A bare file name has no parent to create. The error code is not read, because a folder that
    // could not be made shows up as a failed open below.
    if (fs::path parent = fs::path(path).parent_path(); !parent.empty()) fs::create_directories(parent, ec);
    std::ofstream out(path, std::ios::app);
    out << line.dump() << '\n';
    // Pushes the buffered line out now, so that a write error such as a full disk is seen by the
    // check that follows.
    out.flush();
    if (!out) {
        if (!Warned()) engine::Log::Warning("cannot write the statistics file {}", path);
        Warned() = true;
    }
}

} // namespace game
