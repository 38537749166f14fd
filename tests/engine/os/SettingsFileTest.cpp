// The settings file's string members: read together or not at all, a problem named and nothing changed.
#include "engine/os/SettingsFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

// Writes each text to a temporary file, reads two strings from it and compares them with the
// expected values. Both start as "old", so a value that was not touched can be seen. A missing
// file or an absent key is no error and keeps the old value, while one bad member, such as a
// pageUrl of 7, also holds back the valid storeUrl beside it.
TEST(SettingsFile, ReadsItsStringsTogetherOrNotAtAll) {
    // The process id keeps test runs at the same time from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("moto_settings_" + std::to_string(getpid()) + ".json");
    // Balanced brackets nested 400 deep after a valid storeUrl: the depth alone must make the read
    // fail.
    const std::string deep =
        "{\"storeUrl\": \"deep\", \"x\": " + std::string(400, '[') + std::string(400, ']') + "}";
    struct Case {
        std::string text; // empty: no file
        const char* store;
        const char* page;
        bool error;
    } cases[] = {
        {"", "old", "old", false},
        {R"({"storeUrl": "https://a.example/s", "pageUrl": "https://a.example/p", "other": 3})",
         "https://a.example/s", "https://a.example/p", false},
        {"// the player's\n{\"storeUrl\": \"x\"}", "x", "old", false},
        {R"({"storeUrl": "new", "pageUrl": 7})", "old", "old", true},
        {R"(["storeUrl", "x"])", "old", "old", true},
        {"{\"storeUrl\": ", "old", "old", true},
        {deep, "old", "old", true},
    };
    for (const auto& c : cases) {
        // Clears the previous case's file, so that an empty text really means no file.
        std::filesystem::remove(path);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // it is read.
        if (!c.text.empty()) std::ofstream(path) << c.text;
        std::string store = "old", page = "old", error;
        const engine::SettingsString fields[] = {{"storeUrl", &store}, {"pageUrl", &page}};
        engine::ReadSettingsStrings(path.string(), fields, "kept", error);
        EXPECT_EQ(store, c.store) << c.text.substr(0, 60);
        EXPECT_EQ(page, c.page) << c.text.substr(0, 60);
        EXPECT_EQ(!error.empty(), c.error) << error;
        if (c.error) {
            // The caller's own word must appear in the message.
            EXPECT_NE(error.find("kept"), std::string::npos) << error;
        }
    }
    std::filesystem::remove(path);
}

} // namespace
