// Restarting a widget's animation from its beginning: almost every panel is shown by setting its start
// state, showing it and calling one of these.
#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "game/state/TheManager.h"

namespace game {
namespace {

// The tweener of that kind on obj, enabled and back at its start values. A widget without one is a
// content mistake: it is named in the log and the panel simply shows without the animation.
template <class T> void Restart(const char* operation, const char* tweener, engine::GameObject* obj) {
    T* t = obj ? obj->GetComponent<T>() : nullptr;
    if (!t) {
        engine::Log::Warning("{}: no {} on {}", operation, tweener,
                             obj ? obj->name : std::string("no object"));
        return;
    }
    t->Restart();
}

} // namespace

void TheManager::AlphaTweener(engine::GameObject* obj) {
    Restart<engine::TweenAlpha>("AlphaTweener", "TweenAlpha", obj);
}
void TheManager::ScaleTweener(engine::GameObject* obj) {
    Restart<engine::TweenScale>("ScaleTweener", "TweenScale", obj);
}
void TheManager::PositionTweener(engine::GameObject* obj) {
    Restart<engine::TweenPosition>("PositionTweener", "TweenPosition", obj);
}
void TheManager::RotationTweener(engine::GameObject* obj) {
    Restart<engine::TweenRotation>("RotationTweener", "TweenRotation", obj);
}
void TheManager::ColorTweener(engine::GameObject* obj) {
    Restart<engine::TweenColor>("ColorTweener", "TweenColor", obj);
}

} // namespace game
