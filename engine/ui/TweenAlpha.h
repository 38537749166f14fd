// Fades the widget or panel on its object.
#pragma once

#include "engine/ui/Tweener.h"

namespace engine {

class TweenAlpha : public Tweener {
public:
    float from = 1;
    float to = 1;

    // Fades `g` from its current alpha to `alpha` over `seconds`, from now.
    static TweenAlpha* Begin(GameObject* g, float seconds, float alpha);
    float value() const;
    void SetValue(float a);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeInfo<TweenAlpha>& t);

protected:
    void OnUpdate(float v, bool) override { SetValue(from + (to - from) * v); }
};

} // namespace engine
