// A time trial's best run as a ghost: the recorder samples the motorcycle's pose ten times a second
// while a trial runs; a finished run faster than the stored best is kept with the save (its time and
// poses); the next start of that trial at that level replays it as a translucent motorcycle that has
// no body, no collider and no say in the ride.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

struct GhostPose {
    engine::vec3 position{0, 0, 0};
    engine::quat rotation{1, 0, 0, 0};
};

// Poses as text for the save: "x,y,z,qx,qy,qz,qw;" with centimetres and four decimals. A text that does
// not read whole decodes to no poses (no ghost), never to a partial one.
std::string EncodeGhost(const std::vector<GhostPose>& poses);
std::vector<GhostPose> DecodeGhost(const std::string& text);
// The pose at t seconds into the run (samples every `step` seconds), between the two nearest samples.
GhostPose GhostPoseAt(const std::vector<GhostPose>& poses, float step, float t);

class GhostRun : public engine::Behaviour {
public:
    static constexpr float kStep = 0.1f;        // seconds between samples
    static constexpr size_t kMaxSamples = 6000; // ten minutes

    float alpha = 0.35f; // the ghost's opacity
    bool recording = false, replaying = false;
    float runTime = 0;
    std::vector<GhostPose> recorded, best;
    engine::Ref<engine::GameObject> ghost; // the translucent copy of the motorcycle's looks

    // The trial's clock started: record this run and replay the stored best of this trial and level.
    void Begin(const std::string& eventNo, int level);
    // The trial ended. A finished run faster than the best is stored; true when it was.
    bool End(bool finished, float seconds);
    void Stop(); // cancelled or left: nothing is stored

    void Update() override;
    void OnDestroy() override;
    static void Describe(engine::TypeInfo<GhostRun>& t);

private:
    void BuildGhost();
    std::string eventNo_;
    int level_ = 0;
    float sinceSample_ = 0;
};

} // namespace game
