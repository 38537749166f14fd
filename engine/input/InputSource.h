// Where input comes from: the window's devices, or a queue that scripts, the console and tests fill.
// The input module polls every source once a frame, at the start of the frame.
#pragma once

#include "engine/input/InputEvent.h"

#include <vector>

namespace engine {

class InputSource {
public:
    virtual ~InputSource() = default;
    // Appends what happened since the previous call, oldest first.
    virtual void Poll(std::vector<InputEvent>& out) = 0;
    // A touch screen is in use: then the mouse's left button no longer acts as touch 0.
    virtual bool HasTouchScreen() const { return false; }
};

// Events pushed by code, handed over at the next poll.
class QueuedInputSource final : public InputSource {
public:
    void Push(InputEvent e) { pending_.push_back(std::move(e)); }
    void KeyDown(Key k) { Push(InputEvent::KeyDownEvent(k)); }
    void KeyUp(Key k) { Push(InputEvent::KeyUpEvent(k)); }
    void Poll(std::vector<InputEvent>& out) override {
        out.insert(out.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    void Clear() { pending_.clear(); }

private:
    std::vector<InputEvent> pending_;
};

} // namespace engine
