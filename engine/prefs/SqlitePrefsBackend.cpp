// The SQLite save file: opening (with integrity check, moving a damaged file aside and layout migration),
// loading and the one-transaction commits the store makes each frame.
#include "engine/prefs/SqlitePrefsBackend.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The kind column; the value column holds an INTEGER, the float's 32-bit pattern as an INTEGER (so -0,
// NaN payloads and every other bit pattern come back exactly; SQLite turns a NaN REAL into NULL), or a
// BLOB for strings (any bytes, not only valid UTF-8).
enum Kind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

// The companion files SQLite keeps beside a database; they belong to it and move with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

enum class Outcome { Ready, Damaged, ReadOnly, InUse, Newer, MigrationFailed, NotAFile, CannotCreate };

struct Attempt {
    sqlite3* db = nullptr;
    Outcome outcome = Outcome::Ready;
    std::string detail;
};

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string ErrorText(sqlite3* db, int rc) {
    return fmt::format("{} ({})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

// Whether a failed SQLite call means the file itself is bad (move it aside) or only that it cannot be
// used now (leave it alone).
Outcome Classify(int rc, bool existed) {
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return Outcome::InUse;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
    case SQLITE_CANTOPEN:
        return existed ? Outcome::Damaged : Outcome::CannotCreate;
    default:
        break;
    }
    if (rc == SQLITE_IOERR_SHORT_READ) return existed ? Outcome::Damaged : Outcome::CannotCreate;
    // Read-only folders, full disks, I/O errors: the file may be fine, so it is only read.
    return existed ? Outcome::ReadOnly : Outcome::CannotCreate;
}

// Runs a statement that answers one integer (PRAGMA user_version, a count).
int QueryInt(sqlite3* db, const char* sql, int* value) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            *value = sqlite3_column_int(st, 0);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_ERROR;
        }
    }
    sqlite3_finalize(st);
    return rc;
}

// Cuts a text for a log line to at most `limit` bytes, on a UTF-8 character boundary.
std::string Capped(std::string text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    text.resize(end);
    return text + "...";
}

// PRAGMA integrity_check: SQLITE_OK and an empty problem text when the file is sound. The check lists up
// to a hundred problems, each naming a table or index of any length: the text keeps the first 200 bytes
// and the count.
int CheckIntegrity(sqlite3* db, std::string* problem) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr);
    std::string all;
    int count = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* line = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string text = line ? line : "";
        if (text != "ok" && all.size() <= 200) all += (all.empty() ? "" : "; ") + text;
        count += text != "ok";
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (count > 0)
        *problem = count == 1 ? Capped(all, 200) : fmt::format("{} problems: {}", count, Capped(all, 200));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Brings the file to the layout's version in one transaction (a fresh file runs every step).
int Migrate(sqlite3* db, const SqlitePrefsBackend::Layout& layout, int from, std::string* detail) {
    int rc = Exec(db, "BEGIN");
    if (rc != SQLITE_OK) return rc;
    for (int v = from; v < layout.version; ++v) {
        if (v >= static_cast<int>(layout.steps.size()) || !layout.steps[v] || !layout.steps[v](db)) {
            *detail = fmt::format("the step from layout {} to {} failed: {}", v, v + 1, sqlite3_errmsg(db));
            Exec(db, "ROLLBACK");
            return SQLITE_ABORT;
        }
    }
    const std::string setVersion = fmt::format("PRAGMA user_version = {}", layout.version);
    rc = Exec(db, setVersion.c_str());
    if (rc == SQLITE_OK) rc = Exec(db, "COMMIT");
    if (rc != SQLITE_OK) {
        *detail = ErrorText(db, rc);
        if (!sqlite3_get_autocommit(db)) Exec(db, "ROLLBACK");
    }
    return rc;
}

// Closes a connection that is given up on. A damaged file skips the checkpoint SQLite does on close: that
// would write the WAL into a file that is about to be moved aside.
Attempt Refuse(sqlite3* db, Outcome outcome, std::string detail) {
    if (db && outcome == Outcome::Damaged)
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close_v2(db);
    return {nullptr, outcome, std::move(detail)};
}

Attempt Fail(sqlite3* db, int rc, bool existed) {
    return Refuse(db, Classify(rc, existed), ErrorText(db, rc));
}

