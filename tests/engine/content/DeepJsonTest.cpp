// A content file nested past the reader's limit is a content error naming the file, for a template
// and for every other asset read as JSON, not a crash.
#include "engine/content/ContentError.h"
#include "engine/content/TemplateExpander.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

using testing::HasSubstr;
namespace fs = std::filesystem;

TEST(DeepContentJson, IsAContentErrorNamingTheFile) {
    const fs::path file = fs::temp_directory_path() / ("moto-deep-" + std::to_string(::getpid()) + ".json");
    const int depth = 200000;
    std::ofstream(file) << R"({"name": "Deep", "components": [{"type": "Part", "offsets": )"
                        << std::string(depth, '[') << std::string(depth, ']') << "}]}";
    try {
        engine::TemplateExpander::ReadJsonFile(file.string());
        ADD_FAILURE() << "read a document nested " << depth << " deep";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.file(), file.string());
        EXPECT_THAT(e.message(), HasSubstr("nested deeper than 128 levels"));
    }
    fs::remove(file);
}
