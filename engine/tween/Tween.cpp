// The running tweens, in creation order. Each one takes its start values when its delay has passed and
// then writes only the coordinates it names, so other code may keep moving the rest.
#include "engine/tween/Tween.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace engine {
namespace {

enum class Kind { Move, MoveLocal, Rotate, RotateLocal, Scale };

TweenChannel ChannelOf(Kind k) {
    switch (k) {
    case Kind::Move:
    case Kind::MoveLocal:
        return TweenChannel::Position;
    case Kind::Rotate:
    case Kind::RotateLocal:
        return TweenChannel::Rotation;
    case Kind::Scale:
        return TweenChannel::Scale;
    }
    return TweenChannel::Position;
}

const char* KindName(Kind k) {
    switch (k) {
    case Kind::Move:
        return "MoveTo";
    case Kind::MoveLocal:
        return "MoveLocalTo";
    case Kind::Rotate:
        return "RotateTo";
    case Kind::RotateLocal:
        return "RotateLocalTo";
    case Kind::Scale:
        return "ScaleTo";
    }
    return "tween";
}

struct Running {
    uint64_t id;
    Ref<GameObject> object;
    Kind kind;
    TweenTarget target;
    TweenOptions options;
    int createdFrame;
    double elapsed = 0; // seconds since creation, delay included
    bool started = false;
    bool done = false;
    vec3 from{0};
    vec3 to{0};
    vec3 rotationBase{0}; // rotations: the start Euler angles, which keep the unnamed angles
};

struct State {
    std::vector<Running> tweens;
    uint64_t nextId = 1;
    int hookId = 0;
};

State& S() {
    static State s;
    return s;
}

vec3 Read(const Transform& t, Kind k) {
    switch (k) {
    case Kind::Move:
        return t.position();
    case Kind::MoveLocal:
        return t.localPosition;
    case Kind::Rotate:
        return t.eulerAngles();
    case Kind::RotateLocal:
        return t.localEulerAngles();
    case Kind::Scale:
        return t.localScale;
    }
    return {};
}

void Write(Transform& t, Kind k, vec3 v) {
    switch (k) {
    case Kind::Move:
        t.SetPosition(v);
        break;
    case Kind::MoveLocal:
        t.localPosition = v;
        break;
    case Kind::Rotate:
        t.SetEulerAngles(v);
        break;
    case Kind::RotateLocal:
        t.SetLocalEulerAngles(v);
        break;
    case Kind::Scale:
        t.localScale = v;
        break;
    }
}

bool IsRotation(Kind k) {
    return k == Kind::Rotate || k == Kind::RotateLocal;
}

const std::optional<float>& Component(const TweenTarget& t, int i) {
    return i == 0 ? t.x : (i == 1 ? t.y : t.z);
}

void Begin(Running& r, Transform& t) {
    r.from = Read(t, r.kind);
    r.rotationBase = r.from;
    r.to = r.from;
    for (int i = 0; i < 3; ++i)
        if (const auto& c = Component(r.target, i)) {
            // Rotations take the short way round, as a turn to an angle is expected to.
            r.to[i] = IsRotation(r.kind) ? r.from[i] + DeltaAngle(r.from[i], *c) : *c;
        }
    r.started = true;
}

// Written as a blend of the ends so that progress 0 and 1 give the start and the target exactly.
float Blend(float a, float b, float e) {
    return a * (1 - e) + b * e;
}

void Apply(Running& r, Transform& t, float eased) {
    // Rotations rebuild from the start angles: reading Euler angles back may pick an equivalent triple.
    vec3 v = IsRotation(r.kind) ? r.rotationBase : Read(t, r.kind);
    for (int i = 0; i < 3; ++i)
        if (Component(r.target, i)) v[i] = Blend(r.from[i], r.to[i], eased);
    Write(t, r.kind, v);
}

// Progress along the way out (0..1) and whether a tween that ends has ended.
float Progress(const Running& r, double active, bool& finished) {
    double d = r.options.duration;
    finished = false;
    if (d <= 0) {
        finished = true; // nothing to ping-pong over: jump to the target and end
        return 1;
    }
    if (r.options.loop == TweenLoop::PingPong) {
        double phase = std::fmod(active, 2 * d);
        return static_cast<float>(phase <= d ? phase / d : 2 - phase / d);
    }
    if (active >= d) {
        finished = true;
        return 1;
    }
    return static_cast<float>(active / d);
}

void Step(Running& r, float dt, float unscaledDt) {
    GameObject* g = r.object.get();
    if (!g) {
        r.done = true; // the object went: the tween goes with it
        return;
    }
    // A tween made during this frame starts counting from the next one.
    if (r.createdFrame == Time::frameCount) return;
    // Like a behaviour, a tween waits while its object is inactive.
    if (!g->activeInHierarchy()) return;
    r.elapsed += r.options.ignoreTimeScale ? unscaledDt : dt;
    if (r.elapsed < r.options.delay) return;
    Transform& t = *g->transform();
    if (!r.started) Begin(r, t);
    bool finished = false;
    float progress = Progress(r, r.elapsed - r.options.delay, finished);
    Apply(r, t, Ease(r.options.easing, progress));
    if (!finished) return;
    r.done = true;
    if (!r.options.onComplete) return;
    // Copies: the callback may start tweens (which moves the list) or destroy the object.
    auto callback = r.options.onComplete;
    std::string what = std::string(KindName(r.kind)) + " on " + g->name;
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error("exception in the completion of {}: {}", what, e.what());
    } catch (...) {
        Log::Error("exception in the completion of {}", what);
    }
}

