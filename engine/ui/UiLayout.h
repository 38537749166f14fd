// The layout pass: anchors and self-measuring widgets (labels), parents before children. It runs in
// the Tweens phase after the tweeners, and before the Events phase hit-tests a touch.
#pragma once

namespace engine {

class UiLayout {
public:
    static void Run();
};

} // namespace engine
