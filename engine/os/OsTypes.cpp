// The settings a script or the in-game console may change: frame-rate target, quality, full screen.
#include "engine/os/OsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/os/Application.h"
#include "engine/os/QualitySettings.h"
#include "engine/os/Screen.h"

namespace engine {

// Limits the quality level to the known range and lists which settings and methods are registered
// by name. Each Describe hands its TypeInfo the address of a static variable or method, and
// RegisterOsTypes enters the three classes in the registry. A level of 5 becomes 2 and -1 becomes
// 0, so the level stays usable as an index into kNames.
void QualitySettings::SetQualityLevel(int level) {
    level_ = level < 0 ? 0 : (level >= kLevelCount ? kLevelCount - 1 : level);
}

void Application::Describe(TypeInfo<Application>& t) {
    t.Static("targetFrameRate", &Application::targetFrameRate)
        .Static("isFocused", &Application::isFocused)
        .Static("isMinimized", &Application::isMinimized)
        .Method("Quit", &Application::Quit);
}

void QualitySettings::Describe(TypeInfo<QualitySettings>& t) {
    // The level is offered through its methods rather than as a variable, so a change by name
    // passes the clamp as well. renderScale has no such setter and is given directly.
    t.Method("GetQualityLevel", &QualitySettings::GetQualityLevel)
        .Method("SetQualityLevel", &QualitySettings::SetQualityLevel)
        .Static("renderScale", &QualitySettings::renderScale)
        .Static("autoRenderScale", &QualitySettings::autoRenderScale);
}

void Screen::Describe(TypeInfo<Screen>& t) {
    t.Static("width", &Screen::width)
        .Static("height", &Screen::height)
        .Static("fullScreen", &Screen::fullScreen);
}

void RegisterOsTypes(TypeRegistry& registry) {
    registry.Register<Application>("Application");
    registry.Register<QualitySettings>("QualitySettings");
    registry.Register<Screen>("Screen");
}

} // namespace engine
