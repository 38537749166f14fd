// A writer killed with SIGKILL in the middle of its frames leaves a sound file holding every frame it
// committed: at most its last frame is lost, and never part of one.
#include "engine/prefs/Prefs.h"
#include "tests/engine/prefs/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace engine {
namespace {

// What frame `f` writes into the large string key: differs every frame and spans pages.
std::string Tail(int32_t frame) {
    return std::string(3000, char('a' + frame % 26)) + std::to_string(frame);
}

// The child: opens the save, continues from its last frame and writes every frame until killed. After each
// commit it reports the frame number on `report`.
[[noreturn]] void WriteFramesForever(const std::string& path, int report) {
    Prefs::OpenFile(path);
    int32_t frame = Prefs::GetInt("frame");
    for (;;) {
        ++frame;
        Prefs::SetInt("f" + std::to_string(frame), frame); // a new key each frame
        for (int slot = 0; slot < 20; ++slot)
            Prefs::SetInt("slot" + std::to_string(slot), frame);
        Prefs::SetString("tail", Tail(frame));
        Prefs::SetInt("frame", frame);
        Prefs::CommitFrame();
        if (write(report, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

std::string IntegrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        else
            result = sqlite3_errmsg(db);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return result;
}

TEST(PrefsDurability, KilledWriterLosesAtMostItsLastFrame) {
    TempFolder folder;
    const std::string save = folder / "save.db";
    Prefs::Close(); // no open connection may cross the fork
    std::mt19937 random(12345);
    int32_t reported = 0;

    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            WriteFramesForever(save, fds[1]);
        }
        close(fds[1]);
        // Kill after a varying number of frames and at a varying point inside the next ones, so some kills
        // land inside a commit.
        const int32_t killAt = reported + 50 + int32_t(random() % 200);
        int32_t frame = 0;
        while (reported < killAt && read(fds[0], &frame, sizeof frame) == sizeof frame)
            reported = frame;
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 3000));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own";
        while (read(fds[0], &frame, sizeof frame) == sizeof frame)
            reported = frame; // sent before the kill
        close(fds[0]);

        // Checked on a copy, so the store below does its own recovery of the WAL the kill left behind.
        const std::string copy = folder / "check.db";
        for (const char* suffix : {"", "-wal"}) {
            std::filesystem::remove(copy + suffix);
            if (std::filesystem::exists(save + suffix))
                std::filesystem::copy_file(save + suffix, copy + suffix);
        }
        ASSERT_EQ(IntegrityCheck(copy), "ok");
        ASSERT_TRUE(Prefs::OpenFile(save));
        EXPECT_EQ(Prefs::TakeStartupNotice(), "");
        const int32_t last = Prefs::GetInt("frame");
        // Everything reported was committed; a frame committed just before its report may be there too.
        ASSERT_GE(last, reported);
        ASSERT_LE(last, reported + 1);
        for (int32_t f = 1; f <= last; ++f)
            ASSERT_EQ(Prefs::GetInt("f" + std::to_string(f)), f) << f;
        EXPECT_FALSE(Prefs::HasKey("f" + std::to_string(last + 1)));
        for (int slot = 0; slot < 20; ++slot)
            EXPECT_EQ(Prefs::GetInt("slot" + std::to_string(slot)), last);
        EXPECT_EQ(Prefs::GetString("tail"), Tail(last));
        Prefs::Close();
        reported = last;
    }
}

} // namespace
} // namespace engine