bool Exists(const std::string& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Whether a non-empty file starts as an SQLite database does; anything else is refused before SQLite opens
// it, since opening can already reset a -wal lying beside it.
bool HasDatabaseHeader(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return true; // let SQLite report why it cannot be opened
    char header[16] = {};
    const size_t n = std::fread(header, 1, sizeof header, file);
    std::fclose(file);
    return n == 0 || (n == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0);
}

// Opens the file for writing and checks it. Nothing is written to a file that fails a check or cannot be
// brought to the layout: the checks only read, the journal mode changes once the file is accepted, and a
// refused file is closed without copying a -wal that was already there (another session's) into it.
Attempt TryOpenWritable(const std::string& path, const SqlitePrefsBackend::Layout& layout, bool existed) {
    if (existed && !HasDatabaseHeader(path)) return {nullptr, Outcome::Damaged, "not a database file"};
    const bool hadWal = existed && Exists(path + "-wal");
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, existed);
    sqlite3_extended_result_codes(db, 1);
    // A -wal this run made holds nothing committed until the file is accepted, so closing may checkpoint
    // it away (leaving no trace); one that was there before is left exactly as it is.
    if (hadWal) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A backup tool may hold the file for a moment; another running copy of the game holds it for good.
    sqlite3_busy_timeout(db, 250);
    // One process owns the save: a second copy of the game is refused instead of interleaving writes, and
    // the WAL index lives in memory, so no -shm file and no lock calls per commit.
    if ((rc = Exec(db, "PRAGMA locking_mode = EXCLUSIVE")) != SQLITE_OK) return Fail(db, rc, existed);

    if (existed) {
        std::string problem;
        if ((rc = CheckIntegrity(db, &problem)) != SQLITE_OK) return Fail(db, rc, existed);
        if (!problem.empty()) return Refuse(db, Outcome::Damaged, "integrity check: " + problem);
    }
    int version = 0;
    if ((rc = QueryInt(db, "PRAGMA user_version", &version)) != SQLITE_OK) return Fail(db, rc, existed);
    if (version == 0) {
        int objects = 0;
        if ((rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", &objects)) != SQLITE_OK)
            return Fail(db, rc, existed);
        if (objects != 0) return Refuse(db, Outcome::Damaged, "a database that is not a save file");
    }
    if (version > layout.version)
        return Refuse(db, Outcome::Newer, fmt::format("layout {} is newer than {}", version, layout.version));
    if (version < layout.version) {
        // In the file's own journal mode: a failed step rolls back to the file as it was.
        std::string detail;
        rc = Migrate(db, layout, version, &detail);
        if (rc == SQLITE_ABORT) return Refuse(db, Outcome::MigrationFailed, detail);
        if (rc != SQLITE_OK) {
            const Outcome outcome = Classify(rc, existed);
            return Refuse(db, outcome == Outcome::Damaged ? Outcome::MigrationFailed : outcome, detail);
        }
    }

    // A file that says it has our layout but lacks our table: only reachable through a broken file that
    // passed the integrity check; it stays untouched.
    sqlite3_stmt* probe = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs", -1, &probe, nullptr);
    sqlite3_finalize(probe);
    if (rc != SQLITE_OK) return Refuse(db, Outcome::MigrationFailed, ErrorText(db, rc));

    if ((rc = Exec(db, "PRAGMA journal_mode = WAL")) != SQLITE_OK) return Fail(db, rc, existed);
    // In WAL mode NORMAL keeps the file sound through a crash or power loss; a killed process loses
    // nothing committed, and Save() adds the wait for the disk.
    if ((rc = Exec(db, "PRAGMA synchronous = NORMAL")) != SQLITE_OK) return Fail(db, rc, existed);
    // The file is ours now: closing copies the WAL into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {db, Outcome::Ready, {}};
}

// A file URI for SQLite: every byte outside the unreserved set is percent-encoded.
std::string FileUri(const std::string& path) {
    std::error_code ec;
    const std::string absolute = fs::absolute(path, ec).string();
    std::string uri = "file:";
    for (unsigned char c : ec ? path : absolute) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '-' || c == '.' || c == '_' || c == '~')
            uri += char(c);
        else
            uri += fmt::format("%{:02X}", c);
    }
    return uri;
}

