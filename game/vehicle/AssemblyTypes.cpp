// What the vehicle assembly shows to content and to the console, and the resource paths it names.
#include "game/vehicle/AssemblyTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/state/CarCatalogue.h"
#include "game/state/TheManager.h"
#include "game/vehicle/ArenaManager.h"
#include "game/vehicle/CarCollision.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/LayerEditor.h"
#include "game/vehicle/LensFlareDimmer.h"
#include "game/vehicle/LensFlaresArray.h"
#include "game/vehicle/MeshShadowEditor.h"
#include "game/vehicle/PartKeeper.h"
#include "game/vehicle/PerformanceManager.h"
#include "game/vehicle/TestDrive.h"
#include "game/vehicle/VehicleController.h"
#include "kits/vehicle/VehicleCamera.h"

#include <array>

namespace game {

using engine::TypeInfo;

// Builds the by-name view of the vehicle assembly. Each Describe pairs member names with member
// pointers in the TypeInfo it is handed, and RegisterAssemblyTypes enters the types in the
// registry. TheManager is handled differently: its description is extended by DescribeAssembly,
// behind a check that keeps this from happening twice. The same call ends by declaring the
// prefabs, materials and textures that the assembly needs, most of them built from short lists of
// names and vehicle ids.
void CarKeeper::Describe(TypeInfo<CarKeeper>& t) {
    t.Field("hoodCameraTransform", &CarKeeper::hoodCameraTransform)
        .Field("insideCameraTransform", &CarKeeper::insideCameraTransform)
        .Field("wheelTransforms", &CarKeeper::wheelTransforms)
        .Field("shadowProjector", &CarKeeper::shadowProjector)
        .Field("ledProjector", &CarKeeper::ledProjector)
        .Field("updateEnginePitch", &CarKeeper::updateEnginePitch)
        .Field("enginePitch", &CarKeeper::enginePitch)
        .Field("rearLensPivot", &CarKeeper::rearLensPivot)
        .Field("headLensPivot", &CarKeeper::headLensPivot)
        .Field("frontSteerParent", &CarKeeper::frontSteerParent)
        .Field("headLightSteer", &CarKeeper::headLightSteer)
        .Field("speedNeedle", &CarKeeper::speedNeedle)
        .Field("rpmNeedle", &CarKeeper::rpmNeedle);
}

void LensFlaresArray::Describe(TypeInfo<LensFlaresArray>& t) {
    t.Field("brakelights", &LensFlaresArray::brakelights)
        .Field("headlights", &LensFlaresArray::headlights)
        .Field("reverselights", &LensFlaresArray::reverselights)
        .Field("indicators", &LensFlaresArray::indicators)
        .Field("backlights", &LensFlaresArray::backlights);
}

// The two part keepers are described separately: both expose wheelPositions, but only this one
// adds partsParentPosition, so a change to one list does not reach the other.
void PartKeeperSimple::Describe(TypeInfo<PartKeeperSimple>& t) {
    t.Field("partsParentPosition", &PartKeeperSimple::partsParentPosition)
        .Field("wheelPositions", &PartKeeperSimple::wheelPositions);
}

void PartKeeper::Describe(TypeInfo<PartKeeper>& t) {
    t.Field("wheelPositions", &PartKeeper::wheelPositions);
}

// One body serves every value of FlareEnd. The pivot is registered with Static because it belongs
// to the class, so all flares of one end share it while each end has its own; startBrightness is
// kept per flare. The definition is in this source file, so the template's Describe has to be
// instantiated here.
template <FlareEnd end> void LensFlareDimmer<end>::Describe(TypeInfo<LensFlareDimmer>& t) {
    t.Field("startBrightness", &LensFlareDimmer::startBrightness).Static("pivot", &LensFlareDimmer::pivot);
}

// The operation is registered beside its settings, so it can be found by name just as the fields
// can.
void LayerEditor::Describe(TypeInfo<LayerEditor>& t) {
    t.Field("useStart", &LayerEditor::useStart)
        .Field("callManually", &LayerEditor::callManually)
        .Field("layerNo", &LayerEditor::layerNo)
        .Method("EditLayers", &LayerEditor::EditLayers);
}

void MeshShadowEditor::Describe(TypeInfo<MeshShadowEditor>& t) {
    t.Field("editCastingShadows", &MeshShadowEditor::editCastingShadows)
        .Field("editReceivingShadows", &MeshShadowEditor::editReceivingShadows)
        .Field("castShadows", &MeshShadowEditor::castShadows)
        .Field("receiveShadows", &MeshShadowEditor::receiveShadows)
        .Field("useStart", &MeshShadowEditor::useStart)
        .Field("callManually", &MeshShadowEditor::callManually)
        .Method("EditRenderers", &MeshShadowEditor::EditRenderers);
}

// The fallback id can be replaced per arena. Setting it to an empty string turns the fallback off:
// Awake then leaves the stored id as it is, even when it names no template.
void ArenaManager::Describe(TypeInfo<ArenaManager>& t) {
    t.Field("carPosition", &ArenaManager::carPosition)
        .Field("dirtRoadMaterial", &ArenaManager::dirtRoadMaterial)
        .Field("terrainMaterial", &ArenaManager::terrainMaterial)
        .Field("fallbackCarID", &ArenaManager::fallbackCarID);
}

void PerformanceManager::Describe(TypeInfo<PerformanceManager>& t) {
    t.Field("carPosition", &PerformanceManager::carPosition);
}

void TestDrive::Describe(TypeInfo<TestDrive>& t) {
    t.Field("steerSpeed", &TestDrive::steerSpeed)
        .Field("resetHeight", &TestDrive::resetHeight)
        .Field("headLightsOn", &TestDrive::headLightsOn)
        .Method("ResetCar", &TestDrive::ResetCar)
        .Method("SetHeadLights", &TestDrive::SetHeadLights);
}

namespace {

// Adds the assembly's part to a description that was started elsewhere, which is why this is a
// free function and not a Describe member. CreateCarForGamePlay also serves as the marker that
// RegisterAssemblyTypes looks for: if it were dropped or renamed here alone, a second registration
// would add the whole list again.
void DescribeAssembly(TypeInfo<TheManager>& t) {
    using M = TheManager;
    // These are class-wide members, so no instance is needed to reach them. The vehicleController
    // and vehicleCamera shown here are the same ones that ArenaManager::Awake and CarCollision
    // read.
    t.Static("vehicleController", &M::vehicleController)
        .Static("vehicleCamera", &M::vehicleCamera)
        .Static("carCollision", &M::carCollision)
        .Static("carKeeper", &M::carKeeper)
        .Static("currentPartKeeperSimple", &M::currentPartKeeperSimple)
        .Static("offroadAudioSource", &M::offroadAudioSource)
        .Static("headLight", &M::headLight)
        .Static("mainGamePlayCam", &M::mainGamePlayCam)
        .Static("carMainMaterial", &M::carMainMaterial)
        .Static("hoodMat", &M::hoodMat)
        .Static("roofMat", &M::roofMat)
        .Static("spoilerMat", &M::spoilerMat)
        .Static("caliperMat", &M::caliperMat)
        .Static("windowMat", &M::windowMat)
        .Static("sideBackWindowMat", &M::sideBackWindowMat)
        .Static("rimMat", &M::rimMat)
        .Static("carLedMat", &M::carLedMat)
        .Static("brakeLightMat", &M::brakeLightMat)
        .Static("skidMat", &M::skidMat)
        .Method("CreateCarForGamePlay", &M::CreateCarForGamePlay)
        .Method("GetMaterials", &M::GetMaterials)
        .Method("SetPartColors", &M::SetPartColors)
        .Method("InstantiateVehicleCamera", &M::InstantiateVehicleCamera)
        .Method("InstantiateCarTemplate", &M::InstantiateCarTemplate)
        .Method("InstantiateCarPartsSimple", &M::InstantiateCarPartsSimple)
        .Method("InstantiateBodyParts", &M::InstantiateBodyParts)
        .Method("SetCarPerformance", &M::SetCarPerformance)
        .Method("SetBrakeMaterial", &M::SetBrakeMaterial)
        .Method("SetActiveLensFlares", &M::SetActiveLensFlares)
        .Method("RepairCarBody", &M::RepairCarBody)
        .Method("EnableCarSounds", &M::EnableCarSounds)
        .Method("RefillNOSTank", &M::RefillNOSTank);
}

// Every vehicle of the catalogue: its template, its body parts and its brake-light material.
constexpr std::array<const char*, 6> kCarIDs = {"010", "020", "030", "040", "050", "060"};

// Declares each path together with the type it must load as. Apart from the template path, which
// CarCatalogue builds, the names are spelled out here, so a renamed asset has to be renamed in
// these lists too.
void DeclareResources() {
    using engine::Material;
    using engine::Prefab;
    using engine::RequiredResources;
    // The same tag goes with each entry and names the part of the program that asks for it.
    const std::string by = "game/vehicle";
    // Each name gets the folder in front, so "rim" becomes CarMaterials/rim. The prefix is made a
    // std::string first because two C strings cannot be joined with +.
    for (const char* m : {"carpaint_main", "carpaint_hood", "carpaint_roof", "carpaint_spoiler", "caliper",
                          "carpaint_windows", "carpaint_windows_sideback", "rim", "carled"})
        RequiredResources::Add<Material>(std::string("CarMaterials/") + m, by);
    // Each vehicle contributes three entries. For "010" they are its template path,
    // CarPartsSimple/010_PartsSimple and BrakeLightMaterials/010, so an id added to kCarIDs needs
    // all three assets; the six ids give eighteen entries.
    for (const char* id : kCarIDs) {
        RequiredResources::Add<Prefab>(CarCatalogue::TemplatePath(id), by);
        RequiredResources::Add<Prefab>(std::string("CarPartsSimple/") + id + "_PartsSimple", by);
        RequiredResources::Add<Material>(std::string("BrakeLightMaterials/") + id, by);
    }
    // Only the texture numbered 000 is declared in each folder, for example Vinyls/Plain/000.
    // Other textures there are not covered by this list.
    for (const char* folder : {"Camouflage", "Plain", "Colorful"})
        RequiredResources::Add<engine::Texture>(std::string("Vinyls/") + folder + "/000", by);
    // These prefabs do not depend on the vehicle id, so they are declared once, outside the loop
    // above.
    for (const char* p : {"ChaseCamera", "Misc/HeadLight", "Misc/OffroadSound", "Misc/WheelSandDefault"})
        RequiredResources::Add<Prefab>(p, by);
    RequiredResources::Add<Material>("Misc/SkidMat", by);
}

} // namespace

void RegisterAssemblyTypes(engine::TypeRegistry& registry) {
    registry.Register<CarKeeper>("CarKeeper");
    registry.Register<LensFlaresArray>("LensFlaresArray");
    registry.Register<PartKeeperSimple>("PartKeeperSimple");
    registry.Register<PartKeeper>("PartKeeper");
    registry.Register<FrontLens>("FrontLens");
    registry.Register<RearLensFlare>("RearLensFlare");
    registry.Register<LayerEditor>("LayerEditor");
    registry.Register<MeshShadowEditor>("MeshShadowEditor");
    registry.Register<ArenaManager>("ArenaManager");
    registry.Register<PerformanceManager>("PerformanceManager");
    registry.Register<TestDrive>("TestDrive");
    // Registration may run once per test; the fields must not be added twice.
    auto& manager = registry.Register<TheManager>("TheManager");
    // One method stands for the whole list: if it is found, DescribeAssembly has already run on
    // this entry and nothing is added.
    if (!manager.FindMethod("CreateCarForGamePlay")) DescribeAssembly(manager);
    // This is outside the check above, so every registration pass declares the paths again.
    DeclareResources();
}

} // namespace game
