// The frame loop. Time advances at the start of the frame; fixed steps drain the scaled accumulator.
#include "engine/core/FrameLoop.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Hook {
    int id;
    FramePhase phase;
    std::function<void()> fn;
    std::string name;
    bool removed = false; // removed while hooks ran: left in place until the walk ends
};

struct LoopState {
    std::unique_ptr<Clock> clock = std::make_unique<FixedStepClock>(1.0 / 60.0);
    std::vector<Hook> hooks;
    int nextId = 1;
    int running = 0; // RunHooks calls under way (a hook may run a frame)
    bool removedWhileRunning = false;
    double accumulator = 0;
    int lastFixedSteps = 0;
};

LoopState& State() {
    static LoopState s;
    return s;
}

const char* PhaseName(FramePhase phase) {
    switch (phase) {
    case FramePhase::Input:
        return "Input";
    case FramePhase::Events:
        return "Events";
    case FramePhase::PhysicsStep:
        return "PhysicsStep";
    case FramePhase::PhysicsEvents:
        return "PhysicsEvents";
    case FramePhase::Tweens:
        return "Tweens";
    case FramePhase::Render:
        return "Render";
    case FramePhase::EndOfFrame:
        return "EndOfFrame";
    }
    return "?";
}

// Called inside the catch: names the phase and the hook (which may have removed itself meanwhile).
void LogHookFailure(FramePhase phase, int id) {
    const auto& hooks = State().hooks;
    auto it = std::find_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; });
    std::string hook =
        it != hooks.end() && !it->name.empty() ? fmt::format("'{}'", it->name) : fmt::format("#{}", id);
    Log::Error("exception in the {} phase of the frame, hook {}: {}", PhaseName(phase), hook,
               CurrentExceptionText());
}

void RunHooks(FramePhase phase) {
    // Index loop: a hook may add hooks, which run in this walk too. A hook removed meanwhile only
    // reads as removed until the walk ends, so the others keep their places. The call runs on a copy:
    // adding a hook may move the list. Whatever a hook throws stays here, and the frame goes on.
    LoopState& s = State();
    auto& hooks = s.hooks;
    ++s.running;
    for (size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].phase != phase || hooks[i].removed) continue;
        int id = hooks[i].id;
        auto fn = hooks[i].fn;
        try {
            fn();
        } catch (...) {
            LogHookFailure(phase, id);
        }
    }
    if (--s.running == 0 && s.removedWhileRunning) {
        std::erase_if(hooks, [](const Hook& h) { return h.removed; });
        s.removedWhileRunning = false;
    }
}

// Takes out the hooks `which` picks: at once, or as soon as no walk is going over them.
template <class Which> void Remove(Which which) {
    LoopState& s = State();
    if (s.running == 0) {
        std::erase_if(s.hooks, which);
        return;
    }
    for (Hook& h : s.hooks)
        if (which(h)) {
            h.removed = true;
            s.removedWhileRunning = true;
        }
}

} // namespace

void FrameLoop::SetClock(std::unique_ptr<Clock> clock) {
    State().clock = std::move(clock);
}
Clock& FrameLoop::clock() {
    return *State().clock;
}

int FrameLoop::AddHook(FramePhase phase, std::function<void()> hook, std::string_view name) {
    int id = State().nextId++;
    State().hooks.push_back({id, phase, std::move(hook), std::string(name)});
    return id;
}

void FrameLoop::RemoveHook(int id) {
    Remove([id](const Hook& h) { return h.id == id; });
}

void FrameLoop::ClearHooks() {
    Remove([](const Hook&) { return true; });
    State().accumulator = 0;
}

int FrameLoop::lastFixedSteps() {
    return State().lastFixedSteps;
}

void FrameLoop::RunFrame() {
    LoopState& s = State();
    Scene& scene = Scene::Current();

    double real = std::max(0.0, s.clock->NextFrameDelta());
    double frame = std::min(real, static_cast<double>(Time::maximumDeltaTime));
    double scale = std::max(0.0f, Time::timeScale);
    double scaled = frame * scale;
    Time::frameCount += 1;
    Time::realtimeAsDouble += real;
    Time::unscaledTimeAsDouble += frame;
    Time::timeAsDouble += scaled;
    Time::realtimeSinceStartup = static_cast<float>(Time::realtimeAsDouble);
    Time::unscaledDeltaTime = static_cast<float>(frame);
    Time::unscaledTime = static_cast<float>(Time::unscaledTimeAsDouble);
    Time::deltaTime = static_cast<float>(scaled);
    Time::time = static_cast<float>(Time::timeAsDouble);

    RunHooks(FramePhase::Input);
    RunHooks(FramePhase::Events);

    scene.RunPendingStarts();
    // Fixed steps: each one a whole fixedDeltaTime of scaled time. A tiny tolerance keeps sums such as
    // 3 x (1/60) from missing a step they exactly hold.
    s.accumulator += scaled;
    double step = std::max(1e-4, static_cast<double>(Time::fixedDeltaTime));
    int steps = 0;
    double fixedClock = Time::timeAsDouble - s.accumulator;
    while (s.accumulator + 1e-9 >= step) {
        s.accumulator -= step;
        fixedClock += step;
        Time::inFixedTimeStep = true;
        Time::fixedTime = static_cast<float>(fixedClock);
        Time::deltaTime = Time::fixedDeltaTime;
        scene.RunFixedUpdate();
        RunHooks(FramePhase::PhysicsStep);
        RunHooks(FramePhase::PhysicsEvents);
        scene.TickRoutines(true);
        Time::inFixedTimeStep = false;
        ++steps;
    }
    if (s.accumulator < 0) s.accumulator = 0;
    s.lastFixedSteps = steps;
    Time::deltaTime = static_cast<float>(scaled);

    scene.RunPendingStarts();
    scene.RunUpdate();
    scene.TickRoutines(false);
    scene.TickInvokes();
    scene.RunLateUpdate();
    RunHooks(FramePhase::Tweens);
    RunHooks(FramePhase::Render);

    scene.EndOfFrame();
    SceneManager::ProcessPendingLoad();
    RunHooks(FramePhase::EndOfFrame);
}

void FrameLoop::RunFrames(int count) {
    for (int i = 0; i < count; ++i)
        RunFrame();
}

} // namespace engine
