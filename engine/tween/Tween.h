// Move, rotate and scale tweens of game objects: a target for the named coordinates, a duration, a
// delay, an easing and a loop; one running tween per channel and object, advanced after LateUpdate.
#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Easing.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

class GameObject;
class TypeRegistry;

enum class TweenLoop { None, PingPong };

// The three channels; a move and a local move share the position channel, and so on.
enum class TweenChannel { Position, Rotation, Scale };

// The coordinates a tween names; the others stay as they are. Rotations name Euler angles in degrees.
struct TweenTarget {
    std::optional<float> x, y, z;

    TweenTarget() = default;
    TweenTarget(vec3 v) : x(v.x), y(v.y), z(v.z) {} // all three
    static TweenTarget X(float v) { return Make(v, {}, {}); }
    static TweenTarget Y(float v) { return Make({}, v, {}); }
    static TweenTarget Z(float v) { return Make({}, {}, v); }
    static TweenTarget Make(std::optional<float> x, std::optional<float> y, std::optional<float> z) {
        TweenTarget t;
        t.x = x;
        t.y = y;
        t.z = z;
        return t;
    }
};

struct TweenOptions {
    float duration = 1; // seconds for one way
    float delay = 0;    // seconds before the start values are taken and the tween moves
    Easing easing = Easing::Linear;
    TweenLoop loop = TweenLoop::None;      // ping-pong runs there and back until cancelled
    bool ignoreTimeScale = false;          // true: real (unscaled) time, so it runs while the game is paused
    std::function<void()> onComplete = {}; // after the last step of a tween that ends; not on cancel
};

// Identifies one tween; stays valid (and reads as not running) after the tween ends.
struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class Tween {
public:
    // World position, local position, world Euler angles, local Euler angles, local scale.
    static TweenHandle MoveTo(GameObject* object, TweenTarget target, TweenOptions options = {});
    static TweenHandle MoveLocalTo(GameObject* object, TweenTarget target, TweenOptions options = {});
    static TweenHandle RotateTo(GameObject* object, TweenTarget eulerDegrees, TweenOptions options = {});
    static TweenHandle RotateLocalTo(GameObject* object, TweenTarget eulerDegrees, TweenOptions options = {});
    static TweenHandle ScaleTo(GameObject* object, TweenTarget target, TweenOptions options = {});

    // Cancelled tweens stop where they are, without their completion callback.
    static void Cancel(TweenHandle handle);
    static void Cancel(GameObject* object); // every channel of the object
    static void Cancel(GameObject* object, TweenChannel channel);
    static void CancelAll();

    static bool IsRunning(TweenHandle handle);
    static bool IsTweening(GameObject* object);
    static int runningCount();

    // Joins the frame loop (FramePhase::Tweens); calling it again after FrameLoop::ClearHooks re-joins.
    static void Install();
    // One step of every tween with the frame's scaled and unscaled deltas (the frame hook calls it).
    static void Advance(float deltaTime, float unscaledDeltaTime);
};

// Names of the easings and loops for content fields ("easeInOutQuad", "pingPong").
void RegisterTweenTypes(TypeRegistry& registry);

} // namespace engine
