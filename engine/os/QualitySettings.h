// Quality levels 0-2 and what each switches: 0 draws the bare scene, 1 adds image effects and more
// lights, 2 adds the directional light's shadow map.
#pragma once

namespace engine {

template <class T> class TypeInfo;

class QualitySettings {
public:
    static constexpr int kLevelCount = 3;
    static constexpr const char* kNames[kLevelCount] = {"Fast", "Good", "Best"};

    static int GetQualityLevel() { return level_; }
    // Clamped to 0..2.
    static void SetQualityLevel(int level);

    static bool shadows() { return level_ >= 2; }
    static bool imageEffects() { return level_ >= 1; }
    // Point and spot lights lit per pixel; the rest are dropped, farthest first.
    static int pixelLightCount() { return level_ == 0 ? 2 : 8; }
    // Texels a side of the sun's map over the nearest 60 m (7.6 cm each): 2048 cost a software renderer
    // a quarter of a city frame, drawing the map and reading it.
    static int shadowMapSize() { return 1024; }

    // The share of the window's width and height the 3D view is drawn at, then stretched to the
    // window; the interface is always drawn at full size. Clamped to 0.25..1 where it is used.
    static inline float renderScale = 1;
    // Below the target frame rate the 3D view is drawn smaller still, down to half the window's size,
    // and grows back when the renderer keeps up; renderScale stays the most it grows to.
    static inline bool autoRenderScale = true;

    static void Describe(TypeInfo<QualitySettings>& t);

private:
    static inline int level_ = 2;
};

} // namespace engine
