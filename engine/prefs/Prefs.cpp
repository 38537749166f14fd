// The saved-state store: every value lives in memory; writes mark their keys pending and the end-of-frame
// commit hands those keys to the backend in one transaction, keeping them when it fails.
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsBackend.h"
#include "engine/prefs/SqlitePrefsBackend.h"

#include <set>

namespace engine {
namespace {

struct Store {
    std::map<std::string, PrefValue, std::less<>> values;
    // Keys written or deleted since the last successful commit; a deleted key is pending and absent.
    std::set<std::string, std::less<>> pending;
    std::unique_ptr<PrefsBackend> backend;
    std::vector<PrefsBackend::Change> changes; // reused so a commit allocates little
    std::string notice;
    bool failing = false; // the last commit failed and that was reported

    ~Store() {
        // The game closes the store on its way out; this only saves what a forgotten Close() would lose.
        // Logging is left out: the log may already be gone at exit.
        if (backend && !pending.empty()) {
            BuildChanges();
            backend->Commit(changes, true);
        }
    }

    void BuildChanges() {
        changes.resize(pending.size());
        size_t i = 0;
        for (const std::string& key : pending) {
            PrefsBackend::Change& change = changes[i++];
            change.key = key;
            auto it = values.find(key);
            if (it == values.end())
                change.value.reset();
            else
                change.value = it->second;
        }
    }

    // One commit of everything pending; false keeps it all for the next try.
    bool Flush(bool waitForDisk) {
        if (!backend) {
            pending.clear(); // nothing to persist to: the store lives in memory only
            return true;
        }
        BuildChanges();
        const size_t count = changes.size();
        if (backend->Commit(changes, waitForDisk)) {
            pending.clear();
            if (failing) {
                failing = false;
                Log::Warning("Saving works again; {} changes written", count);
            }
            return true;
        }
        if (!failing) {
            failing = true;
            const std::string why = backend->LastError();
            Log::Warning("Saving failed{}{}; keeping {} changes in memory and retrying every frame",
                         why.empty() ? "" : ": ", why, count);
        }
        return false;
    }

    void MarkPending(std::string_view key) {
        auto it = pending.lower_bound(key);
        if (it == pending.end() || *it != key) pending.emplace_hint(it, key);
    }

    // The slot for a key, created empty (as an int) when missing.
    PrefValue& Slot(std::string_view key) {
        auto it = values.lower_bound(key);
        if (it == values.end() || it->first != key)
            it = values.emplace_hint(it, std::string(key), int32_t{0});
        MarkPending(key);
        return it->second;
    }

    template <class T> const T* Find(std::string_view key) const {
        auto it = values.find(key);
        return it == values.end() ? nullptr : std::get_if<T>(&it->second);
    }
};

Store& S() {
    static Store store;
    return store;
}

} // namespace

void Prefs::Open(std::unique_ptr<PrefsBackend> backend) {
    Close();
    Store& s = S();
    s.backend = std::move(backend);
    if (!s.backend) return;
    for (auto& [key, value] : s.backend->LoadAll())
        s.values.insert_or_assign(std::move(key), std::move(value));
    std::string notice = s.backend->StartupNotice();
    if (!notice.empty()) s.notice = std::move(notice);
}

void Prefs::OpenMemory() {
    Open(std::make_unique<MemoryPrefsBackend>());
}

bool Prefs::OpenFile(const std::string& path) {
    std::string notice;
    std::unique_ptr<SqlitePrefsBackend> backend = SqlitePrefsBackend::Open(path, &notice);
    if (backend) {
        Open(std::move(backend));
        return true;
    }
    // The game still runs, from a store that lives only in memory; the player is told why.
    OpenMemory();
    S().notice = notice;
    return false;
}

void Prefs::Close() {
    Store& s = S();
    // Only pending writes need a commit: closing the SQLite file checkpoints it to the disk anyway.
    if (s.backend && !s.pending.empty() && !s.Flush(true))
        Log::Warning("Closing the save store with {} changes that could not be saved", s.pending.size());
    s.backend.reset();
    s.values.clear();
    s.pending.clear();
    s.changes.clear();
    s.failing = false;
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    const int32_t* v = S().Find<int32_t>(key);
    return v ? *v : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    const float* v = S().Find<float>(key);
    return v ? *v : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* v = S().Find<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    S().Slot(key) = value;
}

void Prefs::SetFloat(std::string_view key, float value) {
    S().Slot(key) = value;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    PrefValue& slot = S().Slot(key);
    // Rewriting a string in place keeps its buffer: the common case of a key saved every frame.
    if (auto* text = std::get_if<std::string>(&slot))
        text->assign(value);
    else
        slot = std::string(value);
}

bool Prefs::HasKey(std::string_view key) {
    return S().values.find(key) != S().values.end();
}

void Prefs::DeleteKey(std::string_view key) {
    Store& s = S();
    auto it = s.values.find(key);
    if (it == s.values.end()) return;
    s.values.erase(it);
    s.MarkPending(key);
}

void Prefs::DeleteAll() {
    Store& s = S();
    for (const auto& entry : s.values)
        s.MarkPending(entry.first);
    s.values.clear();
}

std::optional<PrefValue> Prefs::GetRaw(std::string_view key) {
    auto it = S().values.find(key);
    if (it == S().values.end()) return std::nullopt;
    return it->second;
}

const std::map<std::string, PrefValue, std::less<>>& Prefs::All() {
    return S().values;
}

void Prefs::Save() {
    S().Flush(true);
}

void Prefs::CommitFrame() {
    if (!S().pending.empty()) S().Flush(false);
}

size_t Prefs::PendingCount() {
    return S().pending.size();
}

std::string Prefs::TakeStartupNotice() {
    return std::exchange(S().notice, {});
}

} // namespace engine