// A folder that cannot be written still lets the player see their progress: the file is read as it is
// ("immutable": no -wal or -shm can be made there) and never written.
Attempt TryOpenReadOnly(const std::string& path, const SqlitePrefsBackend::Layout& layout) {
    sqlite3* db = nullptr;
    const std::string uri = FileUri(path) + "?immutable=1";
    int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, true);
    sqlite3_extended_result_codes(db, 1);
    std::string problem;
    if ((rc = CheckIntegrity(db, &problem)) != SQLITE_OK) return Fail(db, rc, true);
    if (!problem.empty()) return Refuse(db, Outcome::Damaged, "integrity check: " + problem);
    int version = 0;
    if ((rc = QueryInt(db, "PRAGMA user_version", &version)) != SQLITE_OK) return Fail(db, rc, true);
    if (version != layout.version)
        return Refuse(db, version > layout.version ? Outcome::Newer : Outcome::MigrationFailed,
                      fmt::format("read-only file has layout {}", version));
    return {db, Outcome::Ready, {}};
}

std::string TimeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing an existing file, so an earlier moved-aside save is never lost.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without RENAME_NOREPLACE: check first (the folder is the game's own).
    if (Exists(to)) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

// Moves the file and its companions to <path>.corrupt-YYYYMMDD-HHMMSS (plus -2, -3, ... when taken).
bool MoveAside(const std::string& path, std::string* movedTo) {
    const std::string base = path + ".corrupt-" + TimeStamp();
    std::string target;
    for (int n = 1;; ++n) {
        target = n == 1 ? base : fmt::format("{}-{}", base, n);
        if (!Exists(target) && RenameNoReplace(path, target)) break;
        if (Exists(path) && (errno == EEXIST || Exists(target)) && n < 1000) continue;
        Log::Warning("Could not move the damaged save file {} aside: {}", path, std::strerror(errno));
        return false;
    }
    *movedTo = target;
    // A stale -wal or journal left at the old name would be replayed into the fresh file: it must go too.
    for (const char* suffix : kCompanions) {
        const std::string companion = path + suffix;
        if (Exists(companion) && !RenameNoReplace(companion, target + suffix)) {
            Log::Warning("Could not move {} aside: {}", companion, std::strerror(errno));
            return false;
        }
    }
    return true;
}

// Removes a file this run created itself and then could not use.
void RemoveCreated(const std::string& path) {
    std::error_code ec;
    fs::remove(path, ec);
    for (const char* suffix : kCompanions)
        fs::remove(path + suffix, ec);
}

const char* PlayerNotice(Outcome outcome) {
    switch (outcome) {
    case Outcome::ReadOnly:
        return "Your save folder cannot be written. Your progress is shown, but this session will not be "
               "saved.";
    case Outcome::InUse:
        return "Your save is in use by another copy of the game. This session will not be saved.";
    case Outcome::Newer:
        return "Your save comes from a newer version of the game. It is kept as it is; this session will "
               "not be saved.";
    case Outcome::MigrationFailed:
        return "Your save could not be updated for this version. It is kept as it is; this session will "
               "not be saved.";
    case Outcome::NotAFile:
        return "Your save's place is taken by a folder or something else that is not a file. It is left "
               "as it is; this session will not be saved.";
    case Outcome::Damaged:
    case Outcome::CannotCreate:
        return "No save file could be made. This session will not be saved.";
    case Outcome::Ready:
        break;
    }
    return "";
}

} // namespace

SqlitePrefsBackend::Layout SqlitePrefsBackend::CurrentLayout() {
    Layout layout;
    layout.version = kLayoutVersion;
    // 0 -> 1: the table. Keys compare byte by byte, so they are case-sensitive.
    layout.steps.push_back([](sqlite3* db) {
        return Exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                        "value NOT NULL) WITHOUT ROWID") == SQLITE_OK;
    });
    return layout;
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path, std::string* notice) {
    return Open(path, CurrentLayout(), notice);
}

