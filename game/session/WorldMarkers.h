// What makes the ride's challenges visible in the world: a challenge's or a shop's floating icon (an
// interface widget held over its place in the world, shown only within its distance), the labels of a
// speed camera's or a jump-X's icon, icons that copy one rotation, the arrow above the motorcycle that
// points at a target, and objects shown only near the camera.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
class Label;
class Transform;
} // namespace engine

namespace game {

// The interface layer the world's icons are drawn on (one in the riding screen).
// It places its icons each frame, nearest first, and hides an icon that would overlap a nearer one, so
// a row of starters seen end on reads as the nearest one's icon rather than a pile of labels.
class WorldMarkerLayer : public engine::Behaviour {
public:
    static inline engine::Ref<WorldMarkerLayer> Instance;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    static void Describe(engine::TypeInfo<WorldMarkerLayer>& t);

private:
    bool warnedNoCamera_ = false;
};

// Holds an interface widget over a point in the world: the point projected through the main camera each
// frame; hidden behind the camera or beyond `maxDistance`; gone with the object it follows.
class WorldAnchor : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> follow;
    engine::vec3 offset{0, 3.5f, 0};
    float maxDistance = 250;
    void LateUpdate() override; // on a marker layer the layer places it
    // Moves, scales and shows or hides the widget; false when hidden. `distance` is from the camera.
    bool Place();
    float distance() const { return distance_; }
    static void Describe(engine::TypeInfo<WorldAnchor>& t);
    // Where the widget goes on screen, in pixels, and whether it shows at all.
    static bool Project(engine::vec3 world, engine::vec2& pixels, float maxDistance,
                        float* distance = nullptr);
    // The part of the screen icons may use: clear of the edges, the top bar (wallet, buttons) and the
    // controls along the bottom. `pixels` from the bottom-left corner.
    static bool InIconArea(engine::vec2 pixels, engine::vec2 screen);

private:
    float distance_ = 0;
};

class EventIconSpawner : public engine::Behaviour {
public:
    std::string iconNameToSpawn;
    float showDistance = 250;
    engine::Ref<engine::GameObject> icon;
    void Start() override { InstantiateIcon(); }
    void InstantiateIcon();
    static void Describe(engine::TypeInfo<EventIconSpawner>& t);
};

class ShopIconSpawner : public engine::Behaviour {
public:
    std::string iconNameToSpawn;
    float showDistance = 300;
    engine::Ref<engine::GameObject> icon;
    void Awake() override { InstantiateIcon(); }
    // Again once the scene is up: a shop built before the riding screen's marker layer found none.
    void Start() override { InstantiateIcon(); }
    void InstantiateIcon();
    static void Describe(engine::TypeInfo<ShopIconSpawner>& t);
};

// The texts of a speed camera's or a jump-X's icon, from the record of the object its icon follows.
class EventIconKeeper : public engine::Behaviour {
public:
    engine::Ref<engine::Label> eventNameLabel, eventPurposeLabel, eventCashLabel;
    engine::Ref<engine::GameObject> recordObject; // set by the spawner: the object carrying the record
    void Start() override;
    static void Describe(engine::TypeInfo<EventIconKeeper>& t);
};

class EventIconRotator : public engine::Behaviour {
public:
    static inline engine::Ref<engine::Transform> ct; // the vehicle camera rig, set when the ride starts
    void Update() override;
    static void Describe(engine::TypeInfo<EventIconRotator>& t);
};

class NavArrow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target, carTransform;
    engine::vec3 above{0, 2, 0};
    void LateUpdate() override;
    static void Describe(engine::TypeInfo<NavArrow>& t);
};

class DistanceDisableObject : public engine::Behaviour {
public:
    float distance = 100;
    engine::Ref<engine::GameObject> objectToDisable;
    void Update() override;

private:
    bool warned_ = false; // the missing main camera is logged once
    static void Describe(engine::TypeInfo<DistanceDisableObject>& t);
};

// The level label's text on a challenge icon, and the free-money icon's face ("CASH" or "GOLD").
std::string ChallengeIconLevelText(int32_t savedLevel);

} // namespace game
