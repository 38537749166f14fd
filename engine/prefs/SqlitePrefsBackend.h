// The save file: one SQLite database (WAL journal) with a table of key, kind and value. A damaged file
// is moved aside, never overwritten; frame commits are cheap and Save() waits for the disk.
#pragma once

#include "engine/prefs/Prefs.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePrefsBackend final : public PrefsBackend {
public:
    // The file layout this build writes, kept in PRAGMA user_version.
    static constexpr int kLayoutVersion = 1;
    // Moves an open file one layout version forward, inside the opening transaction; false aborts it.
    using MigrationStep = std::function<bool(sqlite3* db)>;
    struct Layout {
        int version = kLayoutVersion;
        std::vector<MigrationStep> steps; // steps[i] moves a file from version i to i + 1 (0: empty file)
    };
    static Layout CurrentLayout();

    // Opens the file, creating it and its folders when missing; a damaged file is moved aside first and a
    // fresh one started. A folder that cannot be written gives a read-only store (commits fail, the file
    // stays as it is). Null when the file cannot serve at all (in use by another copy of the game, written
    // by a newer version, a failed migration, a folder in its place, nowhere to create it); `notice` then
    // says so to the player. A file that is not used is never written.
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path, std::string* notice = nullptr);
    static std::unique_ptr<SqlitePrefsBackend> Open(const std::string& path, const Layout& layout,
                                                    std::string* notice);
    ~SqlitePrefsBackend() override;
    SqlitePrefsBackend(const SqlitePrefsBackend&) = delete;
    SqlitePrefsBackend& operator=(const SqlitePrefsBackend&) = delete;

    std::vector<std::pair<std::string, PrefValue>> LoadAll() override;
    bool Commit(const std::vector<Change>& changes, bool waitForDisk) override;
    std::string StartupNotice() const override { return notice_; }
    std::string LastError() const override { return lastError_; }

    bool ReadOnly() const { return readOnly_; }
    // Where a damaged file was moved at open; empty when none was.
    const std::string& MovedAsidePath() const { return movedAside_; }

private:
    SqlitePrefsBackend() = default;
    static constexpr int kWriteBatch = 16; // rows per batched write statement
    bool Prepare();
    bool WriteChanges(const std::vector<Change>& changes);
    bool Step(sqlite3_stmt* statement, const char* what);
    void RollBack();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* upsertBatch_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* checkpoint_ = nullptr;
    std::string path_;
    std::string notice_;
    std::string movedAside_;
    std::string lastError_;
    bool readOnly_ = false;
};

} // namespace engine
