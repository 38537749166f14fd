// The store's own rules, over a fake disk: typed reads, immediate visibility, one commit per frame, and
// keeping writes through failed commits.
#include "engine/prefs/Prefs.h"
#include "engine/core/Log.h"
#include "tests/engine/prefs/FailingPrefsBackend.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

// Each test drives the global Prefs store through a FailingPrefsBackend whose FakeDisk the fixture
// also holds, so a test can preset what a load finds, switch commits to failing and inspect what
// arrived. SetUp opens the store on an empty disk; a test that needs other contents or a notice
// fills the disk and then calls Reopen, since they are picked up at open. The counters on the disk
// tell a commit that was sent from one that was skipped. Prefs is shared by the whole process, so
// TearDown closes it before the next test starts.
class PrefsStore : public testing::Test {
protected:
    void SetUp() override { Reopen(); }
    void TearDown() override { Prefs::Close(); }
    // The backend is new on each call but the disk is the same object, so contents, counters and
    // the failure switch carry over into the reopened store.
    void Reopen() { Prefs::Open(std::make_unique<FailingPrefsBackend>(disk)); }

    static std::vector<std::string> Keys(const std::vector<PrefsBackend::Change>& changes) {
        std::vector<std::string> keys;
        for (const auto& c : changes)
            keys.push_back(c.key);
        return keys;
    }
    static long Count(const LogCapture& log, std::string_view text) {
        // Counts lines, not occurrences: a line holding the text twice adds one. The iterators
        // come from separate Lines() calls, so Lines() has to return a reference to one container.
        return std::count_if(log.Lines().begin(), log.Lines().end(),
                             [&](const std::string& l) { return l.find(text) != std::string::npos; });
    }

    std::shared_ptr<FakeDisk> disk = std::make_shared<FakeDisk>();
};

TEST_F(PrefsStore, ReadsGiveTheStoredValueOnlyForItsOwnType) {
    struct Case {
        const char* name;
        std::optional<PrefValue> stored; // written under "Key"
        const char* readKey;
        int32_t expectInt;
        float expectFloat;
        std::string expectString;
    };
    // Defaults used for every read: 7, 2.5f, "dflt".
    const Case cases[] = {
        {"missing key", std::nullopt, "Key", 7, 2.5f, "dflt"},
        {"int", PrefValue(int32_t{42}), "Key", 42, 2.5f, "dflt"},
        {"int zero is a value, not the default", PrefValue(int32_t{0}), "Key", 0, 2.5f, "dflt"},
        {"float", PrefValue(1.25f), "Key", 7, 1.25f, "dflt"},
        {"string holding digits", PrefValue(std::string("42")), "Key", 7, 2.5f, "42"},
        {"empty string is a value", PrefValue(std::string()), "Key", 7, 2.5f, ""},
        {"keys are case-sensitive", PrefValue(int32_t{42}), "key", 7, 2.5f, "dflt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so the "Key" of the case before must go first; otherwise
        // "missing key" could find a leftover.
        Prefs::DeleteAll();
        if (c.stored) {
            // Picks the setter from the type held by the variant; whatever is neither int32_t nor
            // float goes to SetString.
            std::visit(
                [](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int32_t>)
                        Prefs::SetInt("Key", v);
                    else if constexpr (std::is_same_v<T, float>)
                        Prefs::SetFloat("Key", v);
                    else
                        Prefs::SetString("Key", v);
                },
                *c.stored);
        }
        // All three getters read the same key, so a case also proves that nothing is converted:
        // with 1.25f stored, GetInt gives 7 and GetString gives "dflt".
        EXPECT_EQ(Prefs::GetInt(c.readKey, 7), c.expectInt);
        EXPECT_EQ(Prefs::GetFloat(c.readKey, 2.5f), c.expectFloat);
        EXPECT_EQ(Prefs::GetString(c.readKey, "dflt"), c.expectString);
        // HasKey ignores the type but not the case of letters: with "Key" stored, asking for "key"
        // is false.
        EXPECT_EQ(Prefs::HasKey(c.readKey), c.stored && std::string(c.readKey) == "Key");
    }
}

TEST_F(PrefsStore, WritesAreVisibleAtOnceAndAKeyHoldsOneType) {
    Prefs::SetInt("Coins", 100);
    EXPECT_EQ(Prefs::GetInt("Coins"), 100); // before any commit
    EXPECT_TRUE(disk->contents.empty());

    Prefs::SetString("Coins", "many"); // the new type replaces the old one
    EXPECT_EQ(Prefs::GetInt("Coins", -1), -1);
    EXPECT_EQ(Prefs::GetString("Coins"), "many");
    EXPECT_EQ(Prefs::GetRaw("Coins"), PrefValue(std::string("many")));
    // One entry, so the string took the integer's place instead of standing beside it under the
    // same name.
    EXPECT_EQ(Prefs::All().size(), 1u);

    Prefs::DeleteKey("Coins");
    EXPECT_FALSE(Prefs::HasKey("Coins"));
    EXPECT_EQ(Prefs::GetRaw("Coins"), std::nullopt);
    EXPECT_EQ(Prefs::GetString("Coins", "none"), "none");
}

