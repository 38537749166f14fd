// What lies over the garage: the frozen, blurred backdrop behind the settings and the market, the
// wallet and unit labels, titles, messages, warnings, the career notices, and the saved look put back.
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/os/Screen.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/Widget.h"
#include "game/ads/MarketParent.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/GarageServices.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/SceneLoaderManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

namespace {

// Does nothing for a null object or for one without a Widget.
void SetAlpha(GameObject* g, float a) {
    if (auto* w = g ? g->GetComponent<Widget>() : nullptr) w->alpha = a;
}

} // namespace

// --- Backdrop.

void MainGarageManager::BeginBackdrop(float blur) {
    // The strength is set before the effect goes on, and both precede the routine, so the blur is
    // active on the frames that FreezeFrame uses.
    if (blurEffect) {
        blurEffect->blurSize = blur;
        blurEffect->SetEnabled(true);
    }
    // A second freeze replaces the first: its routine stops and its picture is let go.
    if (freezeRunning) StopRoutine(freezeCo);
    // From here to the reset of renderTexture the old picture is dropped from the camera, the
    // texture widget and this manager, the three places that refer to it.
    freezeRunning = false;
    if (mainCamera) mainCamera->targetTexture.reset();
    if (renderedTextureObject) renderedTextureObject->mainTexture.reset();
    renderTexture.reset();
    // Raised before the routine is started and lowered by the routine at its end. It tells whether
    // freezeCo still has something to stop.
    freezeRunning = true;
    freezeCo = StartRoutine(FreezeFrame(), "FreezeFrame");
}

// Turns the live garage into a still picture over two frames: aim the camera at a texture, let it
// draw once, then switch it off. Stopping it halfway is allowed, since DisableBlur and
// BeginBackdrop both clear whatever it has set.
Routine MainGarageManager::FreezeFrame() {
    co_await NextFrame{};
    // A size of 0 in either direction is raised to 1, so the texture always has at least one
    // pixel.
    renderTexture = RenderTexture::Create(std::max(1, Screen::width), std::max(1, Screen::height), 24);
    if (mainCamera) mainCamera->targetTexture = renderTexture;
    if (renderedTextureObject) {
        renderedTextureObject->mainTexture = renderTexture;
        renderedTextureObject->gameObject()->SetActive(true);
    }
    // The camera needs this frame to draw into the texture. Switched off right away, it would
    // leave the picture unfilled.
    co_await NextFrame{};
    if (mainCamera) mainCamera->SetEnabled(false);
    // The routine is done, so a later DisableBlur or BeginBackdrop will not try to stop it.
    freezeRunning = false;
}

// Undoes BeginBackdrop whether the freeze is still running or already finished. The routine is
// stopped first, otherwise it could aim the camera at a new texture or switch it off after this
// cleanup.
void MainGarageManager::DisableBlur() {
    if (freezeRunning) StopRoutine(freezeCo);
    freezeRunning = false;
    if (mainCamera) {
        // The target is cleared before the camera goes on, so it draws to the screen again and not
        // into the old picture.
        mainCamera->targetTexture.reset();
        mainCamera->SetEnabled(true);
    }
    if (renderedTextureObject) {
        renderedTextureObject->mainTexture.reset();
        renderedTextureObject->gameObject()->SetActive(false);
    }
    // Let go last, after the camera and the widget have stopped using it.
    renderTexture.reset();
    if (blurEffect) blurEffect->SetEnabled(false);
}

// --- Settings and market.

void MainGarageManager::OpenSettings() {
    // Settings do not open over a purchase confirmation or the purchased notice.
    if (!settingsParent || confirmationOpen() || purchasedPanelOpen()) return;
    // Made clear before it is activated, so the panel does not flash at full strength before its
    // fade begins.
    SetAlpha(settingsParent.get(), 0);
    BeginBackdrop(6);
    Show(carsMenuParent, false);
    Show(driveParent, false);
    settingsParent->SetActive(true);
    TheManager::AlphaTweener(settingsParent.get());
    Show(topLeftButtonsParent, false);
    Show(backButtonObject, true);
    // Settings are recorded in currentAltMenu and currentMenu is left alone, so the menu
    // underneath is still known.
    currentAltMenu = "SettingsMenu";
}

// A panel hidden through one of its parents counts as closed, as does one that was never made.
bool MainGarageManager::marketOpen() const {
    return TheManager::marketParent && TheManager::marketParent->activeInHierarchy();
}

