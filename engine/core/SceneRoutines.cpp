// The scene's routine scheduler and scheduled calls: resumed after Update, fixed-step waits after physics.
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

namespace detail {
// Runs coroutines and delayed method calls for behaviours. StartRoutine resumes a routine at once;
// TickRoutines later tests its wait with IsDue and hands it to Resume when due, and FinishRoutine
// ends it. Scheduled calls are entries with a due time, which TickInvokes calls by name. Ended
// routines and cancelled calls are only marked here and stay in their lists, so indexes hold
// during a walk.
double GameTimeNow() {
    return Time::timeAsDouble;
}
double RealTimeNow() {
    return Time::realtimeAsDouble;
}
int64_t FrameNow() {
    return Time::frameCount;
}
} // namespace detail

bool RoutineHandle::IsRunning() const {
    return id != 0 && Scene::Current().IsRoutineRunning(id);
}

RoutineHandle Scene::StartRoutine(Behaviour* owner, Routine routine, std::string_view name) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    // A routine of an inactive object cannot start, as the game expects of timed routines.
    if (!owner || !owner->IsAlive() || !owner->gameObject()->activeInHierarchy()) {
        Log::Warning("routine {} not started: '{}' is inactive", name.empty() ? "?" : std::string(name),
                     owner && owner->gameObject() ? owner->gameObject()->name : "?");
        // Release handed over the coroutine frame, so a refused routine must be destroyed here or
        // it would leak.
        h.destroy();
        return {};
    }
    auto state = std::make_unique<RoutineState>();
    state->id = nextRoutineId_++;
    state->handle = h;
    state->owner = owner;
    state->name = std::string(name);
    RoutineState* r = state.get();
    routines_.push_back(std::move(state));
    routineById_[r->id] = r;
    uint64_t id = r->id;
    Resume(*r);
    // The routine may already have ended inside Resume; IsRunning then gives false for this id.
    return {id};
}

void Scene::Resume(RoutineState& r) {
    r.running = true;
    // Cleared before resuming, because the body may store its next wait as it suspends, and
    // clearing afterwards would lose it.
    r.handle.promise().wait = {};
    r.handle.resume();
    r.running = false;
    // Rethrown only so that LogHookException can read it as the exception being handled. The
    // routine then ends, while the frame goes on.
    if (auto e = r.handle.promise().exception) {
        r.handle.promise().exception = nullptr;
        try {
            std::rethrow_exception(e);
        } catch (...) {
            LogHookException(r.owner, r.name.empty() ? "routine" : r.name.c_str());
        }
        r.stopped = true;
    }
    if (r.stopped || r.handle.done()) FinishRoutine(r);
}

// A routine that stops itself is still executing, and destroying its frame then is undefined
// behaviour. The call returns early with `stopped` set, and Resume calls again once `running` is
// cleared. The state object stays in routines_, so references held by a walk remain valid.
void Scene::FinishRoutine(RoutineState& r) {
    if (r.running) return; // ends once its current resumption returns
    if (r.handle) r.handle.destroy();
    r.handle = {};
    r.stopped = true;
    routineById_.erase(r.id);
}

void Scene::StopRoutine(uint64_t id) {
    auto it = routineById_.find(id);
    if (it == routineById_.end()) return;
    it->second->stopped = true;
    FinishRoutine(*it->second);
}

void Scene::StopRoutinesOf(const Behaviour* owner) {
    for (auto& r : routines_)
        if (r->owner == owner && r->handle && !r->stopped) {
            r->stopped = true;
            FinishRoutine(*r);
        }
}

// A routine that stopped itself stays in the map until its resumption returns, so `stopped` is
// tested too.
bool Scene::IsRoutineRunning(uint64_t id) const {
    auto it = routineById_.find(id);
    return it != routineById_.end() && !it->second->stopped;
}

size_t Scene::runningRoutineCount() const {
    return routineById_.size();
}

