// One frame in a fixed order: input, events, fixed steps (FixedUpdate, physics, contacts), Update,
// routines and scheduled calls, LateUpdate and tweens, render, then the end of the frame.
#pragma once

#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string_view>

namespace engine {

// Where other modules join the frame; hooks of a phase run in the order they were added.
enum class FramePhase {
    Input,         // poll devices
    Events,        // interface events (press, release, click, drag)
    PhysicsStep,   // one physics step, inside each fixed step
    PhysicsEvents, // trigger and contact callbacks, inside each fixed step
    Tweens,        // after LateUpdate: tweens and tweeners advance
    Render,        // windowed only
    EndOfFrame,    // after deferred destroys and a scene load: the save-store commit
};

class FrameLoop {
public:
    static void SetClock(std::unique_ptr<Clock> clock);
    static Clock& clock();
    // `name` says in the log where an exception came from.
    static int AddHook(FramePhase phase, std::function<void()> hook, std::string_view name = {});
    static void RemoveHook(int id);
    static void ClearHooks();

    static void RunFrame();
    static void RunFrames(int count);
    // Fixed steps run in the last frame (for tests of the accumulator).
    static int lastFixedSteps();
};

} // namespace engine
