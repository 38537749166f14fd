// What a scene load reports: the errors logged while it ran, each once, and written once.
#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;

// Logs a warning and several errors under a LogErrorCollector while a LogCapture records what is
// written, then compares both with the expected lists. While a collector lives, a repeated error
// is neither listed nor written again; a nested collector hands its errors to the outer one. After
// both are gone, repeats are written every time.
TEST(LogErrorCollector, CollectsEachErrorOnceAndWritesItOnce) {
    LogCapture written;
    std::vector<std::string> collected;
    {
        LogErrorCollector load;
        Log::Warning("a warning is not a failure");
        Log::Error("Bike.json: /children/4/template: no template \"Parts\"");
        Log::Error("Bike.json: /children/4/template: no template \"Parts\""); // the same, asked again
        // This text only wraps the error already reported above in a prefix, so it counts as a
        // repeat and shows up in neither list.
        Log::Error(
            "exception in Arena.Awake on 'Arena': Bike.json: /children/4/template: no template \"Parts\"");
        Log::Error("no AudioClip \"Sounds/Engine\"");
        {
            LogErrorCollector inner;
            Log::Error("inner failure");
            EXPECT_THAT(inner.errors(), ElementsAre("inner failure"));
        }
        // Stored outside the block, since load ends with it.
        collected = load.errors();
    }
    Log::Error("after the load"); // no collector: written as always
    Log::Error("after the load");
    EXPECT_THAT(collected, ElementsAre("Bike.json: /children/4/template: no template \"Parts\"",
                                       "no AudioClip \"Sounds/Engine\"", "inner failure"));
    EXPECT_THAT(written.Lines(), ElementsAre("a warning is not a failure",
                                             "Bike.json: /children/4/template: no template \"Parts\"",
                                             "no AudioClip \"Sounds/Engine\"", "inner failure",
                                             "after the load", "after the load"));
}
