// The save file on disk: exact round trips, damaged files moved aside with their bytes kept, files in use,
// layout migration, a folder that cannot be written, and every file the game leaves alone kept unwritten.
#include "engine/prefs/SqlitePrefsBackend.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <bit>
#include <functional>
#include <grp.h>
#include <limits>
#include <map>
#include <regex>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Files in the folder whose names are `<save>.corrupt-YYYYMMDD-HHMMSS[-N]`, without their companions.
std::vector<std::string> MovedAside(const TempFolder& folder, const std::string& save = "save.db") {
    // Dots in the save name are escaped so they match only themselves: "save.db" becomes
    // "save\.db". The whole file name must match, so a companion such as
    // "save.db.corrupt-20200102-030405-wal" is left out.
    const std::regex name(std::regex_replace(save, std::regex("\\."), "\\.") +
                          "\\.corrupt-\\d{8}-\\d{6}(-\\d+)?");
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        if (std::regex_match(entry.path().filename().string(), name)) found.push_back(entry.path().string());
    // A directory iterator gives no fixed order; sorting makes the result repeatable.
    std::sort(found.begin(), found.end());
    return found;
}

// Reads the layout number stored in the file's header through a read-only connection, so the check
// itself cannot change it. Gives -1 when no row comes back.
int UserVersion(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &st, nullptr);
    const int version = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
    // The statement must be finalized first: sqlite3_close refuses to close a connection that
    // still has one.
    sqlite3_finalize(st);
    sqlite3_close(db);
    return version;
}

// The bytes of the save and of each companion SQLite may keep beside it (absent ones as "<none>").
std::map<std::string, std::string> FilesOf(const std::string& save) {
    std::map<std::string, std::string> files;
    // Absent files get an entry too, so a companion that appears or vanishes shows up as a
    // difference just like changed bytes.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        files[suffix] = fs::exists(save + suffix) ? TempFolder::Read(save + suffix) : "<none>";
    return files;
}

// Runs statements on a connection of its own, so no store should hold the file at that moment.
// Closing the last connection to a WAL file folds the log into the main file, which leaves the
// edit in the save itself. It returns void because ASSERT_EQ can only be used in such functions.
void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