// Makes the panel on first use and keeps it in a static of TheManager for later openings. The
// service hook goes first, and the prefab is tried only when no hook is set: a hook that returns
// null means no market. False tells the caller that there is no panel.
bool MainGarageManager::OpenMarketPanel() {
    if (!TheManager::marketParent) {
        GameObject* panel = nullptr;
        if (GarageServices::createMarketPanel)
            panel = GarageServices::createMarketPanel();
        else if (auto prefab = Resources::Load<Prefab>("MenuObjects/MarketParent"))
            panel = Instantiate(*prefab);
        if (!panel) return false;
        TheManager::marketParent = panel;
    }
    GameObject* market = TheManager::marketParent.get();
    // Begun only once the panel exists, so a failed opening leaves the garage as it was.
    BeginBackdrop(6);
    if (uiRootObject) market->transform()->SetPosition(uiRootObject->transform()->position());
    // Faded in when the panel has a fade; without one it shows at once rather than staying clear.
    if (market->GetComponent<TweenAlpha>()) {
        SetAlpha(market, 0);
        TheManager::AlphaTweener(market);
    }
    market->SetActive(true);
    // The main menu stays hidden until CloseMarket shows it again.
    Show(mainMenuParent, false);
    return true;
}

// A market that cannot be made ends in a warning instead of an empty backdrop.
void MainGarageManager::OpenMarket() {
    if (!OpenMarketPanel()) MainWarning("THE MARKET IS CLOSED FOR NOW");
}

// The cash is granted only for a finished showing. The labels are refreshed for any result, which
// is harmless when nothing was added.
void MainGarageManager::HandleShowResultFreeCash(Result result) {
    if (result == Result::Finished) MarketParent::GrantFreeCash();
    UpdateMainLabels();
}

// The labels are refreshed first because the wallet may have changed in the market. Then the panel
// goes, the live camera returns and the main menu comes back.
void MainGarageManager::CloseMarket() {
    UpdateMainLabels();
    Show(TheManager::marketParent, false);
    DisableBlur();
    Show(mainMenuParent, true);
}

// --- Labels.

void MainGarageManager::UpdateMainLabels() {
    // Both amounts come from the saved keys, so this has to be called after a key changes, as
    // UnlockMapYes does.
    if (cashLabel) cashLabel->text = WithThousands(int64_t{keys::Cash.Get()});
    if (diamondLabel) diamondLabel->text = WithThousands(int64_t{keys::Diamond.Get()});
}

// Writes only the unit, not the numbers beside it. The list of map labels is empty until the
// carousel is built, which is why BuildMapCarousel calls this again.
void MainGarageManager::UpdateKMLabels() {
    for (auto& l : mapKMLabels)
        if (l) l->text = TheManager::currentDistanceUnit;
    for (auto& l : KMLabels)
        if (l) l->text = TheManager::currentDistanceUnit;
}

// The texts are moved into the routine, which outlives this call.
void MainGarageManager::StartTitleChange(std::string text, std::string text2) {
    StartRoutine(ChangeTitle(std::move(text), std::move(text2)), "ChangeTitle");
}

// Taking the texts by value lets the routine keep them through its wait. The words change a
// quarter of a second after the alpha tweens start, and the wait counts real time.
Routine MainGarageManager::ChangeTitle(std::string text, std::string text2) {
    if (titleLabel) TheManager::AlphaTweener(titleLabel->gameObject());
    if (titleDescriptionLabel) TheManager::AlphaTweener(titleDescriptionLabel->gameObject());
    co_await WaitRealSeconds(0.25);
    if (titleLabel) titleLabel->text = text;
    if (titleDescriptionLabel) titleDescriptionLabel->text = text2;
}

// --- Messages and notices.

void MainGarageManager::OpenMessage(std::string message) {
    if (messageLabel) messageLabel->text = message;
    // Shrunk before the parent is shown, so the message grows from a point rather than appearing
    // at full size first.
    if (messagePivot) messagePivot->transform()->localScale = {0.01f, 0.01f, 0.01f};
    if (messageParent) {
        // CloseMessage works on this parent's alpha, so it has to be put back to 1 before the
        // message is shown again.
        SetAlpha(messageParent.get(), 1);
        messageParent->SetActive(true);
    }
    if (messagePivot) TheManager::ScaleTweener(messagePivot.get());
}

