// A controls table for the input tests, given as a game gives its own: a few actions on keys, buttons
// and axes, with the steering actions tilting the emulated acceleration.
#pragma once

#include "engine/input/InputMap.h"

#include <gtest/gtest.h>

namespace inputtest {

inline engine::InputMap TestControls() {
    engine::InputMap map;
    std::string error;
    EXPECT_TRUE(engine::InputMap::Define(R"({
        "actions": {
            "gas": {"keys": ["W", "Up"], "gamepad": ["RightTrigger"]},
            "brake": {"keys": ["S", "Down"], "gamepad": ["LeftTrigger"]},
            "steerLeft": {"keys": ["A", "Left"], "gamepad": ["LeftX-", "DPadLeft"]},
            "steerRight": {"keys": ["D", "Right"], "gamepad": ["LeftX+", "DPadRight"]},
            "nitrous": {"keys": ["Shift"], "gamepad": ["A"]},
            "camera": {"keys": ["C"], "gamepad": ["Y"]},
            "pause": {"keys": ["Escape", "P"], "gamepad": ["Start"]},
            "console": {"keys": ["Backquote"]}
        },
        "tilt": {"left": "steerLeft", "right": "steerRight"}
    })",
                                         map, error))
        << error;
    return map;
}

} // namespace inputtest
