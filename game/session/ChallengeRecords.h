// The challenges' records: what a challenge starter, a jump-X ramp or a speed camera says about its
// challenge (`EventProperties`), a course's ordered checkpoints (`CheckPointKeeper`), the checkpoint
// marker's parts (`CheckpointRotator`), the running challenge clock (`TimerObject`) and the speed
// camera's required speed (`SpeedCameraKeeper`).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/state/GameEventType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class Label;
class MeshRenderer;
class Sprite;
} // namespace engine

namespace game {

class MenuController;

// The challenge kinds of the catalogue, in placing order, with how many numbers each has.
struct ChallengeKind {
    GameEventType type;
    int count;
    const char* courseFolder; // "Events/<level>/<folder>/<n>_<kind>"; empty for kinds without a course
};
inline constexpr ChallengeKind kChallengeCatalogue[] = {
    {GameEventType::TimeTrial, 7, "TimeTrials"},
    {GameEventType::Parkour, 5, "Parkours"},
    {GameEventType::SpeedCamera, 10, ""},
    {GameEventType::DriftExtreme, 4, "DriftExtremes"},
    {GameEventType::JumpX, 7, ""},
    {GameEventType::StreetShow, 5, "StreetShows"},
};
// Levels a challenge has content for are probed from 0 up to this one.
inline constexpr int kMaxChallengeLevel = 10;

std::string ChallengeStarterPath(GameEventType type, int level, const std::string& eventNo);
// Empty for a kind without a course (speed camera, jump-X, free money).
std::string ChallengeCoursePath(GameEventType type, int level, const std::string& eventNo);

class EventProperties : public engine::Component {
public:
    GameEventType eventType = GameEventType::Cargo;
    std::string eventNo = "0";
    std::string eventName;
    int32_t cashReward = 0;
    float time = 0;
    int32_t requiredPointsToComplete = 0;
    bool freeMode = false;
    bool driftCheckpointMode = false;
    engine::Ref<engine::GameObject> cursorForMap, cursorForMiniMap;
    int32_t lap = 0;
    float requiredMeter = 0;

    // The challenge's number, or -1 (logged with the object's path) when `eventNo` is not a whole number.
    int Number() const;

    static void Describe(engine::TypeInfo<EventProperties>& t);
};

class CheckPointKeeper : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> checkpoints;
    static void Describe(engine::TypeInfo<CheckPointKeeper>& t);
};

class CheckpointRotator : public engine::Behaviour {
public:
    engine::Ref<engine::Sprite> mainSprite;         // an on-screen part, tinted with the marker
    engine::Ref<engine::MeshRenderer> mainRenderer; // the marker's column in the world
    engine::Ref<engine::GameObject> panelObject;    // flashed at each pass
    engine::Ref<engine::Transform> ct;              // the motorcycle, taken on the first frame
    float turnSpeed = 0; // degrees a second the column turns; 0 follows the motorcycle's heading
    // By kind, and red while the marker stands on the last checkpoint.
    void Tint(engine::Color color);
    void Start() override;
    void Update() override;
    static void Describe(engine::TypeInfo<CheckpointRotator>& t);
};

// The running challenge's clock: counts game time down, writes the dashboard label and reports the
// failure once when it runs out.
class TimerObject : public engine::Behaviour {
public:
    float time = 0;
    engine::Ref<MenuController> mc;
    void Update() override;
    static void Describe(engine::TypeInfo<TimerObject>& t);
};

// A speed camera's required speed, lowered at its first frame by the stored count of 10-km/h
// reductions for the rider's tier. A camera placed around the motorcycle (the next level's, at a capture)
// is armed only once the motorcycle has left it, so one pass captures once.
class SpeedCameraKeeper : public engine::Behaviour {
public:
    float requiredSpeed = 0; // km/h
    bool armed = true;
    bool captured = false; // settled: it goes at the end of the frame and takes no second pass
    static constexpr float kArmDistance = 15; // metres from the camera's volume centre

    // At once, not at the first frame: a camera placed around the motorcycle hears the motorcycle's
    // entry at the next physics step, which may come before its first frame.
    void Awake() override;
    void Update() override;
    static void Describe(engine::TypeInfo<SpeedCameraKeeper>& t);

private:
    bool MotorcycleInside() const;
};

} // namespace game
