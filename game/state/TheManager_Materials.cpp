// The shared paint, rim, caliper, window, underglow and brake-light materials, and the saved look of
// the current vehicle written into them. Everything that uses one of them changes with it.
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

void TheManager::GetMaterials() {
    carMainMaterial = Resources::Load<Material>("CarMaterials/carpaint_main");
    hoodMat = Resources::Load<Material>("CarMaterials/carpaint_hood");
    roofMat = Resources::Load<Material>("CarMaterials/carpaint_roof");
    spoilerMat = Resources::Load<Material>("CarMaterials/carpaint_spoiler");
    caliperMat = Resources::Load<Material>("CarMaterials/caliper");
    windowMat = Resources::Load<Material>("CarMaterials/carpaint_windows");
    sideBackWindowMat = Resources::Load<Material>("CarMaterials/carpaint_windows_sideback");
    rimMat = Resources::Load<Material>("CarMaterials/rim");
    brakeLightMat = Resources::Load<Material>("BrakeLightMaterials/" + keys::CurrentCarID.Get());
    carLedMat = Resources::Load<Material>("CarMaterials/carled");
}

namespace {

// A saved value, or the factory one when the vehicle has no saved look yet (a ride started before the
// garage ever wrote its keys): a missing colour would otherwise read as transparent black.
template <class K, class T> T SavedOr(const K& key, T factory) {
    return key.Exists() ? key.Get() : factory;
}

} // namespace

void TheManager::SetPartColors() {
    const std::string& id = currentCarID;
    auto record = CarCatalogue::Load(id);
    const StockCarProperties fallback;
    const StockCarProperties& stock = record ? *record : fallback;
    // No saved vinyl (a fresh store) is the same as "no vinyl": the plain texture of the first folder.
    const std::string vinylType = currentVinylType.empty() ? "Camouflage" : currentVinylType;
    const std::string vinylID = currentVinylID.empty() ? "000" : currentVinylID;
    if (carMainMaterial) {
        carMainMaterial->mainTexture = Resources::Load<Texture>("Vinyls/" + vinylType + "/" + vinylID);
        Color body = SavedOr(keys::CurrentBodyColor(id), stock.stockColor);
        carMainMaterial->color = vinylID != "000" ? SavedOr(keys::CurrentVinylColor(id), body) : body;
        carMainMaterial->SetFloat("_Glossiness",
                                  SavedOr(keys::CurrentBodySoftness(id), stock.stockBodySoftness) *
                                      softnessMultiplier);
        carMainMaterial->SetFloat("_Metallic", SavedOr(keys::CurrentBodyMetallic(id), paintMetallic));
    }
    if (rimMat) {
        rimMat->color = SavedOr(keys::CurrentRimColor(id), stock.stockRimColor);
        rimMat->SetFloat("_Glossiness", SavedOr(keys::CurrentRimSoftness(id), stock.stockRimSoftness));
        rimMat->SetFloat("_Metallic", SavedOr(keys::CurrentRimMetallic(id), stock.stockRimMetallic));
    }
    if (caliperMat) caliperMat->SetFloat("_Metallic", keys::CurrentCaliperMetallic(id).Get());
    if (carLedMat && keys::CarLedEnabled(id).Get() == 1)
        carLedMat->color = keys::CurrentCarLedColor(id).Get();
    SetPaintedPartColors(id); // the paint editors' parts and the window tint
}

// The parts the paint and metal editors save beside the body and the rims, and the window tint: each
// from its saved keys when it has them, so the ride shows what the garage charged for.
void TheManager::SetPaintedPartColors(const std::string& id) {
    auto paint = [&](const std::shared_ptr<Material>& m, const SavedKey<Color>& colour,
                     const SavedKey<float>& softness, const SavedKey<float>& metallic) {
        if (!m) return;
        if (colour.Exists()) m->color = colour.Get();
        if (softness.Exists()) m->SetFloat("_Glossiness", softness.Get() * softnessMultiplier);
        if (metallic.Exists()) m->SetFloat("_Metallic", metallic.Get());
    };
    paint(hoodMat, keys::CurrentHoodColor(id), keys::CurrentHoodSoftness(id), keys::CurrentHoodMetallic(id));
    paint(roofMat, keys::CurrentRoofColor(id), keys::CurrentRoofSoftness(id), keys::CurrentRoofMetallic(id));
    paint(spoilerMat, keys::CurrentSpoilerColor(id), keys::CurrentSpoilerSoftness(id),
          keys::CurrentSpoilerMetallic(id));
    paint(caliperMat, keys::CurrentCaliperColor(id), keys::CurrentCaliperSoftness(id),
          keys::CurrentCaliperMetallic(id));
    const auto window = keys::CurrentWindowColor(id);
    if (window.Exists()) {
        if (windowMat) windowMat->color = window.Get();
        if (sideBackWindowMat) sideBackWindowMat->color = window.Get();
    }
}

} // namespace game
