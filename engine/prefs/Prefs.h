// The saved-state store: typed values by key, visible to every later read at once, committed to disk
// in one transaction at the end of each frame.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One stored value: a 32-bit integer, a 32-bit float or a string.
using PrefValue = std::variant<int32_t, float, std::string>;

// Where values live between runs. The store keeps every value in memory; a backend only persists.
class PrefsBackend {
public:
    struct Change {
        std::string key;
        std::optional<PrefValue> value; // empty: the key was deleted
    };
    virtual ~PrefsBackend() = default;
    // Everything persisted so far, read once when the store opens.
    virtual std::vector<std::pair<std::string, PrefValue>> LoadAll() = 0;
    // Writes the changes in one transaction; false (and nothing half-written) on failure.
    virtual bool Commit(const std::vector<Change>& changes, bool waitForDisk) = 0;
    // A short text for the player, shown once (a save file moved aside); empty when none.
    virtual std::string StartupNotice() const { return {}; }
    // Why the last Commit failed, for the log; empty when unknown.
    virtual std::string LastError() const { return {}; }
};

// The game's store, used through static calls as the game expects. Keys are case-sensitive; a key
// holds one typed value and reading it as another type gives the default.
class Prefs {
public:
    // Opens the store over a backend (the previous one is committed and closed first).
    static void Open(std::unique_ptr<PrefsBackend> backend);
    static void OpenMemory(); // a fresh in-memory store (tests, --memory-save)
    // SQLite file; false only if no file store could be made (in use by another copy of the game, written
    // by a newer version, nowhere to create it): the store then runs in memory and TakeStartupNotice()
    // says why.
    static bool OpenFile(const std::string& path);
    static void Close(); // commits pending writes, then closes; reads then see an empty in-memory store

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::optional<PrefValue> GetRaw(std::string_view key);
    static const std::map<std::string, PrefValue, std::less<>>& All();

    // Commits pending writes now and waits for the disk.
    static void Save();
    // The end-of-frame commit: pending writes in one transaction; a failure keeps them for the next frame.
    static void CommitFrame();
    static size_t PendingCount();
    static std::string TakeStartupNotice();
};

} // namespace engine
