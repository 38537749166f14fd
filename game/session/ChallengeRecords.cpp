// The challenges' records and the small components of a running challenge.
#include "game/session/ChallengeRecords.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "game/session/ChallengeFormat.h"
#include "game/session/MenuController.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

#include <algorithm>

#include <charconv>

namespace game {

// Builds the scene paths of challenge starters and courses from type, level and number, and runs
// the components that stand in a challenge. CheckpointRotator turns a gate, TimerObject counts
// down and reports failure to the menu controller, and SpeedCameraKeeper sets its required speed
// and arms itself. The rotator and the camera find the player's motorcycle through
// TheManager::carObject and cope with there being none.
std::string ChallengeStarterPath(GameEventType type, int level, const std::string& eventNo) {
    return "Events/EventStarters/" + std::to_string(level) + "/" + std::string(GameEventTypeName(type)) +
           "/" + eventNo;
}

std::string ChallengeCoursePath(GameEventType type, int level, const std::string& eventNo) {
    // Kinds with an empty course folder are passed over, so such a type ends with an empty path.
    // Level 2, number 3 and folder F give "Events/2/F/3_" plus the type's name.
    for (const ChallengeKind& k : kChallengeCatalogue)
        if (k.type == type && k.courseFolder[0] != '\0')
            return "Events/" + std::to_string(level) + "/" + k.courseFolder + "/" + eventNo + "_" +
                   std::string(GameEventTypeName(type));
    return {};
}

int EventProperties::Number() const {
    int value = -1;
    const char* end = eventNo.data() + eventNo.size();
    auto [ptr, ec] = std::from_chars(eventNo.data(), end, value);
    // Parsing stops at the first character that is not a digit, so "12a" leaves ptr short of the
    // end and is refused. "-2" parses but fails the sign test, and a number too big for int sets
    // ec.
    if (eventNo.empty() || ec != std::errc() || ptr != end || value < 0) {
        engine::Log::Warning("challenge: {} has the number \"{}\", which is not a whole number",
                             engine::ObjectPath(gameObject()), eventNo);
        return -1;
    }
    return value;
}

void CheckpointRotator::Tint(engine::Color color) {
    if (engine::Sprite* sprite = mainSprite.get()) sprite->color = color;
    if (engine::MeshRenderer* column = mainRenderer.get())
        if (engine::Material* m = column->material()) m->color = color;
}

void CheckpointRotator::Start() {
    if (engine::GameObject* bike = TheManager::carObject.get()) ct = bike->transform();
}

void CheckpointRotator::Update() {
    // A gate with a turn speed spins and never looks at the motorcycle.
    if (turnSpeed != 0) {
        transform()->Rotate(engine::vec3(0, turnSpeed * engine::Time::deltaTime, 0));
        return;
    }
    // Square to the rider's heading, so the gate reads as one to ride through.
    if (engine::Transform* bike = ct.get())
        transform()->SetLocalEulerAngles(engine::vec3(0, bike->localEulerAngles().y, 0));
}

void TimerObject::Update() {
    if (time > 0) {
        time -= engine::Time::deltaTime;
        if (MenuController* m = mc.get()) m->WriteChallengeTime(time);
    }
    // Not an else: the frame that uses up the time also fails the event. With 0.01 s left and a
    // frame of 0.016 s, time drops to -0.006 and is set to 0 here. A timer enabled at 0 fails on
    // its first update.
    if (time <= 0) {
        time = 0;
        SetEnabled(false); // reports once: switched off before the failure runs
        if (MenuController* m = mc.get()) {
            m->WriteChallengeTime(0);
            m->FailedEvent();
        }
    }
}

void SpeedCameraKeeper::Awake() {
    const int32_t tier = TheManager::currentEventLevel(TheManager::currentLeague(TheManager::currentCup()));
    const auto* rec = gameObject()->GetComponent<EventProperties>();
    const int32_t lowered = keys::SpeedCameraLowerSpeed(tier, rec ? rec->eventNo : "0").Get();
    // Each saved lowering takes 10 off, so two turn 100 into 80; a negative count is treated as
    // none. The field itself is changed, so running this twice would subtract twice.
    requiredSpeed -= 10.0f * static_cast<float>(std::max(lowered, 0));
    // A motorcycle already within range leaves the camera unarmed until it has moved away.
    armed = !MotorcycleInside();
}

void SpeedCameraKeeper::Update() {
    if (!armed && !MotorcycleInside()) armed = true;
}

bool SpeedCameraKeeper::MotorcycleInside() const {
    engine::GameObject* bike = TheManager::carObject.get();
    // With no motorcycle this is false, so the camera arms. The distance includes height.
    return bike && glm::length(bike->transform()->position() - transform()->position()) < kArmDistance;
}

} // namespace game
