// The commands that move time: load, frames, seconds, and time, which reads the clocks.
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

nlohmann::ordered_json FrameReply() {
    return {{"frame", Time::frameCount}, {"time", Time::time}, {"realtime", Time::realtimeSinceStartup}};
}

double NonNegativeNumber(const ConsoleArg& a, const char* what) {
    if (!a.value.is_number() || !std::isfinite(a.value.get<double>()) || a.value.get<double>() < 0)
        throw ConsoleError(std::string("expected ") + what + ", got " + ConsoleLine::Shortened(a.text));
    return a.value.get<double>();
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts)
        out += (out.empty() ? "" : "; ") + t;
    return out;
}

} // namespace

bool Console::LoadSceneAndStart(const std::string& name, std::string& error,
                                std::vector<std::string>* failures) {
    LogErrorCollector collector;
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
    if (failures) *failures = collector.errors();
    return true;
}

void Console::RunSeconds(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxSeconds)
        throw ConsoleError(fmt::format("a run of {} s; from 0 to {} s", seconds, kMaxSeconds));
    // A fixed frame time tells up front how many frames it takes; a tiny --dt could make that endless.
    if (auto* fixed = dynamic_cast<FixedStepClock*>(&FrameLoop::clock())) {
        const double step = std::min(fixed->frameSeconds(), static_cast<double>(Time::maximumDeltaTime));
        if (seconds / step > kMaxFrames)
            throw ConsoleError(
                fmt::format("{} s at {} s a frame is more than {} frames", seconds, step, kMaxFrames));
    }
    // A microsecond of slack, so 60 frames of 1/60 s make one second, and an hour of them an hour,
    // despite the rounding of the added frame times.
    const double end = Time::unscaledTimeAsDouble + seconds - 1e-6;
    while (Time::unscaledTimeAsDouble < end) {
        const double before = Time::unscaledTimeAsDouble;
        FrameLoop::RunFrame();
        if (Time::unscaledTimeAsDouble <= before) throw ConsoleError("the frame clock does not advance");
    }
}

Console::Reply Console::Load(const Args& a) {
    ExpectArgs(a, 1, 1, "load SCENE");
    const std::string name = a[0].AsString("a scene name");
    if (name.empty()) throw ConsoleError("usage: load SCENE");
    std::string error;
    std::vector<std::string> failures;
    if (!LoadSceneAndStart(name, error, &failures)) throw ConsoleError(error);
    // The scene is there, but what failed to build in it (a motorcycle, a sound) fails the command.
    if (!failures.empty())
        throw ConsoleError("scene \"" + name + "\" loaded with errors: " + Joined(failures));
    return {{"scene", SceneManager::activeSceneName()}};
}

Console::Reply Console::Frames(const Args& a) {
    ExpectArgs(a, 1, 1, "frames N");
    const double n = NonNegativeNumber(a[0], "a whole number of frames");
    if (n != std::floor(n))
        throw ConsoleError("expected a whole number of frames, got " + ConsoleLine::Shortened(a[0].text));
    if (n > kMaxFrames)
        throw ConsoleError(fmt::format("at most {} frames at a time, got {}", kMaxFrames,
                                       ConsoleLine::Shortened(a[0].text)));
    FrameLoop::RunFrames(static_cast<int>(n));
    return FrameReply();
}

Console::Reply Console::Seconds(const Args& a) {
    ExpectArgs(a, 1, 1, "seconds S");
    const double s = NonNegativeNumber(a[0], "a number of seconds");
    if (s > kMaxSeconds)
        throw ConsoleError(fmt::format("at most {} seconds at a time, got {}", kMaxSeconds,
                                       ConsoleLine::Shortened(a[0].text)));
    RunSeconds(s);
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
