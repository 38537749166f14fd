// Tweener timing: delay, direction, styles and finishing.
#include "engine/ui/Tweener.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/ui/ActiveList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Sums of frame times land a hair short of or past the end; this much counts as there.
constexpr double kEnd = 1e-6;
} // namespace

// AdvanceAll walks the active list, so a destroyed tweener must not stay in it. The callback gives
// the list access to the index stored in an item.
Tweener::~Tweener() {
    ActiveList<Tweener>::Remove(listIndex_, [](Tweener* t) -> int& { return t->listIndex_; });
}

void Tweener::OnEnable() {
    ActiveList<Tweener>::Add(this, listIndex_);
    // Advance counts no time in this frame, so the tween starts from its first value however long
    // the frame was.
    startFrame_ = Time::frameCount;
}

void Tweener::OnDisable() {
    ActiveList<Tweener>::Remove(listIndex_, [](Tweener* t) -> int& { return t->listIndex_; });
}

// Moves the tween without finishing it: even a factor of 1 is sampled as unfinished and runs no
// onFinished.
void Tweener::SetTweenFactor(float f) {
    factor_ = std::clamp(static_cast<double>(f), 0.0, 1.0);
    Sample(static_cast<float>(factor_), false);
}

void Tweener::ResetToBeginning() {
    // Makes the next Advance load the delay again.
    started_ = false;
    // The beginning depends on the direction: a reversed tween starts at 1.
    factor_ = direction_ < 0 ? 1 : 0;
    startFrame_ = Time::frameCount;
    Sample(static_cast<float>(factor_), false);
}

// factor_ is kept, so reversing at 0.3 plays back from 0.3 rather than jumping to an end.
void Tweener::Play(bool forward) {
    direction_ = forward ? 1 : -1;
    startFrame_ = Time::frameCount;
    SetEnabled(true);
}

void Tweener::Restart() {
    SetEnabled(true);
    ResetToBeginning();
}

void Tweener::Sample(float factor, bool finished) {
    // Easing comes first, then the curve. Only the input is clamped, so the result may overshoot
    // 0..1.
    float value = curve.Evaluate(Ease(easing, std::clamp(factor, 0.0f, 1.0f)));
    OnUpdate(value, finished);
}

void Tweener::Advance(float seconds) {
    if (!started_) {
        started_ = true;
        delayLeft_ = delay;
    }
    double dt = startFrame_ == Time::frameCount ? 0.0 : static_cast<double>(seconds);
    if (delayLeft_ > 0) {
        // Time left over from the delay goes into the motion: with 0.1 left and a frame of 0.25,
        // the tween moves by 0.15.
        double used = std::min(delayLeft_, dt);
        delayLeft_ -= used;
        dt -= used;
        // Nothing is sampled while waiting, so the object keeps its present value during the
        // delay.
        if (delayLeft_ > 0) return;
    }
    // A duration of 2 and a frame of 0.5 add 0.25. With no duration the factor moves a whole
    // length at once, even when dt is 0.
    factor_ += duration > 0 ? dt / duration * direction_ : direction_;
    switch (style) {
    case TweenStyle::Once:
        if (factor_ >= 1 - kEnd || factor_ <= kEnd) {
            // Only the end being approached finishes the tween; a forward one still at 0 on its
            // first frame must carry on.
            if ((direction_ > 0 && factor_ >= 1 - kEnd) || (direction_ < 0 && factor_ <= kEnd)) {
                factor_ = direction_ > 0 ? 1 : 0;
                Finish();
                return;
            }
        }
        break;
    case TweenStyle::Loop:
        // Wraps and keeps the excess: 1.25 becomes 0.25 and, in reverse, -0.25 becomes 0.75.
        // Exactly 1 is left alone, so the end value is shown.
        if (factor_ > 1 + kEnd)
            factor_ -= std::floor(factor_);
        else if (factor_ < -kEnd)
            factor_ -= std::floor(factor_);
        break;
    case TweenStyle::PingPong:
        // Bounce off either end, keeping the time past the end.
        while (factor_ > 1 + kEnd || factor_ < -kEnd) {
            // 1.25 folds to 0.75 with the direction turned. A long frame may fold repeatedly: 2.3
            // becomes -0.3, then 0.3, with the direction turned twice.
            if (factor_ > 1)
                factor_ = 2 - factor_;
            else
                factor_ = -factor_;
            direction_ = -direction_;
        }
        break;
    }
    Sample(static_cast<float>(std::clamp(factor_, 0.0, 1.0)), false);
}

void Tweener::Finish() {
    // Its last value or its switching off may destroy it at once; a tweener gone has no bindings left.
    Ref<Tweener> self(this);
    // factor_ was set to exactly 0 or 1 by Advance, so the last sample lands on the end itself.
    Sample(static_cast<float>(factor_), true);
    if (!self) return;
    // Disabled before the bindings run, so a binding may restart it.
    SetEnabled(false);
    if (!self) return;
    Ref<Tweener> previous = current;
    // Set only around the bindings and restored after them, so a binding that finishes another
    // tweener gets its own current back.
    current = self;
    InvokeBindings(onFinished);
    current = previous;
}

void Tweener::AdvanceAll() {
    // Refs: a tweener's bindings may enable, disable or destroy others.
    std::vector<Ref<Tweener>> list(ActiveList<Tweener>::Items().begin(), ActiveList<Tweener>::Items().end());
    for (auto& t : list) {
        // Checked at its turn, since an earlier tweener may have destroyed or disabled this one
        // after the list was copied.
        if (!t || !t->isActiveAndEnabled()) continue;
        t->Advance(t->ignoreTimeScale ? Time::unscaledDeltaTime : Time::deltaTime);
    }
}

void Tweener::Describe(TypeInfo<Tweener>& t) {
    t.Field("duration", &Tweener::duration)
        .Field("delay", &Tweener::delay)
        .Field("style", &Tweener::style)
        .Field("easing", &Tweener::easing)
        .Field("curve", &Tweener::curve)
        .Field("ignoreTimeScale", &Tweener::ignoreTimeScale)
        .Field("tweenGroup", &Tweener::tweenGroup)
        .Field("onFinished", &Tweener::onFinished)
        .Property("tweenFactor", &Tweener::tweenFactor, &Tweener::SetTweenFactor)
        .Property("enabled", &Tweener::enabled, &Tweener::SetEnabled)
        .Method("ResetToBeginning", &Tweener::ResetToBeginning)
        .Method("PlayForward", &Tweener::PlayForward)
        .Method("PlayReverse", &Tweener::PlayReverse)
        .Method("Play", &Tweener::Play)
        .Method("Restart", &Tweener::Restart)
        .Method("Toggle", &Tweener::Toggle);
}

} // namespace engine
