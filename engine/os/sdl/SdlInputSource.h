// The window's devices as an input source: keyboard, mouse (the toolkit's touch 0 when there is no
// touch screen), real touches, game controllers that come and go, and a controller's accelerometer.
#pragma once

#include "engine/input/InputSource.h"

#include <SDL.h>

#include <functional>
#include <map>

namespace engine {

class SdlInputSource final : public InputSource {
public:
    // `pump` hands every pending SDL event to Translate (the window pumps its own events first).
    explicit SdlInputSource(std::function<void()> pump);
    ~SdlInputSource() override;

    void Poll(std::vector<InputEvent>& out) override;
    bool HasTouchScreen() const override { return touchSeen_; }

    // Turns one SDL event into input events; the window's pixel height and scale place the pointer.
    void Translate(const SDL_Event& e, int drawableHeight, float pixelScale);

private:
    std::function<void()> pump_;
    std::vector<InputEvent> pending_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    bool touchSeen_ = false;
};

} // namespace engine