std::unique_ptr<SqlitePrefsBackend> SqlitePrefsBackend::Open(const std::string& path, const Layout& layout,
                                                             std::string* notice) {
    std::string movedAside, movedNotice;
    auto refuse = [&](Outcome outcome, const std::string& detail, const std::string& text = {}) {
        Log::Warning("Save file {} is not used: {}", path, detail);
        if (notice) {
            *notice = text.empty() ? PlayerNotice(outcome) : text;
            if (!movedNotice.empty()) *notice = movedNotice + " " + *notice;
        }
        return std::unique_ptr<SqlitePrefsBackend>();
    };

    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);

    bool existed = Exists(path);
    // A folder (or a link to nowhere) is the player's, not a damaged save: it is never moved.
    if (existed && !fs::is_regular_file(path, ec))
        return refuse(Outcome::NotAFile, ec ? ec.message() : "it is not a file");
    Attempt attempt = TryOpenWritable(path, layout, existed);
    if (attempt.outcome == Outcome::Damaged) {
        if (MoveAside(path, &movedAside)) {
            Log::Warning("Save file {} could not be used ({}); moved it to {} and started a new one", path,
                         attempt.detail, movedAside);
            movedNotice = fmt::format("Your save file could not be read, so a new one was started. The old "
                                      "one is kept as {}.",
                                      fs::path(movedAside).filename().string());
            existed = false;
            attempt = TryOpenWritable(path, layout, false);
        } else {
            // A folder that cannot be written also keeps a sound file from opening for writing: read it.
            attempt.outcome = Outcome::ReadOnly;
        }
    }
    bool readOnly = false;
    if (attempt.outcome == Outcome::ReadOnly) {
        Log::Warning("Save file {} cannot be written ({}); reading it as it is", path, attempt.detail);
        const std::string why = attempt.detail;
        attempt = TryOpenReadOnly(path, layout);
        if (attempt.outcome != Outcome::Ready) {
            // Unreadable too: whatever is wrong, the file is left exactly as it is.
            return refuse(attempt.outcome == Outcome::Newer ? Outcome::Newer : Outcome::ReadOnly,
                          why + "; " + attempt.detail,
                          attempt.outcome == Outcome::Newer
                              ? ""
                              : "Your save file cannot be used right now. It is kept as it is; this session "
                                "will not be saved.");
        }
        readOnly = true;
    }
    if (attempt.outcome != Outcome::Ready) {
        if (!existed && Exists(path)) RemoveCreated(path);
        return refuse(attempt.outcome, attempt.detail);
    }

    std::unique_ptr<SqlitePrefsBackend> backend(new SqlitePrefsBackend());
    backend->db_ = attempt.db;
    backend->path_ = path;
    backend->readOnly_ = readOnly;
    backend->movedAside_ = movedAside;
    backend->notice_ = !movedNotice.empty() ? movedNotice : readOnly ? PlayerNotice(Outcome::ReadOnly) : "";
    if (!backend->Prepare()) {
        // A file read as it is that lacks our table (a writable one was refused before its journal mode
        // changed); the read-only connection writes nothing.
        return refuse(Outcome::MigrationFailed, ErrorText(backend->db_, sqlite3_errcode(backend->db_)));
    }
    if (notice) *notice = backend->notice_;
    return backend;
}

SqlitePrefsBackend::~SqlitePrefsBackend() {
    for (sqlite3_stmt* st : {begin_, commit_, rollback_, upsert_, upsertBatch_, delete_, checkpoint_})
        sqlite3_finalize(st);
    // Closing checkpoints the WAL into the file and removes it.
    sqlite3_close_v2(db_);
}

bool SqlitePrefsBackend::Prepare() {
    struct Statement {
        sqlite3_stmt** target;
        const char* sql;
        bool writes;
    };
    std::string batchSql = "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)";
    for (int i = 1; i < kWriteBatch; ++i)
        batchSql += ", (?, ?, ?)";
    const Statement statements[] = {
        {&begin_, "BEGIN", true},
        {&commit_, "COMMIT", true},
        {&rollback_, "ROLLBACK", true},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?, ?, ?)", true},
        {&upsertBatch_, batchSql.c_str(), true},
        {&delete_, "DELETE FROM prefs WHERE key = ?1", true},
        {&checkpoint_, "PRAGMA wal_checkpoint(FULL)", true},
    };
    for (const Statement& s : statements) {
        if (readOnly_ && s.writes) continue;
        if (sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr) != SQLITE_OK)
            return false;
    }
    // The read path must work in both modes; checked here so a bad file is refused at open.
    sqlite3_stmt* probe = nullptr;
    const bool ok =
        sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &probe, nullptr) == SQLITE_OK;
    sqlite3_finalize(probe);
    return ok;
}

