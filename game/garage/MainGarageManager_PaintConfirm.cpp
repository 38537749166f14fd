// Paying for a customisation: the install button asks to confirm the change it shows, yes charges and
// saves exactly that change (a change that is not saved is not charged), and Enter presses the install
// button or the confirmation's yes.
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/input/Key.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/TuningColorSetter.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

namespace {

// Sends the click through UIEvents instead of calling a handler, and reports success when the
// result comes back empty. A null or inactive object gives false without a click; HandlePaintKeys
// ignores the answer, so such a key press simply does nothing.
bool ClickIfReachable(GameObject* g) {
    if (!g || !g->activeInHierarchy()) return false;
    return UIEvents::Click(g).empty();
}

// The editor a kind of change belongs to: a kind left over from another editor is never confirmed.
bool KindBelongsTo(CustomizeType kind, const std::string& sub) {
    using K = CustomizeType;
    // Ties each kind to the value currentCustomizationMenu has while its editor is open. A kind
    // without a case ends at the false below, so a new kind needs a case here before
    // ConfirmationAskCustomization will offer it.
    switch (kind) {
    case K::FULL_BODY_PAINT:
    case K::RIMS_PAINT:
    case K::CALIPER_PAINT:
    case K::HOOD_PAINT:
    case K::ROOF_PAINT:
    case K::SPOILER_PAINT:
    case K::INTERIOR_PAINT:
        return sub == "Paint";
    case K::FULL_BODY_METAL:
    case K::RIMS_METAL:
    case K::HOOD_METAL:
    case K::ROOF_METAL:
    case K::SPOILER_METAL:
    case K::CALIPER_METAL:
        return sub == "Metal";
    case K::LEDS:
        return sub == "Leds";
    case K::WINDOW_TINT:
        return sub == "WindowTint";
    case K::RIMS:
        return sub == "Rims";
    case K::TUNING_STANCE:
        return sub == "TuningStance";
    case K::PLAIN_VINYLS:
    case K::COLORFUL_VINYLS:
    case K::CAMOUFLAGE_VINYLS:
        return sub == "Vinyls";
    }
    return false;
}

// Colour, glossiness and metallic of one part.
void SaveFinish(const std::string& id, const CarKey<Color>& colour, const CarKey<float>& softness,
                const CarKey<float>& metallic, Color c, const TuningColorSetter& tcs) {
    // The colour is an argument of its own because paint kinds pass the setter's rgba() and metal
    // kinds pass colorToSet; softness and metallic come from the setter either way.
    colour(id).Set(c);
    softness(id).Set(tcs.softness);
    metallic(id).Set(tcs.metallic);
}

} // namespace

// Records the offer and opens the panel; nothing is saved or charged yet. BuyCustomizationYes
// later works from the pending fields filled here.
void MainGarageManager::ConfirmationAskCustomization() {
    if (currentMenu != "Visual" || modalOpen()) return;
    // The install button is the offer: while it is hidden there is nothing to confirm.
    if (!installButton || !installButton->activeInHierarchy()) return;
    if (!KindBelongsTo(currentCustomizationName, currentCustomizationMenu)) return;
    // The comparison is strict: 500 cash covers a price of 500, while 499 goes to NotEnoughCash
    // and leaves no offer pending.
    if (keys::Cash.Get() < currentCustomizationPrice) {
        NotEnoughCash();
        return;
    }
    // Price and kind are copied, so a later change to the current fields cannot alter what the yes
    // button charges or saves.
    pendingCustomization = true;
    pendingCustomizationPrice = currentCustomizationPrice;
    pendingCustomizationName = currentCustomizationName;
    if (buyHeadingLabel) buyHeadingLabel->text = "PAY FOR THIS CHANGE?";
    if (buyConfirmationParent) {
        if (auto* w = buyConfirmationParent->GetComponent<Widget>()) w->alpha = 0;
        TheManager::AlphaTweener(buyConfirmationParent.get());
        buyConfirmationParent->SetActive(true);
    }
    if (buyConfirmationPivot) TheManager::ScaleTweener(buyConfirmationPivot.get());
    if (buyPriceLabel) buyPriceLabel->text = WithThousands(int64_t{pendingCustomizationPrice});
    if (buyBankLabel) buyBankLabel->text = WithThousands(int64_t{keys::Cash.Get()});
    // The panel has a diamond row and a cash row; a customisation is paid in cash, so only that
    // row is shown.
    Show(diamondPriceConfirmationParent, false);
    Show(cashPriceConfirmationParent, true);
    SetActiveAllButtons(false);
}

// The confirmation panel is shared with other purchases, and pendingCustomization tells whether
// this handler owns the current offer. The buttons turned off when the question was asked come
// back on even if ApplyChanges ends without a charge.
void MainGarageManager::BuyCustomizationYes() {
    if (!pendingCustomization) return; // the panel is offering something else
    Show(buyConfirmationParent, false);
    ApplyChanges();
    SetActiveAllButtons(true);
}

void MainGarageManager::ApplyChanges() {
    // Only what a confirmation offered, once.
    if (!pendingCustomization) return;
    // Cleared before anything else can return, so a second call stops at the guard above and one
    // confirmation never charges twice.
    pendingCustomization = false;
    const CustomizeType kind = pendingCustomizationName;
    const int32_t price = pendingCustomizationPrice;
    // Cash is checked again because the balance may differ from the one seen when the question was
    // asked. Too little leaves the editor open, as BackButton is not reached.
    if (keys::Cash.Get() < price) {
        NotEnoughCash();
        return;
    }
    // Saving comes first and its result decides the charge. With 1200 cash and a price of 300, a
    // true result leaves 900, while INTERIOR_PAINT returns false and leaves 1200.
    if (SaveCustomization(kind)) keys::Cash.Set(keys::Cash.Get() - price);
    if (tuningColorSetter) tuningColorSetter->editing = false;
    UpdateMainLabels();
    BackButton();
}

