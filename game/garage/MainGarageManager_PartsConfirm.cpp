// Confirming a wheel, vinyl or stance change: what it saves to its keys, whichever menu it was made in
// (the customisation menu or the parts menu), and the confirmation that charges only what it saves.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/TuningStanceSetter.h"
#include "game/state/SavedKeys.h"
#include "game/state/TheManager.h"
#include "game/vehicle/PartProperties.h"

namespace game {

using namespace engine;

namespace {

// Writes the part on show to the current vehicle's saved keys, choosing by the customisation type
// which keys those are. The save needs the Visual menu and the submenu that matches the type; a
// mismatch, a bad index or an empty slot returns false before anything is written. True means the
// choice was stored and the install sound requested, so a caller can tie its charge to that
// result.
std::string TextureName(const Texture& t) {
    const auto slash = t.resourcePath.find_last_of('/');
    // Keeps what follows the last slash, so "Vinyls/Plain/000" gives "000"; a path without a slash
    // is returned whole.
    return slash == std::string::npos ? t.resourcePath : t.resourcePath.substr(slash + 1);
}

} // namespace

bool MainGarageManager::SavePartsChange() {
    if (currentMenu != "Visual") return false;
    const std::string id = TheManager::currentCarID;
    // Called only after the keys are written, so a refused change stays silent. Without a source
    // or clips it does nothing, and the save still counts.
    auto installSound = [&] {
        if (!effectAudioSource || installPartClips.empty()) return;
        const int i = Random::Range(0, static_cast<int>(installPartClips.size()));
        effectAudioSource->PlayOneShot(installPartClips[static_cast<size_t>(i)], 0.7f);
    };
    switch (currentCustomizationName) {
    case CustomizeType::RIMS: {
        if (currentCustomizationMenu != "Rims") return false;
        const int32_t n = static_cast<int32_t>(currentShowingArray.size());
        if (currentArrayNumber < 0 || currentArrayNumber >= n || !currentShowingArray[currentArrayNumber])
            return false;
        auto* rim = currentShowingArray[currentArrayNumber]->GetComponent<PartProperties>();
        if (!rim) return false;
        TheManager::currentRimID = rim->partNo;
        keys::CurrentRimID(id).Set(rim->partNo);
        // The tyre size goes with the rim: both keys are written in one confirmation, even if only
        // one of them changed.
        keys::CurrentTireSizeID(id).Set(selectedTireSizeID);
        TheManager::currentTireSizeID = selectedTireSizeID;
        installSound();
        return true;
    }
    case CustomizeType::TUNING_STANCE: {
        if (currentCustomizationMenu != "TuningStance" || !tuningStanceSetter) return false;
        const TuningStanceSetter& s = *tuningStanceSetter;
        // The key holds the scaled angle, not the slider position: 0.5 with a multiplier of 10 is
        // stored as 5. A missing slider leaves its key as it was.
        if (s.camberSlider) keys::CurrentCamberValue(id).Set(s.camberSlider->value() * s.camberMultiplier);
        if (s.heightSlider)
            keys::CurrentSuspensionHeightValue(id).Set(TuningStanceSetter::HeightOf(s.heightSlider->value()));
        installSound();
        return true;
    }
    case CustomizeType::CAMOUFLAGE_VINYLS:
    case CustomizeType::PLAIN_VINYLS:
    case CustomizeType::COLORFUL_VINYLS: {
        if (currentCustomizationMenu != "Vinyls") return false;
        const int32_t n = static_cast<int32_t>(currentShowingTextures.size());
        if (currentArrayNumber < 0 || currentArrayNumber >= n || !currentShowingTextures[currentArrayNumber])
            return false;
        // The stored type is the folder, so the body's texture path resolves in the ride too.
        keys::CurrentVinylType(id).Set(vinylFolder_);
        keys::CurrentVinylName(id).Set(TextureName(*currentShowingTextures[currentArrayNumber]));
        // The colour comes from the shared body material, so what is stored is the paint as it
        // looks at this moment.
        if (TheManager::carMainMaterial) keys::CurrentVinylColor(id).Set(TheManager::carMainMaterial->color);
        TheManager::GetCurrentCarValues(true);
        installSound();
        return true;
    }
    default:
        return false;
    }
}

} // namespace game
