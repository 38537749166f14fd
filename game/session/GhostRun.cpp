// The best-run ghost of a time trial: recording, storing, and the translucent replay.
#include "game/session/GhostRun.h"

#include "engine/content/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/state/GameEventType.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace game {

using namespace engine;

// Poses travel from the motorcycle to the save as text and back. Begin decodes the stored best of
// a trial and level and starts recording, Update samples the new run while moving the ghost
// through the old one, and End writes the time and poses back when the run was faster. Sampling
// and replay share kStep, so a pose's index is also its time: pose 25 belongs to 2.5 seconds. Stop
// ends both without storing anything.
std::string EncodeGhost(const std::vector<GhostPose>& poses) {
    std::string out;
    out.reserve(poses.size() * 48);
    char buf[160];
    for (const GhostPose& p : poses) {
        std::snprintf(buf, sizeof buf, "%.2f,%.2f,%.2f,%.4f,%.4f,%.4f,%.4f;", p.position.x, p.position.y,
                      p.position.z, p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w);
        out += buf;
    }
    return out;
}

std::vector<GhostPose> DecodeGhost(const std::string& text) {
    std::vector<GhostPose> poses;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find(';', at);
        // A last pose without its closing semicolon means the text was cut short, so everything
        // read so far is dropped.
        if (end == std::string::npos) return {};
        float v[7];
        int used = 0;
        const std::string item = text.substr(at, end - at);
        // The %n stores how many characters were read and is not counted in the result, so success
        // is still 7. Comparing it with the item's length rejects anything left over after the
        // seventh number.
        if (std::sscanf(item.c_str(), "%f,%f,%f,%f,%f,%f,%f%n", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                        &v[6], &used) != 7 ||
            static_cast<size_t>(used) != item.size())
            return {};
        // sscanf also accepts "nan" and "inf", which would otherwise reach the ghost's transform.
        for (float f : v)
            if (!std::isfinite(f)) return {};
        GhostPose p;
        p.position = vec3(v[0], v[1], v[2]);
        // The text holds the rotation as x, y, z, w, but the constructor takes w first. Rounding
        // to four decimals leaves the length slightly off one, hence the normalize.
        p.rotation = glm::normalize(quat(v[6], v[3], v[4], v[5]));
        poses.push_back(p);
        if (poses.size() > GhostRun::kMaxSamples) return {};
        at = end + 1;
    }
    return poses;
}

// An empty list gives the default pose and a time past the last sample gives the last pose. With a
// step of 0.1, t = 0.25 gives index 2.5, so the result lies halfway between poses 2 and 3.
GhostPose GhostPoseAt(const std::vector<GhostPose>& poses, float step, float t) {
    if (poses.empty()) return {};
    // Written as negations so that a NaN also ends here, before the division and the cast to an
    // index.
    if (!(t > 0) || !(step > 0)) return poses.front();
    const float index = t / step;
    const size_t i = static_cast<size_t>(index);
    if (i + 1 >= poses.size()) return poses.back();
    const float f = index - static_cast<float>(i);
    GhostPose p;
    p.position = glm::mix(poses[i].position, poses[i + 1].position, f);
    p.rotation = glm::slerp(poses[i].rotation, poses[i + 1].rotation, f);
    return p;
}

void GhostRun::Begin(const std::string& eventNo, int level) {
    // Drops a recording still under way and hides the ghost of the previous run.
    Stop();
    eventNo_ = eventNo;
    level_ = level;
    recorded.clear();
    runTime = 0;
    sinceSample_ = kStep; // the first pose at once
    recording = true;
    best = DecodeGhost(keys::ChallengeGhost(GameEventType::TimeTrial, eventNo, level).Get());
    replaying = !best.empty();
    if (replaying) BuildGhost();
}

bool GhostRun::End(bool finished, float seconds) {
    // Kept before the flags are cleared, so that an End without a Begin, or a second End, stores
    // nothing.
    const bool was = recording;
    recording = false;
    replaying = false;
    if (ghost) ghost->SetActive(false);
    if (!was || !finished || !(seconds > 0)) return false;
    auto bestTime = keys::ChallengeBestTime(GameEventType::TimeTrial, eventNo_, level_);
    const float before = bestTime.Get();
    // A stored time of zero counts as no best yet. A tie keeps the old run: with 62.5 stored, 62.5
    // is refused and 62.4 replaces it.
    if (before > 0 && before <= seconds) return false;
    bestTime.Set(seconds);
    keys::ChallengeGhost(GameEventType::TimeTrial, eventNo_, level_).Set(EncodeGhost(recorded));
    return true;
}

void GhostRun::Stop() {
    recording = replaying = false;
    if (ghost) ghost->SetActive(false);
}

void GhostRun::Update() {
    if (!recording && !replaying) return;
    runTime += Time::deltaTime;
    if (recording) {
        sinceSample_ += Time::deltaTime;
        if (GameObject* bike = TheManager::carObject.get(); bike && sinceSample_ >= kStep) {
            // Subtracting the step instead of resetting to zero carries the remainder over, so
            // uneven frames do not make the samples drift from their index times.
            sinceSample_ -= kStep;
            if (recorded.size() < kMaxSamples)
                recorded.push_back({bike->transform()->position(), bike->transform()->rotation()});
        }
    }
    if (replaying && ghost) {
        const GhostPose p = GhostPoseAt(best, kStep, runTime);
        ghost->transform()->SetPosition(p.position);
        ghost->transform()->SetRotation(p.rotation);
        // The ghost waits at its last pose for about a second and then disappears: 300 poses keep
        // it visible until 31 seconds.
        ghost->SetActive(runTime <= static_cast<float>(best.size()) * kStep + 1.0f);
    }
}

void GhostRun::BuildGhost() {
    GameObject* bike = TheManager::carObject.get();
    // Without a motorcycle there is nothing to copy; Update checks for the ghost before moving it.
    if (!bike) return;
    // Built once and then reused by later runs, so the meshes and alpha are those of the first
    // build.
    if (!ghost) {
        ghost = Scene::Current().Create("Ghost");
        auto look = std::make_shared<Material>();
        look->shader = "Unlit/Transparent";
        look->color = Color(0.55f, 0.85f, 1.0f, alpha);
        // A copy of each of the motorcycle's meshes where it sits on the motorcycle: looks only.
        const glm::mat4 toBike = glm::inverse(bike->transform()->localToWorldMatrix());
        for (MeshRenderer* r : bike->GetComponentsInChildren<MeshRenderer>()) {
            if (!r->mesh) continue;
            GameObject* part = Scene::Current().Create(r->gameObject()->name, ghost->transform());
            // The mesh's placement relative to the motorcycle's root, so that moving the ghost's
            // root alone carries every part along. Column 3 of the matrix is the translation.
            const glm::mat4 local = toBike * r->transform()->localToWorldMatrix();
            part->transform()->localPosition = vec3(local[3]);
            part->transform()->localRotation = glm::quat_cast(glm::mat3(local));
            part->transform()->localScale = r->transform()->lossyScale();
            auto* copy = part->AddComponent<MeshRenderer>();
            copy->mesh = r->mesh;
            copy->castShadows = false;
            copy->receiveShadows = false;
            copy->SetSharedMaterial(look);
        }
    }
    ghost->SetActive(true);
}

void GhostRun::OnDestroy() {
    // The ghost was created without a parent, so it is not part of this object's hierarchy and has
    // to be destroyed explicitly.
    if (ghost) Scene::Current().Destroy(ghost.get());
}

} // namespace game
