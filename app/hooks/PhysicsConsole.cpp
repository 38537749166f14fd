// The `hash` hook: every rigid body's linear and angular velocity in tree order, so two runs of one
// script agree on motion, not only on where things are.
#include "app/hooks/PhysicsConsole.h"

#include "engine/console/Console.h"
#include "engine/physics/Physics.h"

namespace app {

using namespace engine;

void InstallPhysicsConsoleHooks() {
    Console::SetHook("hash", [](const ConsoleHookCall&) -> nlohmann::json { return Physics::BodiesState(); });
}

} // namespace app
