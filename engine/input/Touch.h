// One finger on the screen (or the mouse's left button acting as one), as the frame sees it.
#pragma once

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are screen pixels from the bottom-left corner of the window, y growing upwards.
struct Touch {
    int fingerId = 0;
    vec2 position{0, 0};
    vec2 deltaPosition{0, 0}; // movement since the previous frame
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
