// Registration of the sandbox types and the summary printed after a headless run without a script.
#include "app/sandbox/SandboxTypes.h"

#include "app/sandbox/SandboxScatter.h"
#include "app/sandbox/SandboxSpinner.h"
#include "engine/core/Scene.h"

#include <fmt/format.h>

namespace moto {

using namespace engine;

// Makes the sandbox types known by name and turns their final state into text. The wobble struct
// is registered too, since the spinner describes a field of that type. The report only reads
// counters that the behaviours kept while running.
void RegisterSandboxTypes(TypeRegistry& registry) {
    registry.Register<SandboxWobble>("SandboxWobble");
    registry.Register<SandboxScatter>("SandboxScatter");
    registry.Register<SandboxSpinner>("SandboxSpinner");
}

std::vector<std::string> SandboxReport() {
    std::vector<std::string> lines;
    Scene& scene = Scene::Current();
    if (auto* scatter = scene.FindObjectOfType<SandboxScatter>(true))
        lines.push_back(fmt::format("{}: scattered {} boxes within {} m", scatter->gameObject()->name,
                                    scatter->placed(), scatter->radius));
    // This is the spinner that woke last, or null once it is destroyed. After -400 degrees the
    // line shows the signed angle beside 1 whole turn.
    if (SandboxSpinner* spinner = SandboxSpinner::Instance)
        lines.push_back(fmt::format("{}: turned {:.0f} degrees ({} whole turns) at {} degrees/s",
                                    spinner->gameObject()->name, spinner->Angle(), spinner->Turns(),
                                    spinner->speed));
    return lines;
}

} // namespace moto
