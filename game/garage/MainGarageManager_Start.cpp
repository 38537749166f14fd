// The garage's start: shared state, the first run and the opening count, the showroom, the wallet, the
// option colours and the prompts; the per-vehicle defaults of a new vehicle; the frame's work.
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/core/Time.h"
#include "engine/os/Application.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/Widget.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/GarageServices.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/SceneLoaderManager.h"
#include "game/state/CarCatalogue.h"
#include "game/state/SavedKeys.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include "kits/sky/SkyController.h"

#include <utility>

namespace game {

using namespace engine;

// Sets up the garage scene and runs it. Awake settles the hour, counts the opening, writes the
// first-run saves, builds the vehicles and then fills the labels and dashboard, so each step can
// use what the earlier ones stored. Start follows with the music routine and opens the menu a shop
// visit asked for, which relies on the menu state Awake has set. SetCarPrefsFor writes the saved
// look and setup of one vehicle under its id, both for the starter vehicle and for the current
// one. Update does the per-frame input and advert timing.
void MainGarageManager::Awake() {
    // An instance already registered keeps its place; a second one still runs the rest of Awake
    // but does not take over.
    if (!Instance) Instance = this;

    // The first garage of a run shows noon; later ones the hour the ride left in theGameHour.
    if (hourSet) {
        if (kits::SkyController::Instance) kits::SkyController::Instance->hour = TheManager::theGameHour;
    } else {
        if (kits::SkyController::Instance) kits::SkyController::Instance->hour = 12;
        hourSet = true;
        TheManager::theGameHour = 12;
    }
    garageLoaded = false;
    TheManager::menu = true;

    if (myCamera) cameraStartZ = myCamera->transform()->localPosition.z;
    // OpenUpgrade returns unless this is "Garage", so it has to be set before Start opens a
    // requested menu.
    currentMenu = "Garage";
    if (cameraCenter) startedCameraCenterPos = cameraCenter->transform()->position();
    TheManager::currentPlayerName.clear();
    Application::targetFrameRate = 60;
    TheManager::currentScene = "MainGarage";
    TheManager::GetMaterials();

    const int32_t gameStatus = keys::GameStatus.Get();
    // The count is read before it is raised, so the rating check further down compares the number
    // of earlier openings: 4 earlier ones make this the fifth.
    const int32_t openedBefore = keys::MainGarageOpenedNew.Get();
    keys::MainGarageOpenedNew.Set(openedBefore + 1);

    // Narrow screens see the vehicle from further away.
    if (mainCamera && mainCamera->aspect() <= 1.5f && screenRatioPivot)
        screenRatioPivot->transform()->localPosition.z -= 0.5f;

    // A status of 0 marks a save that was never set up. The block ends by storing 1, so the
    // settings and the starter vehicle "010" are written once and later choices are not
    // overwritten.
    if (gameStatus == 0) {
        SetFirstTimeSettings();
        keys::CurrentCarID.Set("010");
        keys::CarOwned("010").Set(1);
        currentCarID = "010";
        auto record = CarCatalogue::Load("010");
        if (record) SetCarPrefsFor("010", *record);
        keys::GameStatus.Set(1);
    }

    // Tested before the increment: at count 0 the start fade shows and no interstitial is
    // requested; from count 1 on the loading fade shows and the interstitial is asked for.
    const bool firstOfRun = TheManager::mainGarageOpenedCount == 0;
    ++TheManager::mainGarageOpenedCount;
    if (fadeStart) fadeStart->SetActive(firstOfRun);
    if (fadeLoading) fadeLoading->SetActive(!firstOfRun);
    if (!firstOfRun) GarageServices::ShowInterstitial(false);

    OfferFollowButtons();

    AudioListener::pause = false;
    InstantiateCars();

    // On a first run SetFirstTimeSettings has already stored "KM", so this read finds a unit. Any
    // other text calls neither method.
    const std::string unit = keys::DistanceUnit.Get();
    if (unit == "KM")
        UseKM();
    else if (unit == "Mile")
        UseMile();
    UpdateMainLabels();

    ShowSettingsChoices();
    HidePagesWithoutAddress();

    TheManager::SetBrakeMaterial(0.5f);
    if (directionalLight) directionalLight->shadows = LightShadows::None;
    // A blur already assigned is kept; only a missing one is looked up on the camera.
    if (mainCamera && !blurEffect) blurEffect = mainCamera->GetComponent<Blur>();

    // The fifth opening since installation asks for a rating.
    if (openedBefore == 4 && askForEnyingParent) {
        // Alpha goes to 0 before the object is activated, so the prompt fades in instead of
        // appearing at full strength.
        if (auto* w = askForEnyingParent->GetComponent<Widget>()) w->alpha = 0;
        TheManager::AlphaTweener(askForEnyingParent.get());
        askForEnyingParent->SetActive(true);
        if (askForEnyingPivot) TheManager::PositionTweener(askForEnyingPivot.get());
        if (blurEffect) {
            blurEffect->blurSize = 0;
            blurEffect->SetEnabled(true);
        }
    }

    SetActiveArrows();
    if (titleLabel) titleLabel->text = "GARAGE";
    if (mainCamera) TheManager::cameraPosition = mainCamera->gameObject()->transform();
    ShowDashboard(currentCarID);
    SetGraphicsQuality();
}

void MainGarageManager::Start() {
    if (renderedTextureObject) renderedTextureObject->gameObject()->SetActive(false);
    StartRoutine(PlayLoop(), "PlayLoop");
    // A shop entered in the ride opens its menu: the tuning shop the upgrades, the car shop the showroom.
    const std::string shopMenu = std::exchange(SceneLoaderManager::garageMenuToOpen, std::string());
    // The exchange has emptied the request, so a later garage start does not open the same menu
    // again. Any other text leaves the garage on its normal view.
    if (shopMenu == "Upgrade")
        OpenUpgrade();
    else if (shopMenu == "Cars")
        OpenCars();
}

void MainGarageManager::OnDestroy() {
    // Only the registered instance clears the pointer; destroying another one must not unregister
    // it.
    if (Instance.get() == this) Instance = nullptr;
    renderTexture.reset();
}

void MainGarageManager::SetFirstTimeSettings() {
    keys::CurrentGraphicsLevel.Set(1);
    keys::DistanceUnit.Set("KM");
    keys::AudioVolume.Set(1.0f);
    keys::CarViewDistanceMultiplier.Set(1.0f);
}

void MainGarageManager::SetCarPrefs() {
    // Without stock properties there is nothing to copy, and the saved values stay as they are.
    if (!scp) return;
    SetCarPrefsFor(currentCarID, *scp);
}

// Everything is stored under the given id, so other vehicles' saves are untouched. Running it on a
// vehicle the player has already changed puts these choices back to their defaults.
void MainGarageManager::SetCarPrefsFor(const std::string& id, const StockCarProperties& s) {
    const Color white = Color::white();
    keys::CurrentSpoilerID(id).Set("010");
    keys::CurrentRoofScoopID(id).Set("010");
    keys::CurrentTireSizeID(id).Set(s.stockTireSizeID);
    keys::CurrentTireType(id).Set("Standard");
    keys::CurrentRimID(id).Set(s.stockRimID);
    keys::CurrentBodyColor(id).Set(s.stockColor);
    keys::CurrentHoodColor(id).Set(s.stockColor);
    keys::CurrentRoofColor(id).Set(s.stockColor);
    keys::CurrentSpoilerColor(id).Set(s.stockColor);
    keys::CurrentCaliperColor(id).Set(s.stockCaliperColor);
    keys::CurrentVinylType(id).Set("Camouflage");
    keys::CurrentVinylName(id).Set("000");
    keys::CurrentVinylColor(id).Set(white);
    keys::CurrentWindowColor(id).Set(Color{0, 0, 0, 0});
    keys::CurrentWindowStickerColor(id).Set(white);
    keys::CurrentWindowStickerID(id).Set("000");
    keys::CurrentWindowStickerType(id).Set("First");
    keys::CurrentRimColor(id).Set(s.stockRimColor);
    keys::CurrentTireSideID(id).Set("010");
    // Each entry is a key that takes the id, so one loop gives the five painted surfaces the same
    // 0.97. Rims are left out because they take their stock softness and metallic values below.
    for (auto* k : {&keys::CurrentBodySoftness, &keys::CurrentSpoilerSoftness, &keys::CurrentHoodSoftness,
                    &keys::CurrentRoofSoftness, &keys::CurrentCaliperSoftness})
        (*k)(id).Set(0.97f);
    for (auto* k : {&keys::CurrentBodyMetallic, &keys::CurrentSpoilerMetallic, &keys::CurrentHoodMetallic,
                    &keys::CurrentRoofMetallic, &keys::CurrentCaliperMetallic})
        (*k)(id).Set(0.0f);
    keys::CurrentRimSoftness(id).Set(s.stockRimSoftness);
    keys::CurrentRimMetallic(id).Set(s.stockRimMetallic);
    keys::CurrentWindowColor(id).Set(s.stockWindowColor);
    keys::CurrentBuildType(id).Set("Street");
    keys::CurrentWeight(id).Set(s.weight);
    keys::CurrentSuspensionHeightValue(id).Set(s.stockSuspensionHeight);
    keys::CurrentCamberValue(id).Set(s.stockCamber);
    keys::StockCarViewDistance(id).Set(s.stockCarViewDistance);
    keys::CurrentCarPointMultiplier(id).Set(s.stockLevelPointMultiplier);
}

void MainGarageManager::SetGraphicsQuality() {
    if (!mainCamera) return;
    // Levels 0 and 1 switch ambient occlusion off, and the first run stores level 1. Higher levels
    // leave the component as the scene has it; nothing here switches it on.
    if (TheManager::currentGraphicsLevel() <= 1)
        if (auto* ao = mainCamera->GetComponent<AmbientOcclusion>()) ao->SetEnabled(false);
}

void MainGarageManager::Update() {
    TheManager::noAdTime += Time::deltaTime;
    PinchZoom();
    HandleDesktopKeys();
    ShowRewardedOffer();
}

Routine MainGarageManager::PlayLoop() {
    co_await WaitSeconds(0.1);
    if (!backgroundMusicSource) co_return;
    if (introClip) {
        backgroundMusicSource->clip = introClip;
        backgroundMusicSource->loop = false;
        backgroundMusicSource->Play();
        // The wait ends 0.02 s before the intro does, so a 3 s clip hands over after 2.98 s and
        // leaves no gap. The lower bound of 0 covers clips shorter than that margin.
        co_await WaitSeconds(std::max(0.0, static_cast<double>(introClip->length) - 0.02));
    }
    // With no loop clip the intro simply plays to its end once.
    if (!loopClip) co_return;
    backgroundMusicSource->clip = loopClip;
    backgroundMusicSource->loop = true;
    backgroundMusicSource->Play();
}

// Cancels movement and spin for ten frames in a row. The vehicle is looked up again each frame, so
// one that is replaced or removed meanwhile is handled.
Routine MainGarageManager::KeepCarSamePlace() {
    for (int i = 0; i < 10; ++i) {
        if (TheManager::carObject)
            if (auto* body = TheManager::carObject->GetComponent<Rigidbody>()) {
                body->SetVelocity({0, 0, 0});
                body->SetAngularVelocity({0, 0, 0});
            }
        co_await NextFrame{};
    }
}

} // namespace game
