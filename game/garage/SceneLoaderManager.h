// The loading screen's controller: on its first frame it lets go of unused assets, reloads the current
// vehicle's values and opens the scene named in sceneNameToLoad.
#pragma once

#include "engine/core/Component.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class SceneLoaderManager : public engine::Behaviour {
public:
    static inline std::string sceneNameToLoad = "MainGarage";

    void Start() override;

    static void Describe(engine::TypeInfo<SceneLoaderManager>& t);
};

} // namespace game
