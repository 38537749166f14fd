// Two-bone reach in the arm's own space: the elbow sits where the two bone spheres meet, on the side
// of the shoulder-to-hand line that it was modelled on.
#include "game/vehicle/HandIK.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

void HandIK::Awake() {
    Transform* arm = transform();
    if (!upperArm || !foreArm || !hand || upperArm->parent() != arm || foreArm->parent() != arm ||
        hand->parent() != arm)
        return; // nothing to pose: the arm stays as modelled
    // The parts are centred on their bones: the wrist is the hand, the elbow mirrors it about the
    // fore-arm's centre, the shoulder mirrors the elbow about the upper arm's centre.
    vec3 wrist = hand->localPosition;
    vec3 elbow = 2.0f * foreArm->localPosition - wrist;
    shoulder_ = 2.0f * upperArm->localPosition - elbow;
    upperLength_ = glm::length(elbow - shoulder_);
    foreLength_ = glm::length(wrist - elbow);
    vec3 reach = wrist - shoulder_;
    if (upperLength_ < 1e-4f || foreLength_ < 1e-4f || glm::length(reach) < 1e-4f) return;
    vec3 line = glm::normalize(reach);
    vec3 off = (elbow - shoulder_) - line * glm::dot(elbow - shoulder_, line);
    bend_ = glm::length(off) > 1e-5f ? glm::normalize(off) : vec3(0, -1, 0);
    ready_ = true;
}

void HandIK::LateUpdate() {
    if (!ready_ || !target) return;
    vec3 goal = transform()->InverseTransformPoint(target->position());
    vec3 reach = goal - shoulder_;
    float distance = glm::length(reach);
    if (distance < 1e-4f) return;
    vec3 line = reach / distance;
    // Out of reach the arm points straight at the grip; too close it folds as far as it can.
    float d = std::clamp(distance, std::abs(upperLength_ - foreLength_) + 1e-3f,
                         (upperLength_ + foreLength_) * 0.9999f);
    float along = (upperLength_ * upperLength_ - foreLength_ * foreLength_ + d * d) / (2 * d);
    float out = std::sqrt(std::max(0.0f, upperLength_ * upperLength_ - along * along));
    vec3 side = bend_ - line * glm::dot(bend_, line);
    side = glm::length(side) > 1e-5f ? glm::normalize(side) : vec3(0, -1, 0);
    vec3 elbow = shoulder_ + line * along + side * out;
    vec3 wrist = shoulder_ + line * d;
    upperArm->localPosition = (shoulder_ + elbow) * 0.5f;
    upperArm->localRotation = LookRotation(elbow - shoulder_, side);
    foreArm->localPosition = (elbow + wrist) * 0.5f;
    foreArm->localRotation = LookRotation(wrist - elbow, side);
    hand->localPosition = wrist;
}

} // namespace game
