// Every module's types, registered in one place for the executables and the content tests.
#pragma once

#include "engine/content/TypeRegistry.h"

namespace app {

// Registers the types of every module the game is built from, and declares their required resources.
void RegisterAllTypes(engine::TypeRegistry& registry);
// Joins every module to the frame loop and the console (content hooks, toolkit, input, ...), once.
void InstallAllModules();

} // namespace app