std::vector<std::pair<std::string, PrefValue>> SqlitePrefsBackend::LoadAll() {
    std::vector<std::pair<std::string, PrefValue>> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) {
        Log::Warning("Could not read save file {}: {}", path_, sqlite3_errmsg(db_));
        return out;
    }
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(st, 0)));
        const int type = sqlite3_column_type(st, 2);
        const sqlite3_int64 number = sqlite3_column_int64(st, 2);
        switch (sqlite3_column_int(st, 1)) {
        case kKindInt:
            if (type == SQLITE_INTEGER && number >= INT32_MIN && number <= INT32_MAX) {
                out.emplace_back(std::move(key), static_cast<int32_t>(number));
                continue;
            }
            break;
        case kKindFloat:
            if (type == SQLITE_INTEGER && number >= 0 && number <= UINT32_MAX) {
                out.emplace_back(std::move(key), std::bit_cast<float>(static_cast<uint32_t>(number)));
                continue;
            }
            break;
        case kKindString:
            if (type == SQLITE_BLOB || type == SQLITE_TEXT) {
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, 2));
                const auto size = static_cast<size_t>(sqlite3_column_bytes(st, 2));
                out.emplace_back(std::move(key), bytes ? std::string(bytes, size) : std::string());
                continue;
            }
            break;
        default:
            break;
        }
        ++skipped;
    }
    if (rc != SQLITE_DONE) Log::Warning("Reading save file {} stopped early: {}", path_, sqlite3_errmsg(db_));
    if (skipped) Log::Warning("Save file {}: skipped {} entries of an unknown kind", path_, skipped);
    sqlite3_finalize(st);
    return out;
}

bool SqlitePrefsBackend::Step(sqlite3_stmt* statement, const char* what) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (rc == SQLITE_DONE || rc == SQLITE_ROW) return true;
    lastError_ = fmt::format("{}: {}", what, ErrorText(db_, rc));
    return false;
}

void SqlitePrefsBackend::RollBack() {
    // Some errors (a full disk, I/O) already rolled the transaction back.
    if (!sqlite3_get_autocommit(db_)) Step(rollback_, "rollback");
}

namespace {

// Binds one written value as parameters first, first + 1 and first + 2 (key, kind, value).
void BindWrite(sqlite3_stmt* st, int first, const PrefsBackend::Change& change) {
    sqlite3_bind_text64(st, first, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const PrefValue& value = *change.value;
    if (const auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(st, first + 1, kKindInt);
        sqlite3_bind_int64(st, first + 2, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(st, first + 1, kKindFloat);
        sqlite3_bind_int64(st, first + 2, std::bit_cast<uint32_t>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(st, first + 1, kKindString);
        // data() of a std::string is never null, so an empty string stays an empty BLOB.
        sqlite3_bind_blob64(st, first + 2, text.data(), text.size(), SQLITE_STATIC);
    }
}

} // namespace

bool SqlitePrefsBackend::WriteChanges(const std::vector<Change>& changes) {
    // Keys are unique within a commit, so deletes and writes may go in any order; writes go in batches,
    // since a statement step costs about as much as the row it writes.
    const Change* batch[kWriteBatch];
    int batched = 0;
    for (const Change& change : changes) {
        if (!change.value) {
            sqlite3_bind_text64(delete_, 1, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (!Step(delete_, "delete")) return false;
            continue;
        }
        batch[batched++] = &change;
        if (batched == kWriteBatch) {
            for (int i = 0; i < kWriteBatch; ++i)
                BindWrite(upsertBatch_, 1 + 3 * i, *batch[i]);
            if (!Step(upsertBatch_, "write")) return false;
            batched = 0;
        }
    }
    for (int i = 0; i < batched; ++i) {
        BindWrite(upsert_, 1, *batch[i]);
        if (!Step(upsert_, "write")) return false;
    }
    return true;
}

bool SqlitePrefsBackend::Commit(const std::vector<Change>& changes, bool waitForDisk) {
    if (readOnly_) {
        lastError_ = "the save file is open read-only";
        return false;
    }
    if (!changes.empty()) {
        if (!Step(begin_, "begin")) return false;
        if (!WriteChanges(changes) || !Step(commit_, "commit")) {
            RollBack();
            return false;
        }
    }
    if (waitForDisk) {
        // Copies the WAL into the file and syncs both, so every earlier frame commit is on the disk too.
        const int rc = sqlite3_step(checkpoint_);
        const bool complete = rc == SQLITE_ROW && sqlite3_column_int(checkpoint_, 0) == 0;
        sqlite3_reset(checkpoint_);
        if (!complete) {
            // The changes are committed; reporting failure makes the store write them again, which is
            // harmless.
            lastError_ = fmt::format("checkpoint: {}", ErrorText(db_, rc));
            return false;
        }
    }
    return true;
}

} // namespace engine