bool MainGarageManager::SaveCustomization(CustomizeType kind) {
    using K = CustomizeType;
    // Without a colour setter there is no colour or finish to read, so the kind goes straight to
    // the parts code, whose result then decides the charge.
    if (!tuningColorSetter) return SavePartsChange(kind);
    const TuningColorSetter& tcs = *tuningColorSetter;
    const std::string& id = TheManager::currentCarID;
    const Color picked = tcs.rgba();
    // Stays true for changes that end with the paint clip; the vinyl tint and the LEDs turn it
    // off.
    bool paintSound = true;
    switch (kind) {
    case K::FULL_BODY_PAINT: {
        const std::string& vinyl = TheManager::currentVinylID;
        // Under a vinyl the paint tints the vinyl; the body's own paint stays as it was.
        if (!vinyl.empty() && vinyl != "000") {
            keys::CurrentVinylColor(id).Set(picked);
            paintSound = false;
        } else {
            SaveFinish(id, keys::CurrentBodyColor, keys::CurrentBodySoftness, keys::CurrentBodyMetallic,
                       picked, tcs);
        }
        break;
    }
    case K::RIMS_PAINT:
        SaveFinish(id, keys::CurrentRimColor, keys::CurrentRimSoftness, keys::CurrentRimMetallic, picked,
                   tcs);
        break;
    case K::CALIPER_PAINT:
        SaveFinish(id, keys::CurrentCaliperColor, keys::CurrentCaliperSoftness, keys::CurrentCaliperMetallic,
                   picked, tcs);
        break;
    case K::HOOD_PAINT:
        SaveFinish(id, keys::CurrentHoodColor, keys::CurrentHoodSoftness, keys::CurrentHoodMetallic, picked,
                   tcs);
        break;
    case K::ROOF_PAINT:
        SaveFinish(id, keys::CurrentRoofColor, keys::CurrentRoofSoftness, keys::CurrentRoofMetallic, picked,
                   tcs);
        break;
    case K::SPOILER_PAINT:
        SaveFinish(id, keys::CurrentSpoilerColor, keys::CurrentSpoilerSoftness, keys::CurrentSpoilerMetallic,
                   picked, tcs);
        break;
    // Metal kinds write the same keys as the matching paint kinds, so a part holds one finish and
    // the later purchase replaces the earlier one.
    case K::FULL_BODY_METAL:
        SaveFinish(id, keys::CurrentBodyColor, keys::CurrentBodySoftness, keys::CurrentBodyMetallic,
                   tcs.colorToSet, tcs);
        break;
    case K::RIMS_METAL:
        SaveFinish(id, keys::CurrentRimColor, keys::CurrentRimSoftness, keys::CurrentRimMetallic,
                   tcs.colorToSet, tcs);
        break;
    case K::HOOD_METAL:
        SaveFinish(id, keys::CurrentHoodColor, keys::CurrentHoodSoftness, keys::CurrentHoodMetallic,
                   tcs.colorToSet, tcs);
        break;
    case K::ROOF_METAL:
        SaveFinish(id, keys::CurrentRoofColor, keys::CurrentRoofSoftness, keys::CurrentRoofMetallic,
                   tcs.colorToSet, tcs);
        break;
    case K::SPOILER_METAL:
        SaveFinish(id, keys::CurrentSpoilerColor, keys::CurrentSpoilerSoftness, keys::CurrentSpoilerMetallic,
                   tcs.colorToSet, tcs);
        break;
    case K::CALIPER_METAL:
        SaveFinish(id, keys::CurrentCaliperColor, keys::CurrentCaliperSoftness, keys::CurrentCaliperMetallic,
                   tcs.colorToSet, tcs);
        break;
    case K::LEDS:
        // The colour and the enabled flag are saved together, so buying a colour also switches the
        // lights on.
        keys::CurrentCarLedColor(id).Set(picked);
        keys::CarLedEnabled(id).Set(1);
        paintSound = false;
        // A random clip can be picked only from a non-empty list, and the chosen entry may itself
        // be null, hence the second check.
        if (effectAudioSource && !installPartClips.empty()) {
            const auto& clip = installPartClips[Random::Range(0, static_cast<int>(installPartClips.size()))];
            if (clip) effectAudioSource->PlayOneShot(clip, 0.7f);
        }
        break;
    case K::WINDOW_TINT: {
        // The slider's strength, whether or not a colour change has shown it yet.
        Color tint = picked;
        tint.a = tcs.transparency;
        keys::CurrentWindowColor(id).Set(tint);
        break;
    }
    case K::INTERIOR_PAINT:
        return false; // a motorcycle has no interior to paint
    default:
        // Wheels, stance and vinyls arrive here; they return directly and so skip the paint clip
        // below.
        return SavePartsChange(kind);
    }
    if (paintSound && effectAudioSource && visualPaintClip) effectAudioSource->PlayOneShot(visualPaintClip);
    return true;
}

void MainGarageManager::HandlePaintKeys() {
    if (currentMenu != "Visual") return;
    if (!(Input::GetKeyDown(Key::Enter) || Input::GetGamepadButtonDown(GamepadButton::A))) return;
    // Both tests are needed: an open panel may belong to another purchase. The two branches
    // exclude each other, so the press that opens the confirmation cannot also accept it.
    if (pendingCustomization && confirmationOpen()) {
        if (confirmYesButton) ClickIfReachable(confirmYesButton->gameObject());
    } else if (!modalOpen()) {
        ClickIfReachable(installButton.get());
    }
}

} // namespace game
