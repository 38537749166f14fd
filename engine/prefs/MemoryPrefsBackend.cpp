// A backend that keeps committed values in a map and never fails.
#include "engine/prefs/MemoryPrefsBackend.h"

namespace engine {

MemoryPrefsBackend::MemoryPrefsBackend(std::map<std::string, PrefValue, std::less<>> contents)
    : contents_(std::move(contents)) {}

std::vector<std::pair<std::string, PrefValue>> MemoryPrefsBackend::LoadAll() {
    return {contents_.begin(), contents_.end()};
}

bool MemoryPrefsBackend::Commit(const std::vector<Change>& changes, bool) {
    for (const Change& change : changes) {
        if (change.value)
            contents_.insert_or_assign(change.key, *change.value);
        else
            contents_.erase(change.key);
    }
    return true;
}

} // namespace engine
