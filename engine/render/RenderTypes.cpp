// One registration for the whole renderer.
#include "engine/render/RenderTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/os/OsTypes.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"

namespace engine {

// Hands the registry the names by which content and the console reach the renderer's types. The
// operating-system settings and render-texture loaders go in first, then the enums with their
// spellings, the particle modules, and last the assets, settings and components. Each name is a
// string written out by hand, separate from the C++ identifier, so renaming a C++ type leaves
// existing content working while changing its string does not.
void RegisterRenderTypes(TypeRegistry& r) {
    RegisterOsTypes(r);
    RenderTexture::RegisterLoaders();
    // Each enumerator is paired with its spelling by hand. One added to an enum in its header
    // stays unknown by name until its pair is added here as well.
    r.Enum<CameraClearFlags>("CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                  {"SolidColor", CameraClearFlags::SolidColor},
                                                  {"Depth", CameraClearFlags::Depth},
                                                  {"Nothing", CameraClearFlags::Nothing}});
    r.Enum<LightType>(
        "LightType",
        {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}});
    r.Enum<LightShadows>(
        "LightShadows",
        {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
    r.Enum<ParticleSimulationSpace>("ParticleSimulationSpace", {{"Local", ParticleSimulationSpace::Local},
                                                                {"World", ParticleSimulationSpace::World}});
    r.Enum<ParticleShapeType>("ParticleShapeType", {{"Cone", ParticleShapeType::Cone},
                                                    {"Sphere", ParticleShapeType::Sphere},
                                                    {"Point", ParticleShapeType::Point}});
    // The particle modules are registered as types of their own, next to the component, because a
    // particle system groups its settings in nested structs such as main.
    r.Register<ParticleMainModule>("ParticleMainModule");
    r.Register<ParticleEmissionModule>("ParticleEmissionModule");
    r.Register<ParticleShapeModule>("ParticleShapeModule");
    r.Register<ParticleLifetimeModule>("ParticleLifetimeModule");

    // This names the type itself; RegisterLoaders above deals with loading its assets. A render
    // texture declared in content relies on both.
    r.Register<RenderTexture>("RenderTexture");
    r.Register<RenderSettings>("RenderSettings");
    r.Register<Camera>("Camera");
    r.Register<Light>("Light");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<Projector>("Projector");
    r.Register<LensFlare>("LensFlare");
    r.Register<ParticleSystem>("ParticleSystem");
    r.Register<Blur>("Blur");
    r.Register<DepthOfField>("DepthOfField");
    r.Register<AmbientOcclusion>("AmbientOcclusion");
}

} // namespace engine