TweenHandle Start(GameObject* object, Kind kind, TweenTarget target, TweenOptions options) {
    if (!object || !object->IsAlive()) {
        Log::Warning("{} of a missing object ignored", KindName(kind));
        return {};
    }
    Tween::Cancel(object, ChannelOf(kind));
    Running r{S().nextId++, Ref<GameObject>(object), kind, target, std::move(options), Time::frameCount};
    S().tweens.push_back(std::move(r));
    return {S().tweens.back().id};
}

Running* FindRunning(uint64_t id) {
    for (auto& r : S().tweens)
        if (r.id == id && !r.done) return &r;
    return nullptr;
}

} // namespace

TweenHandle Tween::MoveTo(GameObject* o, TweenTarget t, TweenOptions opt) {
    return Start(o, Kind::Move, t, std::move(opt));
}
TweenHandle Tween::MoveLocalTo(GameObject* o, TweenTarget t, TweenOptions opt) {
    return Start(o, Kind::MoveLocal, t, std::move(opt));
}
TweenHandle Tween::RotateTo(GameObject* o, TweenTarget t, TweenOptions opt) {
    return Start(o, Kind::Rotate, t, std::move(opt));
}
TweenHandle Tween::RotateLocalTo(GameObject* o, TweenTarget t, TweenOptions opt) {
    return Start(o, Kind::RotateLocal, t, std::move(opt));
}
TweenHandle Tween::ScaleTo(GameObject* o, TweenTarget t, TweenOptions opt) {
    return Start(o, Kind::Scale, t, std::move(opt));
}

void Tween::Cancel(TweenHandle handle) {
    if (Running* r = FindRunning(handle.id)) r->done = true;
}

void Tween::Cancel(GameObject* object) {
    for (auto& r : S().tweens)
        if (r.object.get() == object) r.done = true;
}

void Tween::Cancel(GameObject* object, TweenChannel channel) {
    for (auto& r : S().tweens)
        if (r.object.get() == object && ChannelOf(r.kind) == channel) r.done = true;
}

void Tween::CancelAll() {
    for (auto& r : S().tweens)
        r.done = true;
}

bool Tween::IsRunning(TweenHandle handle) {
    Running* r = FindRunning(handle.id);
    return r && r->object;
}

bool Tween::IsTweening(GameObject* object) {
    if (!object) return false;
    return std::any_of(S().tweens.begin(), S().tweens.end(),
                       [&](const Running& r) { return !r.done && r.object.get() == object; });
}

int Tween::runningCount() {
    return static_cast<int>(std::count_if(S().tweens.begin(), S().tweens.end(),
                                          [](const Running& r) { return !r.done && r.object; }));
}

void Tween::Install() {
    State& s = S();
    if (s.hookId) FrameLoop::RemoveHook(s.hookId);
    s.hookId =
        FrameLoop::AddHook(FramePhase::Tweens, [] { Advance(Time::deltaTime, Time::unscaledDeltaTime); });
}

void Tween::Advance(float deltaTime, float unscaledDeltaTime) {
    auto& list = S().tweens;
    // By index and up to the count at the start: callbacks may add tweens, which wait for the next frame.
    size_t count = list.size();
    for (size_t i = 0; i < count; ++i)
        if (!list[i].done) Step(list[i], deltaTime, unscaledDeltaTime);
    std::erase_if(list, [](const Running& r) { return r.done; });
}

} // namespace engine
