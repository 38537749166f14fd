// A template: an object tree from content, with nested templates expanded, ready to instantiate.
#pragma once

#include "engine/content/Asset.h"
#include "engine/core/GameObject.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct NodeSpec; // the expanded tree (TemplateExpander.h)

class Prefab : public Asset {
public:
    std::shared_ptr<const NodeSpec> root;
};

// Creates the template's objects under `parent` (or at the root), with the root placed at the given
// world pose; Awake and OnEnable run once the whole tree and its references are in place. On a content
// error nothing is left behind and ContentError is thrown.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, vec3 position, quat rotation, Transform* parent = nullptr);
// A copy of a scene object and its children (registered fields copied, references into the copied
// tree re-pointed at the copies), under `parent` or at the root.
GameObject* Instantiate(GameObject* original, Transform* parent = nullptr);
// Loads "path" as a template and instantiates it; null (and a logged error) when it fails.
GameObject* InstantiatePath(const std::string& path, Transform* parent = nullptr);

// Builds a scene file ("Scenes/Sandbox") under construction; used by the scene manager.
bool BuildScene(const std::string& sceneName, std::vector<GameObject*>& roots, std::string& error);
// Installs BuildScene as the scene manager's builder and the registry as method dispatcher.
void InstallContentHooks();

} // namespace engine
