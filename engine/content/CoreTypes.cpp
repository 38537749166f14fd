// Registers the engine's own types so content and the console reach transforms and objects.
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/TypeRegistry.h"

namespace engine {

// Fills the registry with the built-in types under the names that content uses. Plain members are
// bound by address, while values that need work on a change go through their getter and setter,
// and derived values are read-only. The asset types at the end are bound by name alone.
void RegisterCoreTypes(TypeRegistry& r) {
    r.Register<Transform>("Transform")
        .Field("localPosition", &Transform::localPosition)
        .Field("localRotation", &Transform::localRotation)
        .Field("localScale", &Transform::localScale)
        .Property("position", &Transform::position, &Transform::SetPosition)
        .Property("eulerAngles", &Transform::eulerAngles, &Transform::SetEulerAngles)
        .Property("localEulerAngles", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .ReadOnly("childCount", &Transform::childCount);
    r.Register<Behaviour>("Behaviour").Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
    r.Register<GameObject>("GameObject")
        .Field("name", &GameObject::name)
        .Field("tag", &GameObject::tag)
        .Field("layer", &GameObject::layer)
        .Property("activeSelf", &GameObject::activeSelf, &GameObject::SetActive)
        .ReadOnly("activeInHierarchy", &GameObject::activeInHierarchy);
    // These have no fields to set; AssetCodec::Read looks up such a name to say what kind of asset
    // it could not load.
    r.Register<Asset>("Asset");
    r.Register<Material>("Material");
    r.Register<Texture>("Texture");
    r.Register<Mesh>("Mesh");
    r.Register<AudioClip>("AudioClip");
    r.Register<PhysicMaterial>("PhysicMaterial");
    r.Register<Font>("Font");
    r.Register<TextAsset>("TextAsset");
    r.Register<Prefab>("Prefab");
}

} // namespace engine
