// Which area of the world a challenge's start lies in: by the downward look, else by the grounds'
// footprints.
#include "game/session/ChallengeArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "game/session/GamePlayManager.h"

#include <cmath>

namespace game {

using namespace engine;

std::string ChallengeAreaUnder(vec3 at) {
    std::string area = GamePlayManager::AreaBelow(at);
    if (!area.empty()) return area;
    for (const char* name : {"City", "Port", "Airport", "Offroad"}) {
        GameObject* ground = Scene::Current().FindByPath(std::string("/") + name + "/" + name, true);
        if (!ground) continue;
        for (auto* box : ground->GetComponents<BoxCollider>()) {
            const vec3 c = ground->transform()->TransformPoint(box->center);
            const vec3 half = box->size * ground->transform()->lossyScale() * 0.5f;
            if (std::abs(at.x - c.x) <= half.x && std::abs(at.z - c.z) <= half.z) return name;
        }
    }
    return {};
}

} // namespace game
