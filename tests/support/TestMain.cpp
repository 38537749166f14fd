// The main of every test executable: quiet logs unless MOTO_LOG asks for more.
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    if (!std::getenv("MOTO_LOG")) engine::Log::SetLevel(engine::LogLevel::Warning);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
