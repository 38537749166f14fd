// The five tweener restarts: each restarts only its own kind of tweener, from the beginning.
#include "engine/core/Log.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "tests/game/state/StateTest.h"

namespace game::test {
namespace {

// Checks the five restart functions of TheManager on one object that carries all five tweener
// kinds, then their log lines when the tweener or the object is missing.
class TweenerRestartTest : public StateTest {};

TEST_F(TweenerRestartTest, EachRestartsItsOwnTweenerFromTheStart) {
    auto* panel = engine::GameObject::Create("Panel");
    // The order here must match the order of restarts below, since index i pairs a function with
    // the tweener it should restart.
    std::vector<engine::Tweener*> tweeners = {
        panel->AddComponent<engine::TweenAlpha>(),    panel->AddComponent<engine::TweenScale>(),
        panel->AddComponent<engine::TweenPosition>(), panel->AddComponent<engine::TweenRotation>(),
        panel->AddComponent<engine::TweenColor>(),
    };
    void (*restarts[])(engine::GameObject*) = {TheManager::AlphaTweener, TheManager::ScaleTweener,
                                               TheManager::PositionTweener, TheManager::RotationTweener,
                                               TheManager::ColorTweener};
    for (size_t i = 0; i < tweeners.size(); ++i) {
        // Each round puts all five back to halfway and disabled, so a tweener enabled by the
        // previous restart cannot pass or fail this one.
        for (auto* t : tweeners) {
            t->SetTweenFactor(0.5f);
            t->SetEnabled(false);
        }
        restarts[i](panel);
        for (size_t j = 0; j < tweeners.size(); ++j) {
            EXPECT_EQ(tweeners[j]->enabled(), i == j) << i << " " << j;
            EXPECT_EQ(tweeners[j]->tweenFactor(), i == j ? 0.0f : 0.5f) << i << " " << j;
        }
    }
}

// Neither call may crash: a missing tweener is logged with the object's name, and a null object is
// reported as "no object".
TEST_F(TweenerRestartTest, AWidgetWithoutTheTweenerIsNamedInTheLog) {
    engine::LogCapture log;
    TheManager::AlphaTweener(engine::GameObject::Create("BuyPanel"));
    TheManager::ScaleTweener(nullptr);
    EXPECT_TRUE(log.Contains("AlphaTweener: no TweenAlpha on BuyPanel"));
    EXPECT_TRUE(log.Contains("ScaleTweener: no TweenScale on no object"));
}

} // namespace
} // namespace game::test
