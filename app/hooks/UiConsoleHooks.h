// The console's interface commands: click, press, release and drag of a widget, and the widget
// members of `object` (alpha as drawn, text, enabled, colour).
#pragma once

namespace app {

void InstallUiConsoleHooks();

} // namespace app
