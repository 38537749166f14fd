// The physics module's part of the console: the rigid bodies' velocities in the `hash` command.
#pragma once

namespace engine {

void InstallPhysicsConsoleHooks();

} // namespace engine
