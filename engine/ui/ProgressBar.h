// A bar showing a value from 0 to 1: it sets the fill of its foreground sprite (or, for a widget
// without a fill, its width or height) and places its thumb along the bar.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIBinding.h"

#include <vector>

namespace engine {

class Widget;

enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class ProgressBar : public Behaviour {
public:
    Ref<Widget> foreground; // what grows with the value
    Ref<Widget> background; // the bar's whole extent; default: the widget on this object
    Ref<GameObject> thumb;  // placed at the value along the bar
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0; // 0 or 1: continuous; n: n evenly spaced values
    std::vector<UIBinding> onChange;

    // The bar whose onChange bindings are running (null otherwise).
    static inline Ref<ProgressBar> current;

    float value() const { return value_; }
    // Clamps (and snaps to steps), updates the visuals and runs onChange when the value changes.
    void SetValue(float v);
    // Redraws foreground and thumb from the value.
    void ForceUpdate();
    // The value at a world point projected onto the bar.
    float ValueAt(vec3 world) const;

    // Values set while the content loads change nothing else: onChange runs only once awake.
    void Awake() override { awake_ = true; }
    void Start() override { ForceUpdate(); }

    static void Describe(TypeInfo<ProgressBar>& t);

protected:
    float value_ = 1;

private:
    Widget* extent() const;
    bool horizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool inverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    bool awake_ = false;
    float fullSize_ = -1; // the foreground's size at full value, when it is sized rather than filled
};

} // namespace engine