bool SameValue(const PrefValue& a, const PrefValue& b) {
    // Different types are never equal, and this check also keeps std::get<float>(b) below from
    // throwing.
    if (a.index() != b.index()) return false;
    // Floats are compared by their bits. With ==, a NaN would differ from itself, and -0.0f
    // (0x80000000) would pass as 0.0f (0x00000000).
    if (const float* f = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Runs `body` as an unprivileged user (root ignores folder permissions) and returns its error text, or
// "skip" when privileges cannot be dropped here.
std::string RunUnprivileged(const std::function<std::string()>& body) {
    // Without root the body runs in this very process, so whatever it opens stays open here unless
    // it closes it.
    if (geteuid() != 0) return body();
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    // Dropping root cannot be undone, so it happens in a child. Failed expectations there would
    // not reach this process, which is why the body reports by text through the pipe.
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        std::string result = "skip";
        // The order matters: once setuid has given up root, the process may no longer change its
        // groups. If any of the three fails, the body is not run and "skip" stands.
        if (setgroups(0, nullptr) == 0 && setgid(65534) == 0 && setuid(65534) == 0) result = body();
        (void)!write(fds[1], result.data(), result.size());
        // Leaves without running destructors or exit handlers: the child has copies of the
        // fixture's objects, and its TempFolder must not act on the folder the parent is still
        // using.
        _exit(0);
    }
    // While the parent holds the write end, the read loop below would never see the end of the
    // pipe.
    close(fds[1]);
    std::string result;
    char buffer[256];
    // Collects the text piece by piece until the child's end closes. This comes before waitpid,
    // because a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, size_t(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

// Works on real files in a temporary folder of its own. TearDown closes the store before the
// folder member is destroyed, so no connection outlives the files. Tests go through Prefs for what
// the game sees and through SqlitePrefsBackend directly where they need a second connection or
// another layout.
class PrefsSqlite : public testing::Test {
protected:
    void TearDown() override { Prefs::Close(); }

    // A real save with enough keys to span several pages, closed cleanly.
    void MakeSave(int keys) {
        ASSERT_TRUE(Prefs::OpenFile(save));
        // Values are 100 copies of one letter, cycling through the alphabet: key0 holds 'a', key25
        // 'z' and key26 'a' again. Nothing is committed here; Close writes it all. With 0 keys the
        // result is a valid but empty save.
        for (int i = 0; i < keys; ++i)
            Prefs::SetString("key" + std::to_string(i), std::string(100, 'a' + i % 26));
        Prefs::Close();
    }

    // Takes write permission off the folder; as root, first hands the folder and the save to the user
    // RunUnprivileged runs as.
    void MakeFolderReadOnly() {
        if (geteuid() == 0) {
            fs::permissions(folder.Path(),
                            fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
            // The user must own the folder and the save, so that the write bit removed below is
            // what stops it and not somebody else's ownership.
            ASSERT_EQ(chown(folder.Path().c_str(), 65534, 65534), 0);
            ASSERT_EQ(chown(save.c_str(), 65534, 65534), 0);
        }
        // Only the folder loses write permission; the save keeps its own mode. SQLite then cannot
        // create a journal or WAL beside the file, which it needs for writing.
        fs::permissions(folder.Path(),
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
    }

    // Must stay above `save`: members are initialized in the order they are declared, and the path
    // is built from the folder.
    TempFolder folder;
    std::string save = folder / "save.db";
};

TEST_F(PrefsSqlite, ValuesRoundTripExactlyAcrossReopen) {
    // Strings with a NUL inside are given an explicit length, since a plain literal would end at
    // the NUL: "a\0b" with length 3 keeps all its bytes. "Case" and "case" must come back as
    // separate keys.
    const std::vector<std::pair<std::string, PrefValue>> values = {
        {"int max", std::numeric_limits<int32_t>::max()},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int minus one", int32_t{-1}},
        {"negative zero", -0.0f},
        {"nan with payload", std::bit_cast<float>(uint32_t{0x7fc01234})},
        {"negative nan", std::bit_cast<float>(uint32_t{0xffc00001})},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"smallest subnormal", std::numeric_limits<float>::denorm_min()},
        {"largest float", std::numeric_limits<float>::max()},
        {"tenth", 0.1f},
        {"empty string", std::string()},
        {"bars", std::string("Red|Blue||Green|")},
        {"utf-8 ƒ 日本 🏍", std::string("Škoda ščř 日本語 🏍")},
        {"embedded nul", std::string("a\0b", 3)},
        {"not utf-8", std::string("\xff\xfe\x80")},
        {"long", std::string(200000, 'x')},
        {std::string("key\0nul", 7), int32_t{7}},
        {"Case", int32_t{1}},
        {"case", int32_t{2}},
    };
    ASSERT_TRUE(Prefs::OpenFile(save));
    for (const auto& [key, value] : values) {
        std::visit(
            [&key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>)
                    Prefs::SetInt(key, v);
                else if constexpr (std::is_same_v<T, float>)
                    Prefs::SetFloat(key, v);
                else
                    Prefs::SetString(key, v);
            },
            value);
    }
    // Both keys are committed once before they change, so the second commit has to remove one
    // existing row and change the type of another, rather than settle it in memory.
    Prefs::SetInt("deleted", 1);
    Prefs::SetInt("retyped", 1);
    Prefs::CommitFrame();
    Prefs::DeleteKey("deleted");
    Prefs::SetString("retyped", "now a string");
    Prefs::CommitFrame();
    Prefs::Close();

    ASSERT_TRUE(Prefs::OpenFile(save));
    EXPECT_EQ(Prefs::TakeStartupNotice(), "");
    // The extra one is "retyped": 19 listed values make 20 keys, and "deleted" must not be among
    // them.
    EXPECT_EQ(Prefs::All().size(), values.size() + 1);
    for (const auto& [key, value] : values) {
        SCOPED_TRACE(key);
        // GetRaw gives the value with its type and has no default that could hide a missing key.
        const auto read = Prefs::GetRaw(key);
        ASSERT_TRUE(read.has_value());
        EXPECT_TRUE(SameValue(*read, value));
    }
    EXPECT_FALSE(Prefs::HasKey("deleted"));
    EXPECT_EQ(Prefs::GetString("retyped"), "now a string");

    // Deleting has to reach the file too: Close commits it, and the reopened store must be empty.
    Prefs::DeleteAll();
    Prefs::Close();
    ASSERT_TRUE(Prefs::OpenFile(save));
    EXPECT_TRUE(Prefs::All().empty());
}

TEST_F(PrefsSqlite, CreatesMissingFolders) {
    const std::string nested = folder / "a/b/c/save.db";
    ASSERT_TRUE(Prefs::OpenFile(nested));
    Prefs::SetInt("A", 1);
    Prefs::Save();
    Prefs::Close();
    // Reopening drops the values in memory, so the read below can only be answered from the file
    // in the new folders.
    ASSERT_TRUE(Prefs::OpenFile(nested));
    EXPECT_EQ(Prefs::GetInt("A"), 1);
}

TEST_F(PrefsSqlite, DamagedFileIsMovedAsideWithItsBytesAndAFreshStoreStarts) {
    struct Case {
        const char* name;
        std::function<void()> damage; // leaves a bad file at `save`
    };
    const Case cases[] = {
        {"garbage bytes with a stale wal beside them",
         [&] {
             // Two bad files that belong together: the log has to follow the save to its new name,
             // or it would lie beside the fresh database.
             TempFolder::Write(save, std::string(5000, '\x5a') + "not a database");
             TempFolder::Write(save + "-wal", "stale wal bytes");
         }},
        {"truncated database",
         [&] {
             MakeSave(300);
             // Leaves 3 * 4096 + 123 = 12411 bytes. With pages of 4096 bytes that is three whole
             // pages and a piece of a fourth, fewer than the header promises.
             fs::resize_file(save, 3 * 4096 + 123);
         }},
        {"database header over garbage",
         [&] { TempFolder::Write(save, std::string("SQLite format 3\0", 16) + std::string(8000, '\x01')); }},
        {"another program's database",
         [&] {
             // This file is sound SQLite, but its only table is not one the store knows, so it is
             // handled like a damaged one.
             sqlite3* db = nullptr;
             sqlite3_open(save.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB)", nullptr, nullptr,
                          nullptr);
             sqlite3_close(db);
         }},
        {"a save whose index lists another column, under a long name",
         [&] {
             // The integrity check then reports every row, each line naming the index.
             MakeSave(0);
             // 3000 characters in the name make each line of the integrity report that long, which
             // puts the log limit checked below to the test.
             const std::string index = "\"" + std::string(3000, 'i') + "\"";
             // Swaps the root pages of the two indexes, so each points at the other's entries.
             // Rows hold x and -x, for example 5 and -5, so no entry fits its row. The old root
             // pages are first copied to a temporary table, because after the first row is updated
             // the schema no longer holds both.
             RunSql(save, "CREATE TABLE t(a, b); CREATE INDEX " + index +
                              " ON t(a); CREATE INDEX ib ON t(b); "
                              "WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM n WHERE x < 300) "
                              "INSERT INTO t SELECT x, -x FROM n; "
                              "CREATE TEMP TABLE roots AS SELECT name, rootpage FROM sqlite_schema WHERE "
                              "type = 'index'; "
                              "PRAGMA writable_schema = ON; "
                              "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM roots "
                              "WHERE roots.name <> sqlite_master.name) WHERE type = 'index'");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases use one folder, and each later expects exactly one moved file, so leftovers of
        // the case before must go.
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry.path());
        c.damage();
        // Read before opening, since the open moves the file away from this path.
        const std::string original = TempFolder::Read(save);
        const bool hadWal = fs::exists(save + "-wal");
        const std::string originalWal = hadWal ? TempFolder::Read(save + "-wal") : "";

        LogCapture log;
        // A damaged save still counts as opened: the caller gets a working, empty store at the
        // same path.
        ASSERT_TRUE(Prefs::OpenFile(save));
        const auto moved = MovedAside(folder);
        ASSERT_EQ(moved.size(), 1u);
        // Compared as booleans: a mismatch would print kilobytes of bytes.
        EXPECT_TRUE(TempFolder::Read(moved[0]) == original);
        if (hadWal) {
            // The log keeps its suffix behind the new name, so SQLite would still pair the two
            // files.
            EXPECT_TRUE(TempFolder::Read(moved[0] + "-wal") == originalWal);
        }
        EXPECT_TRUE(log.Contains(moved[0]));
        // However long the integrity report is, each log line has to stay under 500 characters.
        for (const std::string& line : log.Lines())
            EXPECT_LT(line.size(), 500u) << line.substr(0, 300);
        const std::string notice = Prefs::TakeStartupNotice();
        // The player's notice carries the file name alone, while the log has the full path.
        EXPECT_NE(notice.find(fs::path(moved[0]).filename().string()), std::string::npos) << notice;
        EXPECT_TRUE(Prefs::All().empty());

        // The fresh store at the original path works and is not flagged again.
        Prefs::SetInt("Fresh", 1);
        Prefs::Close();
        ASSERT_TRUE(Prefs::OpenFile(save));
        EXPECT_EQ(Prefs::GetInt("Fresh"), 1);
        EXPECT_EQ(Prefs::TakeStartupNotice(), "");
        Prefs::Close();
        // Still one after two more closes and one more open: the fresh file was accepted as a good
        // save.
        EXPECT_EQ(MovedAside(folder).size(), 1u);
    }
}

TEST_F(PrefsSqlite, MovingAsideNeverReplacesAnEarlierMovedFile) {
    // Two damaged files within the same second must both survive.
    for (const char* bytes : {"first damaged file", "second damaged file"}) {
        // The time in the new name counts whole seconds, so both files can ask for the same name;
        // the optional number at its end keeps them apart.
        TempFolder::Write(save, std::string(bytes) + std::string(4000, '!'));
        ASSERT_TRUE(Prefs::OpenFile(save));
        Prefs::Close();
    }
    const auto moved = MovedAside(folder);
    ASSERT_EQ(moved.size(), 2u);
    // Six characters are enough to tell them apart: "first " with its space and "second". Sorting
    // the contents makes it irrelevant which of them got the number.
    std::vector<std::string> contents = {TempFolder::Read(moved[0]).substr(0, 6),
                                         TempFolder::Read(moved[1]).substr(0, 6)};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first ", "second"}));
}

TEST_F(PrefsSqlite, AFolderInTheSavesPlaceIsReportedAndLeftThere) {
    fs::create_directory(save);
    TempFolder::Write(save + "/inside", "the player's own file");
    LogCapture log;
    // False means that nothing will be saved, not that Prefs is unusable: the calls below still
    // work in memory.
    EXPECT_FALSE(Prefs::OpenFile(save));
    EXPECT_NE(Prefs::TakeStartupNotice().find("not a file"), std::string::npos);
    EXPECT_TRUE(log.Contains(save));
    EXPECT_TRUE(MovedAside(folder).empty());
    EXPECT_EQ(TempFolder::Read(save + "/inside"), "the player's own file");
    Prefs::SetInt("Session", 1); // the game still runs, in memory
    EXPECT_EQ(Prefs::GetInt("Session"), 1);
}

TEST_F(PrefsSqlite, FileInUseByAnotherCopyIsLeftAlone) {
    MakeSave(3);
    std::string firstNotice;
    // A second connection in the same process stands in for another running game; the file stays
    // taken until `first` is reset.
    auto first = SqlitePrefsBackend::Open(save, &firstNotice);
    ASSERT_TRUE(first);

    EXPECT_FALSE(Prefs::OpenFile(save));
    EXPECT_NE(Prefs::TakeStartupNotice().find("another copy"), std::string::npos);
    EXPECT_TRUE(MovedAside(folder).empty());
    Prefs::SetInt("Session", 1); // the game still runs, in memory
    EXPECT_EQ(Prefs::GetInt("Session"), 1);
    Prefs::Close();

    // The first connection still reads its three rows, so the refused open did not disturb it.
    EXPECT_EQ(first->LoadAll().size(), 3u);
    first.reset();
    ASSERT_TRUE(Prefs::OpenFile(save));
    // Three and not four: "Session" lived in memory only and went away with Close.
    EXPECT_EQ(Prefs::All().size(), 3u);
}

TEST_F(PrefsSqlite, LayoutMigratesForwardInOneTransaction) {
    ASSERT_TRUE(Prefs::OpenFile(save));
    Prefs::SetInt("OldName", 5);
    Prefs::SetInt("Other", 6);
    Prefs::Close();
    ASSERT_EQ(UserVersion(save), 1);

    // Builds a migration step that renames one key. The flag is captured by value, because the
    // step is stored in a layout and runs after this lambda has returned.
    auto renameStep = [](bool succeed) {
        return [succeed](sqlite3* db) {
            const bool ok = sqlite3_exec(db, "UPDATE prefs SET key = 'NewName' WHERE key = 'OldName'",
                                         nullptr, nullptr, nullptr) == SQLITE_OK;
            return ok && succeed; // a failing step has already changed a row: it must all roll back
        };
    };
    // Starts from the current layout and raises the version together with the added step, as a
    // later build would.
    SqlitePrefsBackend::Layout failing = SqlitePrefsBackend::CurrentLayout();
    failing.version = 2;
    failing.steps.push_back(renameStep(false));
    std::string notice;
    EXPECT_EQ(SqlitePrefsBackend::Open(save, failing, &notice), nullptr);
    EXPECT_FALSE(notice.empty());
    EXPECT_EQ(UserVersion(save), 1);
    {
        // The block closes this backend before the next open, which would otherwise find the file
        // in use.
        auto current = SqlitePrefsBackend::Open(save);
        ASSERT_TRUE(current);
        // The old name is back although the failing step had already renamed it, so the rename and
        // the version change were undone together.
        EXPECT_EQ(current->LoadAll().front().first, "OldName");
    }

    SqlitePrefsBackend::Layout next = SqlitePrefsBackend::CurrentLayout();
    next.version = 2;
    next.steps.push_back(renameStep(true));
    {
        auto migrated = SqlitePrefsBackend::Open(save, next, &notice);
        ASSERT_TRUE(migrated);
        const auto all = migrated->LoadAll();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0].first, "NewName");
        EXPECT_EQ(all[0].second, PrefValue(int32_t{5}));
    }
    // Read only after the migrated backend is closed, so the number comes from the finished file.
    EXPECT_EQ(UserVersion(save), 2);

    // This build cannot know a newer layout: the file is left exactly as it is.
    const std::string before = TempFolder::Read(save);
    EXPECT_FALSE(Prefs::OpenFile(save));
    EXPECT_NE(Prefs::TakeStartupNotice().find("newer version"), std::string::npos);
    // Neither this write nor the Close after it may touch the newer file; the byte comparison
    // below would show it.
    Prefs::SetInt("Session", 1);
    Prefs::Close();
    EXPECT_TRUE(TempFolder::Read(save) == before);
    EXPECT_TRUE(MovedAside(folder).empty());
}

