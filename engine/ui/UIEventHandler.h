// What a component implements to receive interface events on its object. Behaviours that do not
// implement it still receive OnPress (bool), OnClick, OnDragStart, OnDrag, OnDragEnd, OnHover (bool)
// and OnSelect (bool) when they register methods by those names; OnDrag then reads the delta from
// UIEvents::lastDelta.
#pragma once

#include "engine/core/Math.h"

namespace engine {

class UIEventHandler {
public:
    virtual ~UIEventHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(vec2 /*screenDelta*/) {}
    virtual void OnDragEnd() {}
    virtual void OnHover(bool /*over*/) {}
    virtual void OnSelect(bool /*selected*/) {}
};

} // namespace engine
