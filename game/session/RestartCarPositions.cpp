// The nearest restart position: strictly nearer replaces, so of equally near ones the first listed wins.
#include "game/session/RestartCarPositions.h"

#include "engine/content/FieldCodec.h"
#include "engine/core/Log.h"

namespace game {

using namespace engine;

Transform* RestartCarPositions::Nearest(vec3 from) const {
    Transform* best = nullptr;
    float bestDistance = 1000000;
    for (const Ref<Transform>& p : restartPositions) {
        Transform* t = p.get();
        if (!t) continue;
        const float d = glm::length(t->position() - from);
        if (!best || d < bestDistance) {
            best = t;
            bestDistance = d;
        }
    }
    if (!best)
        Log::Warning("ride: restart zone {} has no restart positions; the rider stays",
                     ObjectPath(gameObject()));
    return best;
}

} // namespace game
