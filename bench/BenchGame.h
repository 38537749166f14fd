// The game as the executable starts it, for the benchmarks that load real scenes: every type and
// module, the content folder, a save store in memory and the game's controls.
#pragma once

#include "app/types/AllTypes.h"
#include "app/types/GameControls.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

#include <cstdio>
#include <memory>
#include <string>

namespace bench {

// False (with the reason on standard error) when the game's controls cannot be read.
inline bool StartGame(const char* bench, const std::string& contentDir = MOTO_CONTENT_DIR) {
    engine::Resources::SetRoot(contentDir);
    app::RegisterAllTypes(engine::TypeRegistry::Global());
    app::InstallAllModules();
    engine::Prefs::OpenMemory();
    if (std::string why; !app::LoadGameControls(why)) {
        std::fprintf(stderr, "%s: %s\n", bench, why.c_str());
        return false;
    }
    return true;
}

// A headless ride: the seeded random stream, a fixed frame time and the save store's frame commit.
inline void UseFixedSteps(double step) {
    engine::Random::Seed(1);
    engine::FrameLoop::SetClock(std::make_unique<engine::FixedStepClock>(step));
    engine::FrameLoop::AddHook(engine::FramePhase::EndOfFrame, [] { engine::Prefs::CommitFrame(); });
}

} // namespace bench
