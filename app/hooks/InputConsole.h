// Connects the console's `key down|up NAME` to the input queue; the executables call it at start.
#pragma once

namespace app {

void InstallInputConsoleHooks();

} // namespace app
