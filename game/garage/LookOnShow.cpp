// The console's view of the look on the motorcycle on show: the body material and the fitted rims.
#include "game/garage/LookOnShow.h"

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"
#include "game/state/TheManager.h"
#include "game/vehicle/PartProperties.h"
#include "game/vehicle/WheelMount.h"

#include <cstdio>

namespace game {

using namespace engine;

// Empty both without a body material and for a material that has no texture.
std::string LookOnShow::bodyTexture() {
    const auto& body = TheManager::carMainMaterial;
    return body && body->mainTexture ? body->mainTexture->resourcePath : std::string();
}

std::string LookOnShow::bodyColour() {
    const auto& body = TheManager::carMainMaterial;
    // An empty answer keeps a missing material apart from a black one, which reads "0.000 0.000
    // 0.000".
    if (!body) return "";
    char text[64];
    std::snprintf(text, sizeof text, "%.3f %.3f %.3f", body->color.r, body->color.g, body->color.b);
    return text;
}

std::string LookOnShow::fittedRims() {
    GameObject* car = TheManager::carObject.get();
    if (!car) return "";
    std::string out;
    for (GameObject* anchor : WheelAnchors(*car)) {
        // "factory" stands unless an active child with the mounted rim's name carries
        // PartProperties. A hidden rim does not count, and with several matches the last one wins.
        std::string part = "factory";
        for (Transform* child : anchor->transform()->children())
            if (child->gameObject()->name == kMountedRimName && child->gameObject()->activeSelf())
                if (auto* p = child->gameObject()->GetComponent<PartProperties>()) part = p->partNo;
        // The space goes before each entry but the first, so two anchors give "factory factory"
        // with no space at either end.
        out += (out.empty() ? "" : " ") + part;
    }
    return out;
}

void LookOnShow::Describe(TypeInfo<LookOnShow>& t) {
    t.Method("bodyTexture", &LookOnShow::bodyTexture)
        .Method("bodyColour", &LookOnShow::bodyColour)
        .Method("fittedRims", &LookOnShow::fittedRims);
}

} // namespace game
