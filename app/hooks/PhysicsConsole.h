// The physics part of the console: the rigid bodies' velocities in the `hash` command, installed by the app.
#pragma once

namespace app {

void InstallPhysicsConsoleHooks();

} // namespace app
