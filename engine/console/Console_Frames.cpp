// The commands that move time: load, frames, seconds, and time, which reads the clocks.
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <cmath>

namespace engine {
namespace {

nlohmann::ordered_json FrameReply() {
    return {{"frame", Time::frameCount}, {"time", Time::time}, {"realtime", Time::realtimeSinceStartup}};
}

double NonNegativeNumber(const ConsoleArg& a, const char* what) {
    if (!a.value.is_number() || !std::isfinite(a.value.get<double>()) || a.value.get<double>() < 0)
        throw ConsoleError(std::string("expected ") + what + ", got " + a.text);
    return a.value.get<double>();
}

} // namespace

bool Console::LoadSceneAndStart(const std::string& name, std::string& error) {
    const int loads = SceneManager::loadCount();
    SceneManager::LoadScene(name);
    // The load happens at the end of this frame; the new scene's Start calls run at the top of the next.
    FrameLoop::RunFrame();
    if (SceneManager::loadCount() == loads) {
        error = SceneManager::lastError().empty() ? "scene \"" + name + "\" was not loaded"
                                                  : SceneManager::lastError();
        return false;
    }
    FrameLoop::RunFrame();
    return true;
}

void Console::RunSeconds(double seconds) {
    // A little slack, so 60 frames of 1/60 s make one second despite rounding.
    const double end = Time::unscaledTimeAsDouble + seconds - 1e-9;
    while (Time::unscaledTimeAsDouble < end) {
        const double before = Time::unscaledTimeAsDouble;
        FrameLoop::RunFrame();
        if (Time::unscaledTimeAsDouble <= before) throw ConsoleError("the frame clock does not advance");
    }
}

Console::Reply Console::Load(const Args& a) {
    ExpectArgs(a, 1, 1, "load SCENE");
    std::string error;
    if (!LoadSceneAndStart(a[0].AsString("a scene name"), error)) throw ConsoleError(error);
    return {{"scene", SceneManager::activeSceneName()}};
}

Console::Reply Console::Frames(const Args& a) {
    ExpectArgs(a, 1, 1, "frames N");
    double n = NonNegativeNumber(a[0], "a whole number of frames");
    if (n != std::floor(n) || n > 1e9)
        throw ConsoleError("expected a whole number of frames, got " + a[0].text);
    FrameLoop::RunFrames(static_cast<int>(n));
    return FrameReply();
}

Console::Reply Console::Seconds(const Args& a) {
    ExpectArgs(a, 1, 1, "seconds S");
    RunSeconds(NonNegativeNumber(a[0], "a number of seconds"));
    return FrameReply();
}

Console::Reply Console::TimeNow(const Args& a) {
    ExpectArgs(a, 0, 0, "time");
    return {{"time", Time::time},
            {"realtime", Time::realtimeSinceStartup},
            {"timeScale", Time::timeScale},
            {"frame", Time::frameCount}};
}

} // namespace engine