TEST_F(PrefsStore, EachFrameSendsItsPendingKeysInOneCommit) {
    disk->contents = {{"Old", int32_t{1}}, {"Other", int32_t{2}}};
    Reopen();
    ASSERT_EQ(Prefs::GetInt("Old"), 1);

    Prefs::SetInt("A", 1);
    Prefs::SetInt("A", 2); // the last write wins and the key is sent once
    Prefs::SetFloat("B", 0.5f);
    Prefs::DeleteKey("Old");
    Prefs::DeleteKey("Missing"); // nothing to delete: not pending
    // A counts once despite two writes, B is new and Old is a deletion, which makes three.
    EXPECT_EQ(Prefs::PendingCount(), 3u);

    Prefs::CommitFrame();
    // Exactly one commit also shows that Reopen sent nothing when it closed the idle store from
    // SetUp.
    ASSERT_EQ(disk->commits.size(), 1u);
    EXPECT_EQ(Keys(disk->commits[0]), (std::vector<std::string>{"A", "B", "Old"}));
    EXPECT_EQ(disk->commits[0][0].value, PrefValue(int32_t{2}));
    // A deletion travels as a change without a value.
    EXPECT_EQ(disk->commits[0][2].value, std::nullopt);
    EXPECT_EQ(disk->contents, (std::map<std::string, PrefValue, std::less<>>{
                                  {"A", int32_t{2}}, {"B", 0.5f}, {"Other", int32_t{2}}}));
    EXPECT_EQ(Prefs::PendingCount(), 0u);
    // A frame commit does not ask the backend to wait for the disk; Save and closing with pending
    // writes do.
    EXPECT_EQ(disk->waitedForDisk, 0);

    Prefs::CommitFrame(); // a frame without writes costs the backend nothing
    EXPECT_EQ(disk->attempts, 1);

    // "Other" was loaded and never written in this session, so DeleteAll has to cover loaded keys
    // as well as changed ones.
    Prefs::DeleteAll();
    Prefs::CommitFrame();
    EXPECT_TRUE(disk->contents.empty());
}

TEST_F(PrefsStore, FailedCommitKeepsWritesRetriesAndReportsOncePerOutage) {
    LogCapture log;
    disk->contents = {{"Saved", int32_t{5}}};
    Reopen();
    disk->fail = true;
    Prefs::SetInt("Level", 3);
    for (int frame = 0; frame < 3; ++frame)
        Prefs::CommitFrame();
    Prefs::SetInt("Coins", 9); // written while the disk is failing
    Prefs::CommitFrame();

    EXPECT_EQ(disk->attempts, 4); // retried every frame
    // Level from the first frame and Coins from the fourth are both still waiting; a failed commit
    // drops neither.
    EXPECT_EQ(Prefs::PendingCount(), 2u);
    EXPECT_EQ(Prefs::GetInt("Level"), 3);
    EXPECT_EQ(disk->contents, (std::map<std::string, PrefValue, std::less<>>{{"Saved", int32_t{5}}}));
    // Four failed attempts give one line, so a full disk does not flood the log every frame.
    EXPECT_EQ(Count(log, "Saving failed"), 1);
    EXPECT_TRUE(log.Contains("no space left on the fake disk"));

    disk->fail = false;
    Prefs::CommitFrame();
    EXPECT_EQ(disk->contents, (std::map<std::string, PrefValue, std::less<>>{
                                  {"Coins", int32_t{9}}, {"Level", int32_t{3}}, {"Saved", int32_t{5}}}));
    EXPECT_EQ(Prefs::PendingCount(), 0u);
    EXPECT_EQ(Count(log, "Saving works again"), 1);

    disk->fail = true; // a second outage is reported again
    Prefs::SetInt("Level", 4);
    Prefs::CommitFrame();
    Prefs::CommitFrame();
    // The success in between ended the first outage. The two failures after it add one line, not
    // two.
    EXPECT_EQ(Count(log, "Saving failed"), 2);
}

TEST_F(PrefsStore, SaveWaitsForTheDiskEvenWithNothingPending) {
    Prefs::SetInt("A", 1);
    Prefs::Save();
    EXPECT_EQ(disk->waitedForDisk, 1);
    EXPECT_EQ(disk->contents.count("A"), 1u);
    // Earlier frame commits may still be only in the OS cache: Save() must reach the backend regardless.
    Prefs::Save();
    EXPECT_EQ(disk->waitedForDisk, 2);
    // The second Save had no changes to send, yet the backend still received a commit, with an
    // empty list.
    EXPECT_TRUE(disk->commits.back().empty());
}

TEST_F(PrefsStore, OpenLoadsTheDiskAndCloseCommitsWhatIsPending) {
    disk->contents = {{"Name", std::string("rider")}};
    disk->notice = "moved aside";
    Reopen();
    EXPECT_EQ(Prefs::GetString("Name"), "rider");
    EXPECT_EQ(Prefs::TakeStartupNotice(), "moved aside");
    EXPECT_EQ(Prefs::TakeStartupNotice(), ""); // shown once

    Prefs::SetInt("Level", 2);
    auto other = std::make_shared<FakeDisk>();
    Prefs::Open(std::make_unique<FailingPrefsBackend>(other)); // opening another store closes this one
    EXPECT_EQ(disk->contents.count("Level"), 1u);
    // The one wait comes from closing the store with Level pending; the earlier Reopen closed an
    // idle store and added none.
    EXPECT_EQ(disk->waitedForDisk, 1);
    EXPECT_FALSE(Prefs::HasKey("Name"));

    Prefs::Close();
    EXPECT_FALSE(Prefs::HasKey("Name"));
}

TEST_F(PrefsStore, WithoutAnOpenStoreCallsWorkInMemory) {
    Prefs::Close();
    Prefs::SetInt("A", 1);
    Prefs::SetString("B", "x");
    EXPECT_EQ(Prefs::GetInt("A"), 1);
    Prefs::CommitFrame();
    Prefs::Save();
    // With no backend, committing still clears the pending list, so it cannot grow for the whole
    // session, and the values stay readable.
    EXPECT_EQ(Prefs::PendingCount(), 0u);
    EXPECT_EQ(Prefs::GetString("B"), "x");
    Prefs::DeleteAll();
    EXPECT_TRUE(Prefs::All().empty());
}

} // namespace
} // namespace engine
