// Places its child boxes at random spots around its object when the scene starts, so a run's layout
// follows --seed and the state hash shows whether two runs really repeat.
#pragma once

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace moto {

class SandboxScatter : public engine::Behaviour {
public:
    // Boxes placed by every scatter since the game started: a static the console reaches by type name.
    static inline int boxesPlaced = 0;

    float radius = 4;    // metres around the object
    float maxTurn = 180; // largest random turn about the vertical, in degrees

    void Start() override;
    int placed() const { return placed_; }

    static int BoxesPlaced() { return boxesPlaced; }
    static void Describe(engine::TypeInfo<SandboxScatter>& t);

private:
    int placed_ = 0;
};

} // namespace moto
