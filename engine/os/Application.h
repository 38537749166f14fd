// Process-wide settings of the running game: the frame-rate target the loop is capped at, focus and
// the request to quit, which the windowed loop honours at the end of a frame.
#pragma once

namespace engine {

template <class T> class TypeInfo;

class Application {
public:
    // Frames per second the windowed loop is capped at; 0 or less runs as fast as it can.
    static inline int targetFrameRate = 60;
    static inline bool isFocused = true;
    static inline bool isMinimized = false;

    static void Quit() { quitRequested_ = true; }
    static bool quitRequested() { return quitRequested_; }
    static void ClearQuit() { quitRequested_ = false; }

    static void Describe(TypeInfo<Application>& t);

private:
    static inline bool quitRequested_ = false;
};

} // namespace engine
