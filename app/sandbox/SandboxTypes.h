// The sandbox scene's demo types, and what the demo did for the run summary.
#pragma once

#include <string>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace moto {

void RegisterSandboxTypes(engine::TypeRegistry& registry);
// Lines on what the sandbox's demo behaviours did so far (empty when the scene has none).
std::vector<std::string> SandboxReport();

} // namespace moto