bool Scene::IsDue(const RoutineState& r, bool fixedStep) const {
    const RoutineWait& w = r.handle.promise().wait;
    if (fixedStep) return w.kind == RoutineWait::Kind::FixedStep;
    switch (w.kind) {
    case RoutineWait::Kind::None:
        return true;
    case RoutineWait::Kind::GameTime:
        // The slack keeps rounding in summed frame times from costing a frame: a wait until 1.5 is
        // due when the clock reads 1.4999999995.
        return Time::timeAsDouble >= w.until - 1e-9;
    case RoutineWait::Kind::RealTime:
        return Time::realtimeAsDouble >= w.until - 1e-9;
    case RoutineWait::Kind::NextFrame:
        // Strictly later: a wait with frame 10 is due from frame 11 on, not in a second tick of
        // frame 10.
        return Time::frameCount > w.frame;
    case RoutineWait::Kind::Until:
        // An empty predicate counts as met. One that throws is caught in TickRoutines, which ends
        // the routine.
        return !w.predicate || w.predicate();
    case RoutineWait::Kind::FixedStep:
        return false;
    case RoutineWait::Kind::Routine:
        // Unknown ids count as ended, so waiting on a finished routine does not hang.
        return !IsRoutineRunning(w.routine);
    }
    return false;
}

void Scene::TickRoutines(bool fixedStep) {
    Walk walk(walks_);
    // Routines started during the walk land past n and wait for the next tick; StartRoutine has
    // already resumed them once.
    size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        // States are held by pointer, so this reference survives routines_ growing while the
        // routine runs.
        RoutineState& r = *routines_[i];
        if (!r.handle || r.stopped || r.running) continue;
        bool due = false;
        try {
            due = IsDue(r, fixedStep);
        } catch (...) {
            LogHookException(r.owner, "WaitUntil");
            r.stopped = true;
            FinishRoutine(r);
            continue;
        }
        if (due) Resume(r);
    }
}

// A negative delay counts as zero. A rate above 0 repeats the call; otherwise it is made once.
void Scene::AddInvoke(Behaviour* owner, std::string_view method, double delay, double rate) {
    invokes_.push_back({owner, std::string(method), Time::timeAsDouble + std::max(0.0, delay), rate});
}

// Only marks the entries, so an invoked method may call it while TickInvokes walks the list.
void Scene::CancelInvokes(const Behaviour* owner, std::string_view method) {
    for (auto& e : invokes_)
        if (e.owner == owner && (method.empty() || e.method == method)) e.cancelled = true;
}

bool Scene::IsInvoking(const Behaviour* owner, std::string_view method) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.owner == owner && (method.empty() || e.method == method);
    });
}

size_t Scene::scheduledInvokeCount() const {
    return std::count_if(invokes_.begin(), invokes_.end(), [](const InvokeEntry& e) { return !e.cancelled; });
}

void Scene::TickInvokes() {
    Walk walk(walks_);
    size_t n = invokes_.size();
    for (size_t i = 0; i < n; ++i) {
        // Copy what we need: the call may add invokes and reallocate the list. A destroy cancels its
        // behaviour's calls; the handle reads null all the same, should one be missed.
        if (invokes_[i].cancelled || invokes_[i].time > Time::timeAsDouble + 1e-9) continue;
        Ref<Behaviour> owner = invokes_[i].owner;
        std::string method = invokes_[i].method;
        // The next time counts from the due time, not from now, so lateness does not add up: due
        // at 1.0 with rate 0.5 and called at 1.02, it is next due at 1.5. An entry gets at most
        // one call per tick. Updating it before the call lets the method cancel its own repeats.
        if (invokes_[i].rate > 0 && owner)
            invokes_[i].time += invokes_[i].rate;
        else
            invokes_[i].cancelled = true;
        if (!owner) continue;
        CallResult result = CallResult::Failed;
        SafeCall(owner, method.c_str(), [&] { result = CallMethodByName(*owner, method); });
        // A repeating call to an unknown name would warn each time, so the owner's entries for
        // that name are cancelled after one warning.
        if (result == CallResult::NoSuchMethod && owner) {
            Log::Warning("Invoke: {} has no method {}", owner->TypeName(), method);
            CancelInvokes(owner, method);
        }
    }
}

} // namespace engine
