// The chase-camera rig: third person behind the target with a field of view that widens with speed,
// first person at a mount on the motorcycle, a wheel view, and an orbit that drags around the target.
// The camera itself sits on the rig's child "Pivot"; in first person the vehicle may lean it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/CosmeticRandom.h"
#include "engine/core/GameObject.h"

#include <functional>

namespace engine {
class Camera;
template <class T> class TypeInfo;
} // namespace engine

namespace kits {

class MotorcycleController;

enum class CameraMode { ThirdPerson, FirstPerson, Wheel, Orbit };

class VehicleCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> playerCar; // the object followed (the vehicle's "c" child)
    CameraMode cameraMode = CameraMode::ThirdPerson;
    float TPSDistance = 6, TPSHeight = 2;
    float TPSMinimumFOV = 55, TPSMaximumFOV = 72;
    float TPSFOVAtSpeed = 180;       // km/h where the field of view reaches its maximum
    float TPSRotationDamping = 3.5f; // how fast the rig swings in behind
    float TPSTiltMaximum = 6;        // degrees the view tilts with the lean
    engine::Ref<engine::Transform> firstPersonMount, wheelMount;
    float FPSFOV = 65;
    float orbitDistance = 6, orbitHeight = 1.2f;
    float orbitX = 0, orbitY = 12; // degrees around and above the target
    float orbitSpeed = 0.25f;      // degrees per interface unit dragged
    bool grounded = true;          // the vehicle stands on both wheels
    bool useShake = true;
    // A game's own orbit: when set, each orbit update asks it for the rig's pose (false: stay put).
    std::function<bool(engine::vec3& position, engine::quat& rotation)> orbitExtension;

    void SetTarget(engine::GameObject* target);
    void ChangeCamera(); // the next mode in order
    void SetMode(CameraMode mode) { cameraMode = mode; }
    // Turns the orbit by a drag; the game feeds it from its interface.
    void OrbitDrag(float dx, float dy);

    engine::Transform* pivot() const;
    engine::Camera* camera() const;

    void Awake() override;
    void LateUpdate() override;

    static void Describe(engine::TypeInfo<VehicleCamera>& t);

protected:
    // Extension hook: the speed the rig reacts to (km/h); by default the followed controller's.
    virtual float TargetSpeed() const;

private:
    void ThirdPerson(float dt);
    void Mounted(engine::Transform* mount, float fov, bool riderLeans);
    void Orbit();
    MotorcycleController* controller() const;
    // The shake's own random stream, as particles have theirs: a cosmetic setting must not change
    // the game's seeded sequence.
    engine::CosmeticRandom shakeRng_;
    float yaw_ = 0;
    float shake_ = 0;
    engine::vec3 velocity_{0};
};

} // namespace kits
