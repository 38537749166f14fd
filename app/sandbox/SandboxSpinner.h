// The sandbox's demo behaviour: spins its object about the vertical axis, bobs it up and down and
// counts whole turns; the console reaches it through SandboxSpinner.Instance.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace moto {

class SandboxScatter;

// How far and how fast the spinner bobs (a nested struct, as content and the console see it).
struct SandboxWobble {
    float amplitude = 0.25f; // metres
    float frequency = 0.5f;  // bobs per second

    static void Describe(engine::TypeInfo<SandboxWobble>& t);
};

class SandboxSpinner : public engine::Behaviour {
public:
    static inline engine::Ref<SandboxSpinner> Instance;

    float speed = 90; // degrees per second; negative turns the other way
    SandboxWobble wobble;
    engine::Ref<SandboxScatter> scatter; // the boxes it watches

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    float Angle() const { return angle_; } // degrees turned so far, signed
    int Turns() const { return turns_; }   // whole turns completed, either way
    void Reverse() { speed = -speed; }
    // Multiplies the speed and answers the new one.
    float Boost(float factor);

    static void Describe(engine::TypeInfo<SandboxSpinner>& t);

private:
    float angle_ = 0;
    int turns_ = 0;
    float baseHeight_ = 0;
};

} // namespace moto
