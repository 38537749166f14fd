// The base of the widget tweeners: a component that plays its object from one value to another over
// a duration, after a delay, once, looping or ping-ponging, in real time unless told otherwise (so
// panels animate while the game is paused). Restarting one (enable it and ResetToBeginning) plays it
// again from its start value. Tweeners advance in the frame's Tweens phase, after LateUpdate.
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Easing.h"
#include "engine/ui/TweenCurve.h"
#include "engine/ui/UIBinding.h"

#include <vector>

namespace engine {

enum class TweenStyle { Once, Loop, PingPong };

class Tweener : public Behaviour {
public:
    ~Tweener() override;

    float duration = 1;
    float delay = 0; // waited after each (re)start before moving
    TweenStyle style = TweenStyle::Once;
    Easing easing = Easing::Linear; // the tween package's curves ("easeOutQuad", ...)
    TweenCurve curve;               // applied after the easing when it has keys
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    std::vector<UIBinding> onFinished; // a Once tweener, when it reaches its end

    // The tweener whose onFinished bindings are running (null otherwise).
    static inline Ref<Tweener> current;

    // Progress from 0 (from) to 1 (to) before easing.
    float tweenFactor() const { return static_cast<float>(factor_); }
    void SetTweenFactor(float f);
    bool playingForward() const { return direction_ > 0; }

    // Back to the beginning of the current direction (from when forward), applied at once; the delay
    // is waited again. Does not enable.
    void ResetToBeginning();
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Enable + ResetToBeginning: what the game's "restart this tweener" operations do.
    void Restart();
    void Toggle() { Play(direction_ < 0); }
    // Applies the value at a factor without moving the tweener.
    void Sample(float factor, bool finished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // One step of `seconds` of this tweener's clock; the Tweens phase calls it with the frame time.
    void Advance(float seconds);
    // The Tweens phase: every enabled tweener, in the order of the active list.
    static void AdvanceAll();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeInfo<Tweener>& t);

protected:
    // What every tweener's Begin does: the T on `g` (added when it has none) plays once, from its
    // current value to `to` over `seconds`. `prepare` runs first, for settings the current value
    // depends on (a position's space).
    template <class T, class V, class F>
    static T* BeginOn(GameObject* g, float seconds, const V& to, F prepare) {
        T* t = g->GetComponent<T>();
        if (!t) t = g->AddComponent<T>();
        prepare(*t);
        t->from = t->value();
        t->to = to;
        t->duration = seconds;
        t->style = TweenStyle::Once;
        t->PlayForward();
        t->ResetToBeginning();
        return t;
    }
    template <class T, class V> static T* BeginOn(GameObject* g, float seconds, const V& to) {
        return BeginOn<T>(g, seconds, to, [](T&) {});
    }

    // Applies the eased value (0 at from, 1 at to; curves may leave [0, 1]).
    virtual void OnUpdate(float value, bool finished) = 0;

private:
    void Finish();

    double factor_ = 0;
    int direction_ = 1;
    bool started_ = false; // the delay of this run has been set
    double delayLeft_ = 0;
    int startFrame_ = -1; // a run started during a frame does not move until the next one
    int listIndex_ = -1;
};

} // namespace engine
