// Rides a motorcycle along a list of flat waypoints the way a rider would: steers at the next point,
// holds the gas up to a cruising speed and brakes into a sharp corner. Shared by the open world's ride
// tests and the world benchmark, so both ride the same lines. Call Steer before each frame: the frame's
// fixed steps ride on what it set, and the riding session's on-screen controls write their inputs only
// in the frame's Update, after the steps, so they never override it within a step.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "kits/vehicle/MotorcycleController.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace testsupport {

class Autopilot {
public:
    Autopilot(std::vector<engine::vec2> points, float cruiseKmh, bool loop = false)
        : points_(std::move(points)), cruise_(cruiseKmh), loop_(loop) {}

    // Sets the rider's inputs for the next step; false once the last point is reached.
    bool Steer(kits::MotorcycleController& bike) {
        if (next_ >= points_.size()) {
            bike.gasInput = 0;
            bike.brakeInput = 1;
            bike.steerInput = 0;
            return false;
        }
        engine::vec3 p = bike.transform()->position();
        engine::vec3 f = bike.transform()->forward();
        engine::vec2 here(p.x, p.z), to = points_[next_] - here;
        if (glm::length(to) < reach_) {
            ++next_;
            if (loop_ && next_ == points_.size()) next_ = 0;
            return Steer(bike);
        }
        engine::vec2 ahead = glm::normalize(engine::vec2(f.x, f.z)), dir = glm::normalize(to);
        // Positive is to the right of the heading, as the steering's positive input turns.
        float angle = std::atan2(ahead.y * dir.x - ahead.x * dir.y, glm::dot(ahead, dir));
        bike.steerInput = std::clamp(angle * 2.0f, -1.0f, 1.0f);
        float corner = CornerAngle();
        float target = cruise_;
        if (corner > 0.5f && glm::length(to) < 45) target = std::min(cruise_, 45.0f);
        if (std::abs(angle) > 0.5f) target = std::min(target, 30.0f);
        bike.gasInput = bike.speed < target ? 1.0f : 0.0f;
        bike.brakeInput = bike.speed > target + 8 ? 1.0f : 0.0f;
        return true;
    }

    size_t reached() const { return next_; }

private:
    // How sharply the line turns at the next point, in radians.
    float CornerAngle() const {
        size_t after = next_ + 1;
        if (after >= points_.size()) {
            if (!loop_) return 0;
            after = 0;
        }
        if (next_ == 0 && !loop_) return 0;
        engine::vec2 before = points_[next_ == 0 ? points_.size() - 1 : next_ - 1];
        engine::vec2 a = points_[next_] - before, b = points_[after] - points_[next_];
        if (glm::length(a) < 1e-3f || glm::length(b) < 1e-3f) return 0;
        return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
    }

    std::vector<engine::vec2> points_;
    float cruise_;
    bool loop_;
    size_t next_ = 0;
    float reach_ = 8;
};

} // namespace testsupport
