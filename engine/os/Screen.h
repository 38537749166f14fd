// The drawable size of the window in pixels (headless runs keep 1280 x 720) and the full-screen state.
#pragma once

namespace engine {

template <class T> class TypeInfo;

class Screen {
public:
    static inline int width = 1280;
    static inline int height = 720;
    static inline bool fullScreen = false;

    static float aspect() {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }

    static void Describe(TypeInfo<Screen>& t);
};

} // namespace engine
