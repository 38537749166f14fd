// A full-screen pass over what a camera drew, as a component on the camera's object. Effects run in the
// order ambient occlusion, depth of field, blur; a disabled one (or quality level 0) costs nothing.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class ImageEffect : public Behaviour {
public:
    // Runs this frame: enabled on an active object and allowed by the quality level.
    bool IsActive() const;
    // Switches the effect on or off (a button's binding).
    void Toggle() { SetEnabled(!enabled()); }
};

} // namespace engine
