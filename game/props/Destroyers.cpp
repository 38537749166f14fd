// Removal always goes through the scene's deferred destroy, so the object leaves at the end of a frame.
#include "game/props/Destroyers.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace game {

using namespace engine;

void TimedDestroyer::Awake() {
    Scene::Current().Destroy(gameObject(), time);
}

void TimedDestroyer::Describe(TypeInfo<TimedDestroyer>& t) {
    t.Field("time", &TimedDestroyer::time);
}

void TimedDestroyerMultiple::Awake() {
    Scene::Current().Destroy(gameObject(), time);
}

void TimedDestroyerMultiple::Describe(TypeInfo<TimedDestroyerMultiple>& t) {
    t.Field("time", &TimedDestroyerMultiple::time);
}

void destroyAfter::Update() {
    if (gone_) return;
    timer_ += Time::deltaTime;
    if (timer_ >= destroyTime) {
        gone_ = true;
        Scene::Current().Destroy(gameObject());
    }
}

void destroyAfter::Describe(TypeInfo<destroyAfter>& t) {
    t.Field("destroyTime", &destroyAfter::destroyTime).ReadOnly("timer", &destroyAfter::timer);
}

// Scheduling again every frame would change nothing: the first schedule is the one that is due first.
void bomsphere::Update() {
    if (scheduled_) return;
    scheduled_ = true;
    Scene::Current().Destroy(gameObject(), 0.5f);
}

void bomsphere::Describe(TypeInfo<bomsphere>&) {}

} // namespace game
