// A backend that keeps its "disk" in memory: tests and --memory-save runs, where nothing may touch a file.
#pragma once

#include "engine/prefs/Prefs.h"

#include <map>
#include <string>

namespace engine {

class MemoryPrefsBackend final : public PrefsBackend {
public:
    MemoryPrefsBackend() = default;
    // Starts from given contents, as if they had been saved by an earlier run.
    explicit MemoryPrefsBackend(std::map<std::string, PrefValue, std::less<>> contents);

    std::vector<std::pair<std::string, PrefValue>> LoadAll() override;
    bool Commit(const std::vector<Change>& changes, bool waitForDisk) override;

    // What has been committed so far.
    const std::map<std::string, PrefValue, std::less<>>& Contents() const { return contents_; }

private:
    std::map<std::string, PrefValue, std::less<>> contents_;
};

} // namespace engine