// Only starts the alpha tween and does not deactivate the parent. DisableMessage does that, at
// once.
void MainGarageManager::CloseMessage() {
    if (messageParent) TheManager::AlphaTweener(messageParent.get());
}

void MainGarageManager::DisableMessage() {
    Show(messageParent, false);
}

// The label is tweened only after its parent has been shown and its text set. A warning sent while
// another is open replaces its text.
void MainGarageManager::MainWarning(std::string warningMessage) {
    Show(mainWarningParent, true);
    if (mainWarningLabel) {
        mainWarningLabel->text = warningMessage;
        TheManager::ScaleTweener(mainWarningLabel->gameObject());
    }
}

void MainGarageManager::CloseMainWarning() {
    Show(mainWarningParent, false);
}

// Closing the notice leads on to the first message, while DisableCareerCreatedParent closes it
// without one.
void MainGarageManager::CloseCareerCreatedParent() {
    OpenMessage(
        "  This is your test car to help you start driving. Complete the available challenges and drive "
        "to the Car Shop to buy your first car. Good luck!");
    Show(newCareerCreatedParent, false);
}

void MainGarageManager::DisableCareerCreatedParent() {
    Show(newCareerCreatedParent, false);
}

// Loads the garage anew through the loading scene, so the target is named before the scene
// changes.
void MainGarageManager::CareerLoadedContinue() {
    SceneLoaderManager::sceneNameToLoad = "MainGarage";
    SceneManager::LoadScene("SceneLoader");
}

void MainGarageManager::CareerWillBeSaved() {
    StartRoutine(CareerWillBeSavedRoutine(), "CareerWillBeSaved");
}

Routine MainGarageManager::CareerWillBeSavedRoutine() {
    if (!careerWillBeSavedParent) co_return;
    careerWillBeSavedParent->SetActive(true);
    TheManager::PositionTweener(careerWillBeSavedParent.get());
    // The notice stays for 2.5 seconds. It may be destroyed in that time, so it is checked again
    // before being hidden.
    co_await WaitSeconds(2.5);
    if (careerWillBeSavedParent) careerWillBeSavedParent->SetActive(false);
}

// --- The saved look.

void MainGarageManager::RestoreSavedLook() {
    // The shared pass runs first, and the code below adds the parts it does not cover.
    TheManager::SetPartColors();
    const std::string& id = TheManager::currentCarID;
    // The parts the shared colour pass leaves alone, each from its own saved key when it has one.
    auto paint = [&](const std::shared_ptr<Material>& m, const SavedKey<Color>& colour,
                     const SavedKey<float>& softness, const SavedKey<float>& metallic) {
        // A part without a material is skipped. The three keys are tested one by one, so a part
        // with a saved colour but no saved finish gets the colour and keeps the finish it shows.
        if (!m) return;
        if (colour.Exists()) m->color = colour.Get();
        // The saved softness is scaled on its way to the shader: 0.8 with a multiplier of 0.5
        // gives a _Glossiness of 0.4. The metallic value below goes in unscaled.
        if (softness.Exists()) m->SetFloat("_Glossiness", softness.Get() * TheManager::softnessMultiplier);
        if (metallic.Exists()) m->SetFloat("_Metallic", metallic.Get());
    };
    paint(TheManager::hoodMat, keys::CurrentHoodColor(id), keys::CurrentHoodSoftness(id),
          keys::CurrentHoodMetallic(id));
    paint(TheManager::roofMat, keys::CurrentRoofColor(id), keys::CurrentRoofSoftness(id),
          keys::CurrentRoofMetallic(id));
    paint(TheManager::spoilerMat, keys::CurrentSpoilerColor(id), keys::CurrentSpoilerSoftness(id),
          keys::CurrentSpoilerMetallic(id));
    paint(TheManager::caliperMat, keys::CurrentCaliperColor(id), keys::CurrentCaliperSoftness(id),
          keys::CurrentCaliperMetallic(id));
    // One saved tint serves both window materials, and without it they keep the colour they have.
    const auto window = keys::CurrentWindowColor(id);
    if (window.Exists()) {
        if (TheManager::windowMat) TheManager::windowMat->color = window.Get();
        if (TheManager::sideBackWindowMat) TheManager::sideBackWindowMat->color = window.Get();
    }
    RestoreSavedWheels(); // wheels, vinyls and stance: the saved rim, tyre size and ride height
}

} // namespace game
