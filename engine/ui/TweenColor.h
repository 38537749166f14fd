// Changes the colour of the widget on its object.
#pragma once

#include "engine/core/Color.h"
#include "engine/ui/Tweener.h"

namespace engine {

// Tweens the colour of a widget: the base class supplies the timing and calls OnUpdate, which
// writes the blend through SetValue, while value() lets either end be captured from the present
// colour.
class TweenColor : public Tweener {
public:
    Color from = Color::white();
    Color to = Color::white();

    static TweenColor* Begin(GameObject* g, float seconds, Color color);
    Color value() const;
    void SetValue(Color c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static void Describe(TypeInfo<TweenColor>& t);

protected:
    void OnUpdate(float v, bool) override;
};

} // namespace engine