TEST_F(PrefsSqlite, AFileKeptAsItIsIsNeverWritten) {
    // A layout this build cannot know, and a migration step that fails after changing a row.
    SqlitePrefsBackend::Layout failing = SqlitePrefsBackend::CurrentLayout();
    failing.version = 2;
    // Sets every value to 0 before failing, so a rollback that missed a row would change the
    // file's bytes.
    failing.steps.push_back([](sqlite3* db) {
        sqlite3_exec(db, "UPDATE prefs SET value = 0", nullptr, nullptr, nullptr);
        return false;
    });
    // Outcomes are text and not bool because the unprivileged case needs a third answer, "skip".
    auto opened = [](bool store) -> std::string { return store ? "opened" : "refused"; };
    // The returned store is a temporary that is destroyed within this expression, so the file is
    // closed again before its bytes are compared.
    const auto openCurrent = [&] { return opened(SqlitePrefsBackend::Open(save, nullptr) != nullptr); };
    const auto openFailing = [&] {
        return opened(SqlitePrefsBackend::Open(save, failing, nullptr) != nullptr);
    };
    const auto openUnprivileged = [&] {
        return RunUnprivileged([&]() -> std::string {
            if (access(save.c_str(), R_OK) != 0) return "skip"; // a temp folder the other user cannot reach
            auto store = SqlitePrefsBackend::Open(save, nullptr);
            // A store alone is not enough here: it must also say that it is read-only.
            return store && store->ReadOnly() ? "opened" : "no read-only store";
        });
    };
    const auto newer = [&] { RunSql(save, "PRAGMA user_version = 2"); };
    // The journal mode is kept in the database header, so later opens meet a file that does not
    // use a WAL.
    const auto rollbackJournal = [&] { RunSql(save, "PRAGMA journal_mode = DELETE"); };
    // Declared outside the cases so that the connection made by one case's `make` lives through
    // its `open`; the loop resets it afterwards.
    std::unique_ptr<SqlitePrefsBackend> otherCopy;
    struct Case {
        const char* name;
        std::function<void()> make; // turns the save MakeSave left into the case's file
        std::function<std::string()> open;
        const char* outcome;
    };
    const Case cases[] = {
        {"newer layout", newer, openCurrent, "refused"},
        {"newer layout with a rollback journal", [&] { rollbackJournal(), newer(); }, openCurrent, "refused"},
        {"newer layout whose last session is still in its -wal",
         [&] {
             // The files as a crash of the newer game leaves them: copied while it had them open.
             const std::string live = folder / "live.db";
             // The version change must exist only in the log. Automatic checkpoints are turned off
             // and the files are copied while the connection is open, because closing it would
             // fold the log into the main file. In the copy the main file still says 1 and its
             // -wal says 2, so an open that ignores the log would take it for a current save.
             fs::rename(save, live);
             sqlite3* db = nullptr;
             ASSERT_EQ(sqlite3_open(live.c_str(), &db), SQLITE_OK);
             sqlite3_exec(db,
                          "PRAGMA wal_autocheckpoint = 0; PRAGMA user_version = 2; "
                          "INSERT INTO prefs VALUES('newer', 0, 1)",
                          nullptr, nullptr, nullptr);
             fs::copy_file(live, save);
             fs::copy_file(live + "-wal", save + "-wal");
             sqlite3_close(db);
             fs::remove(live);
         },
         openCurrent, "refused"},
        {"in use by another copy", [&] { otherCopy = SqlitePrefsBackend::Open(save); }, openCurrent,
         "refused"},
        {"failed migration", [] {}, openFailing, "refused"},
        {"failed migration of a file with a rollback journal", rollbackJournal, openFailing, "refused"},
        {"our layout without our table",
         [&] { RunSql(save, "PRAGMA journal_mode = DELETE; ALTER TABLE prefs RENAME TO other"); },
         openCurrent, "refused"},
        {"read-only folder", [&] { MakeFolderReadOnly(); }, openUnprivileged, "opened"},
        {"read-only folder, file with a rollback journal",
         [&] {
             rollbackJournal();
             MakeFolderReadOnly();
         },
         openUnprivileged, "opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            fs::remove_all(entry.path());
        MakeSave(40);
        c.make();
        // Taken after `make`, so the bytes compared are those the open under test finds,
        // companions included.
        const auto before = FilesOf(save);
        const std::string outcome = c.open();
        if (outcome != "skip") {
            EXPECT_EQ(outcome, c.outcome);
            const auto after = FilesOf(save);
            for (const auto& [suffix, bytes] : before) {
                // Compared as booleans: a mismatch would print kilobytes of bytes.
                EXPECT_TRUE(after.at(suffix) == bytes) << "save.db" << suffix << " changed";
            }
            EXPECT_TRUE(MovedAside(folder).empty());
        }
        // Lets go of the file before the next case deletes it and makes a new save.
        otherCopy.reset();
        // Restores the write permission that the read-only cases took away, so the folder can be
        // emptied again.
        fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    }
}

TEST_F(PrefsSqlite, ReadOnlyFolderKeepsTheFileAndShowsItsValues) {
    MakeSave(5);
    const std::string before = TempFolder::Read(save);
    MakeFolderReadOnly();

    // The body returns the first thing that went wrong, or an empty text when all is well, since
    // it may run in a child process.
    const std::string error = RunUnprivileged([&]() -> std::string {
        if (access(save.c_str(), R_OK) != 0) return "skip"; // a temp folder the other user cannot reach
        LogCapture log;
        if (!Prefs::OpenFile(save)) return "no store was opened";
        if (Prefs::TakeStartupNotice().find("cannot be written") == std::string::npos) return "no notice";
        if (Prefs::All().size() != 5) return "the saved values are not shown";
        Prefs::SetInt("key0", 99);
        Prefs::CommitFrame();
        Prefs::CommitFrame();
        // Two commits were tried and both failed: key0 is still pending once, and reads already
        // give the new 99.
        if (Prefs::PendingCount() != 1 || Prefs::GetInt("key0") != 99) return "the write was not kept";
        if (!log.Contains("Saving failed")) return "the failure was not reported";
        // Needed when the body ran in this process: the store must let go of the file before the
        // checks below.
        Prefs::Close();
        return "";
    });
    if (error == "skip") GTEST_SKIP() << "cannot drop privileges here";
    EXPECT_EQ(error, "");

    // The folder must be writable again before the save is reopened as a normal store below.
    fs::permissions(folder.Path(), fs::perms::owner_all, fs::perm_options::add);
    EXPECT_TRUE(TempFolder::Read(save) == before);
    EXPECT_TRUE(MovedAside(folder).empty());
    ASSERT_TRUE(Prefs::OpenFile(save));
    EXPECT_EQ(Prefs::All().size(), 5u);
    // The value MakeSave wrote for key0: the 99 never reached the file.
    EXPECT_EQ(Prefs::GetString("key0"), std::string(100, 'a'));
}

} // namespace
} // namespace engine
