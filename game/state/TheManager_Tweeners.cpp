// Restarting a widget's animation from its beginning: almost every panel is shown by setting its start
// state and calling one of these. The interface toolkit's tweeners (TweenAlpha, TweenScale,
// TweenPosition, TweenRotation, TweenColor) are not in the engine yet; until they are, these only say
// that nothing was animated, so a panel still appears, unanimated.
#include "engine/core/Log.h"
#include "game/state/TheManager.h"

namespace game {
namespace {

// Each restart will be: the tweener of that kind on obj is enabled and reset to its beginning.
void RestartPending(const char* tweener, engine::GameObject* obj) {
    engine::Log::Debug("{}: no {} to restart on {} (interface toolkit not built yet)", tweener, tweener,
                       obj ? obj->name : std::string("nothing"));
}

} // namespace

void TheManager::AlphaTweener(engine::GameObject* obj) {
    RestartPending("TweenAlpha", obj);
}
void TheManager::ScaleTweener(engine::GameObject* obj) {
    RestartPending("TweenScale", obj);
}
void TheManager::PositionTweener(engine::GameObject* obj) {
    RestartPending("TweenPosition", obj);
}
void TheManager::RotationTweener(engine::GameObject* obj) {
    RestartPending("TweenRotation", obj);
}
void TheManager::ColorTweener(engine::GameObject* obj) {
    RestartPending("TweenColor", obj);
}

} // namespace game
