// The garage scene's controller: start-up and the first run, the menu states and the back walk, the
// showroom and purchase, the performance upgrades, the camera moves, overlays, messages and the
// desktop controls. One class, implemented by concern in MainGarageManager_*.cpp; a new menu adds a
// file of its own and its fields below.
#pragma once

#include "game/ads/AdsTypes.h"

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class AudioClip;
class AudioSource;
class Blur;
class Button;
class Camera;
class Label;
class Light;
class Projector;
class RenderTexture;
class ScrollView;
class Slider;
class Sprite;
class UITexture;
class Prefab;      // wheels, vinyls, stance and body parts
class Slider;      // wheels, vinyls, stance and body parts
class Texture;     // wheels, vinyls, stance and body parts
class ProgressBar; // wheels, vinyls, stance and body parts
} // namespace engine

namespace game {

class CameraRotateAroundObject;
class CarKeeper;
class MapKeeper;
class PartKeeperSimple;
class StockCarProperties;
// Paint, metal, underglow and tint editors.
class MetallicButton;
class SliderPercentage;
class TuningColorSetter;
class TuningStanceSetter; // wheels, vinyls, stance and body parts

// The customisation being edited, read when a change is confirmed.
enum class CustomizeType : int32_t {
    RIMS = 0,
    TUNING_STANCE = 1,
    PLAIN_VINYLS = 2,
    FULL_BODY_PAINT = 3,
    RIMS_PAINT = 4,
    CALIPER_PAINT = 5,
    HOOD_PAINT = 6,
    ROOF_PAINT = 7,
    INTERIOR_PAINT = 8,
    SPOILER_PAINT = 9,
    FULL_BODY_METAL = 10,
    RIMS_METAL = 11,
    HOOD_METAL = 12,
    ROOF_METAL = 13,
    SPOILER_METAL = 14,
    CALIPER_METAL = 15,
    LEDS = 16,
    WINDOW_TINT = 17,
    COLORFUL_VINYLS = 18,
    CAMOUFLAGE_VINYLS = 19,
};

class MainGarageManager : public engine::Behaviour {
public:
    using GO = engine::Ref<engine::GameObject>;
    using LabelRef = engine::Ref<engine::Label>;
    using ButtonRef = engine::Ref<engine::Button>;

    static inline engine::Ref<MainGarageManager> Instance;
    static inline bool hourSet = false; // survives scene loads: only the first garage of a run shows noon

    // --- Menu state.
    std::string currentMenu = "Garage"; // Garage, Upgrade, Visual, Maps, Drive, LookCar
    std::string currentCustomizationMenu = "Main";
    std::string currentAltMenu; // "SettingsMenu" while the settings overlay is open
    std::string currentTuningType = "Visual";
    CustomizeType currentCustomizationName = CustomizeType::RIMS;
    int32_t currentCustomizationPrice = 0;

    // --- Camera rig.
    GO cameraCenter, myCamera, cameraRotatePivot, cameraAnimPivot, screenRatioPivot;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<CameraRotateAroundObject> cameraRotateAround;
    GO cameraRotateButton, cameraAroundButton;
    float cameraStartZ = 0;
    engine::vec3 startedCameraCenterPos{0, 0, 0};
    float touchDelta = 0;
    // Desktop zoom (wheel, + and -): a target for the camera's local z inside the pinch's range.
    float zoomStep = 0.35f;
    float minZoomZ = -6.66f, maxZoomZ = -3.66f;

    // --- Showroom (MainGarageManager_Showroom.cpp).
    GO carPosition; // the stand
    std::vector<GO> cars;
    int32_t currentCarNumber = 0;
    int32_t currentDirection = 1;
    int32_t currentPrice = 0;
    bool garageLoaded = false;
    engine::Ref<StockCarProperties> scp;
    std::string currentCarID;
    engine::Ref<CarKeeper> carKeeper;
    engine::Ref<PartKeeperSimple> currentPartKeeper;
    GO partsPivot;
    engine::Ref<engine::Projector> carLedProjector;
    ButtonRef rightArrowCars, leftArrowCars;
    GO carLockedParent, carDashboardParent, customizationButtonsParent;
    ButtonRef openMapsButton;
    GO cashPriceParent, diamondPriceParent;
    LabelRef cashPriceLabel, diamondPriceLabel, carNameLabel, carCountLabel;
    std::vector<std::string> carNames; // shown names, in catalogue order
    LabelRef totalDistanceLabel, topSpeedLabel, bestJumpLabel;
    GO performanceBarsParent, torqueBarPivot, handlingBarPivot, offroadBarPivot;

    // --- Purchase (MainGarageManager_Purchase.cpp). The confirmation is modal: what it showed is kept
    // until yes or no, and yes buys exactly that.
    GO buyConfirmationParent, buyConfirmationPivot;
    GO diamondPriceConfirmationParent, cashPriceConfirmationParent;
    LabelRef diamondConfirmPriceLabel, diamondConfirmBankLabel, buyPriceLabel, buyBankLabel;
    GO purchasedCarParent, purchasedCarPivot, purchasedBackground, purchasedCarVortex;
    std::shared_ptr<engine::AudioClip> carPurchasedClip;
    int32_t pendingCarNumber = -1; // the vehicle the open confirmation offers, or -1
    int32_t pendingPrice = 0;
    bool pendingDiamonds = false;

    // --- Maps and the drive start (MainGarageManager_Maps.cpp). The carousel is built on the first
    // opening; an unlock's confirmation keeps the card it showed until yes or no.
    std::vector<GO> mapParents;
    std::vector<engine::Ref<MapKeeper>> mapKeepers;
    std::vector<std::string> mapObjects; // the map templates' ids, in the folder's order
    int32_t currentMapArrayNo = 0;
    engine::Ref<engine::ScrollView> mapScroll;
    std::string mapMenuObject = "MenuObjects/MapCard"; // the card template
    GO mapMenuPivot;                                   // where the cards stand; goes once they are built
    float mapSpacing = 1.35f;                          // world units between two cards
    ButtonRef leftMapArrow, rightMapArrow, nextMapButton;
    GO driveModesPivot, nextFade, fadeClose;
    GO mapUnlockedParent, mapUnlockedPivot, mapUnlockedBackground, mapUnlockedVortex;
    engine::Ref<engine::Sprite> eventCompletedPercentageImage;
    LabelRef eventCompletedPercentageLabel;
    std::vector<engine::Ref<engine::Sprite>> trafficModeButtons; // free, traffic: the chosen one lit
    LabelRef buyHeadingLabel;                                    // the shared confirmation's question
    int32_t pendingMapNumber = -1; // the card the open unlock confirmation offers, or -1
    bool mapsOpening = false;      // the map menu is coming up or going away
    bool driveStarting = false;    // a ride's fade is running; the scene is about to change

    int32_t enginePriceUnit = 500, turboPriceUnit = 300, tiresPriceUnit = 350, transmissionPriceUnit = 400,
            chassisPriceUnit = 350, suspensionPriceUnit = 300;
    int32_t engineMaxLevel = 20, turboMaxLevel = 20, tiresMaxLevel = 20, transmissionMaxLevel = 20,
            chassisMaxLevel = 20, suspensionMaxLevel = 20;
    LabelRef engineLevelLabel, enginePriceLabel, turboLevelLabel, turboPriceLabel, tiresLevelLabel,
        tiresPriceLabel, transmissionLevelLabel, transmissionPriceLabel, chassisLevelLabel, chassisPriceLabel,
        suspensionLevelLabel, suspensionPriceLabel;
    engine::Ref<engine::Sprite> engineFillCircle, turboFillCircle, tiresFillCircle, transmissionFillCircle,
        chassisFillCircle, suspensionFillCircle;
    GO engineMaxObject, turboMaxObject, tiresMaxObject, transmissionMaxObject, chassisMaxObject,
        suspensionMaxObject;
    GO engineButton, turboButton, tiresButton, transmissionButton, chassisButton, suspensionButton;
    GO upgradeParent, upgradeEffectParent, upgradeEffectArrow;
    std::vector<std::shared_ptr<engine::AudioClip>> installPartClips;
    std::shared_ptr<engine::AudioClip> upgradeClip;

    // --- Panels and the main menu.
    GO mainMenuParent, selectCarParent, carsMenuParent, topLeftButtonsParent, backButtonObject;
    GO mainButtonsParent, mainButtonsPivot, lookMenuParent;
    engine::vec3 lookModeOffset{0, 0.1f, -4.5f}; // where look mode moves cameraAnimPivot
    GO settingsParent, mapsMenuParent, driveParent;
    ButtonRef rightArrow, leftArrow, settingsButton, openMarketButton;
    LabelRef titleLabel, titleDescriptionLabel, cashLabel, diamondLabel;
    std::vector<LabelRef> KMLabels, KMHLabels, mapKMLabels;
    engine::Ref<engine::Light> directionalLight;
    GO fadeStart, fadeLoading;
    GO youtubeButtonParent, instagramButtonParent;
    GO askForEnyingParent, askForEnyingPivot; // the rating prompt of the fifth opening
    engine::Color activeButtonColor{0.96f, 0.62f, 0.12f, 1}, deactiveButtonColor{0.22f, 0.24f, 0.3f, 1};
    float mileMultiplier = 1;
    int32_t dotDistance = 80;

    // --- Backdrop (MainGarageManager_Overlays.cpp).
    engine::Ref<engine::Blur> blurEffect;
    std::shared_ptr<engine::RenderTexture> renderTexture;
    engine::Ref<engine::UITexture> renderedTextureObject;
    engine::RoutineHandle freezeCo;
    bool freezeRunning = false;
    GO uiRootObject;

    // --- Messages and notices.
    GO messageParent, messagePivot, mainWarningParent;
    LabelRef messageLabel, mainWarningLabel;
    GO newCareerCreatedParent, careerWillBeSavedParent;

    // --- Sound.
    engine::Ref<engine::AudioSource> effectAudioSource, clickAudioSource, backgroundMusicSource;
    std::shared_ptr<engine::AudioClip> introClip, loopClip;

    // --- Fields of the customisation menus that the back walk leaves (their menus build on these).
    GO paintedSprite, paintButtonsPivot, visualButtonsPivot, metalButtonsPivot, colorSetterParent,
        installButton, customizationCostParent, softnessSlider, selectorDotsParent, metalSelectorParent,
        tintSlider, rimSizeSetterParent, tuningStanceParent, visualParent;
    std::vector<GO> allVisualButtons, allPaintButtons, allMetalButtons, selectorDots;
    bool rimEditing = false;
    // Preview wheels the wheel menu makes; the back walk destroys these and nothing else.
    std::vector<GO> tires, showingRims, tiresFL, tiresFR, tiresRL, tiresRR, showingRimsFL, showingRimsFR,
        showingRimsRL, showingRimsRR;

    // --- Wheels, vinyls, stance and body parts (MainGarageManager_Wheels.cpp, _Vinyls.cpp, _Parts*.cpp).
    // The selector strip: dot i of the open list at (0, -dotDistance * i); the down arrow steps on.
    GO selectorDot, partSelectorDots;
    ButtonRef selectorUpArrow, selectorDownArrow;
    LabelRef partNameLabel; // the shown entry's name under the strip
    int32_t currentArrayNumber = 0;
    int32_t currentArrayNumberToRemember = -1000; // the applied entry, -1000 when none is on show
    std::vector<GO> currentShowingArray;
    std::vector<std::shared_ptr<engine::Texture>> currentShowingTextures, camouflageVinyls, plainVinyls,
        colorfulVinyls;
    std::vector<std::string> tireIDs;
    int32_t currentTireSizeArrayNumber = 0;
    std::string selectedTireSizeID;
    int32_t currentRimSizeLevel = 3;
    engine::Ref<engine::ProgressBar> rimSizeBar;
    ButtonRef largerRimButton, smallerRimButton;
    GO vinylButtonsPivot, partButtonsPivot; // installedSprite is the paint editors' (shared)
    std::vector<GO> allVinylButtons, allPartButtons;
    engine::Ref<TuningStanceSetter> tuningStanceSetter;
    LabelRef camberPercentage, heightPercentage;
    // The install button's caption and the cost group's label are the paint editors' (shared).
    std::vector<GO> spoilers, hoods;
    std::shared_ptr<engine::AudioClip> bodyPartsSelectorClip, visualSelectorClip;

    // --- Desktop controls: what Esc closes, in order, when it is on screen (MainGarageManager_Keys.cpp).
    std::vector<ButtonRef> escapeButtons;

    // --- Start-up and back (MainGarageManager_Start.cpp, MainGarageManager_Back.cpp).
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void SetFirstTimeSettings();
    void SetCarPrefs();
    void BackButton();
    void OpenFirstMenu();
    void LookButton();
    void SetActiveAllButtons(bool active);
    void SetGraphicsQuality();
    void UseKM();
    void UseMile();

    // --- Overlays, labels and messages (MainGarageManager_Overlays.cpp).
    void OpenSettings();
    void OpenMarket();
    // Opens the market panel when there is one; false when there is none to open.
    bool OpenMarketPanel();
    bool marketOpen() const;
    void CloseMarket();
    // The market's free-cash video has ended: a finished one pays and starts the next hour.
    void HandleShowResultFreeCash(Result result);
    void DisableBlur();
    void UpdateMainLabels();
    void UpdateKMLabels();
    void OpenMessage(std::string message);
    void CloseMessage();
    void DisableMessage();
    void MainWarning(std::string warningMessage);
    void CloseMainWarning();
    void CloseCareerCreatedParent();
    void DisableCareerCreatedParent();
    void CareerLoadedContinue();
    void CareerWillBeSaved();
    void DisableEnyingAsk();
    void StartTitleChange(std::string text, std::string text2);
    // The saved look of every part of the vehicle on show that has a saved key.
    void RestoreSavedLook();

    // --- Showroom (MainGarageManager_Showroom.cpp).
    void InstantiateCars();
    void UpdateShowingCar(bool externalCarNumber, int32_t externalCarID);
    void StepCars(int32_t direction); // what an arrow does
    void ShowCar(int32_t index);      // jumps to a showroom position
    void SetActiveArrows();
    void OpenCars();
    int32_t getIDToCar(std::string name) const;
    void UpdateCarValues();
    void UpdatePerformanceBars();
    void UpdateMaterials();
    void UpdateCarLeds();
    // Owned or included: what every operation that makes a vehicle current asks first.
    bool IsCarOwned(int32_t index) const;
    bool IsShownCarOwned() const { return IsCarOwned(currentCarNumber); }
    StockCarProperties* RecordOf(int32_t index) const;

    // --- Purchase (MainGarageManager_Purchase.cpp).
    void BuyCar();
    void CarBuy();
    void NotEnoughCash();
    void ConfirmYes();
    void BuyNo();
    void BuyCarYes();
    void ClosePurchased();
    bool confirmationOpen() const;
    bool purchasedPanelOpen() const;
    // A panel that takes the keys for itself is on screen (confirmation, message, market, settings).
    bool modalOpen() const;

    // --- Upgrades (MainGarageManager_Upgrades.cpp).
    void OpenUpgrade();
    void UpgradeEngine();
    void UpgradeTurbo();
    void UpgradeTires();
    void UpgradeTransmission();
    void UpgradeChassis();
    void UpgradeSuspension();
    void UpgradePerformanceVisual(engine::Transform* pos);
    void DisableUpgradeVisual();
    int32_t UpgradePrice(int32_t unit, int32_t level) const;

    // --- Maps and the drive start (MainGarageManager_Maps.cpp).
    void OpenMaps();
    void BackToCarsButton();
    void ClickedMapArrowLeft();
    void ClickedMapArrowRight();
    void SetActiveMapArrows();
    MapKeeper* CentredMap() const;
    void CenterMap(int32_t index);
    void UnlockMap();
    void UnlockMapYes();
    void SelectMap();
    void SetTrafficMode(bool traffic); // the map menu's free / traffic choice
    void DriveButton();
    void FreeModeButton();
    void TrafficModeButton();
    void OpenMapsButton();
    void SelectCarButton();
    bool mapUnlockedPanelOpen() const;
    void CloseMapUnlocked();

    // --- Camera (MainGarageManager_Camera.cpp).
    void TweenCamera(float cameraCenterRotationY, float cameraObjectPositionZ, float cameraObjectPositionY,
                     float cameraObjectPositionX, float cameraCenterRotationX);
    void ZoomBy(float steps); // the wheel and + / -: towards the view (positive) or away
    void ResetOrbit();        // freezes the orbit and turns its pivot back to rest

    // --- Settings and player prompts (MainGarageManager_Settings.cpp, _Prompts.cpp, _Rewarded.cpp).
    // The option buttons of each group: the chosen one takes activeButtonColor, the others
    // deactiveButtonColor.
    ButtonRef kmButton, mileButton, lowGraphicsButton, mediumGraphicsButton, highGraphicsButton,
        arrowsActivateButton, steeringactivateButton, tiltActivateButton;
    engine::Ref<engine::Slider> cameraViewDistanceSlider, audioVolumeSlider;
    // The rating prompt's steps, the follow prompt, and the follow-for-reward offers.
    GO notEnyingPivot, enyingPivot, enyingFollowPivot, thanksForEnyingPivot;
    GO askForFollowingParent, askForFollowingPivot, thanksForFollowingPivot;
    GO youtubeFollowButton, youtubeFollowMain, instaFollowButton, instaFollowSuccessParent;
    // The garage's rewarded video: the button (shown while the ad service runs), its loading panel and
    // the success panel with its line.
    ButtonRef rewardedVideoButton;
    GO offersParent; // the video and follow offers: over the showroom only, not over another menu
    GO adLoadingParent, rewardAdSuccesParent;
    LabelRef rewardAdSuccesLabel;
    GO gdprParent, PrivacyPolicyPanel;
    GO thanksForPermissionParent, permissionRequiredWindowParent, permissionDeniedParent, permissionAskParent,
        restartSceneFirstFader;
    GO updateParentPanel, forceUpdatePanel, optionalUpdatePanel;
    GO followPromptButton; // the settings page's way to the follow prompt: shown while it has a page
    GO exitGameConfirmation, exitGamePivot;
    // Buttons that open a configured page; each is hidden while its address is empty.
    std::vector<GO> facebookLinks, twitterLinks, instagramLinks, youtubeLinks, websiteLinks, privacyLinks;

    void LowGraphics();
    void MediumGraphics();
    void HighGraphics();
    void ActivateArrowsController();
    void ActivateSteeringController();
    void ActivateTiltController();
    void SetCameraViewDistance(); // the slider's change
    void SetAudioVolume();        // the music slider's change
    void ShowSettingsChoices();   // the option colours and the sliders from the saved settings
    void EnyingButton();
    void NotEnyingButton();
    void ReviewButton();
    void NoReviewButton();
    void OpenFacebookFromWindow();
    void OpenInstagramFromWindow();
    void OpenTwitterFromWindow();
    void AskForFollowing();
    void OpenFacebookFromWindowAsk();
    void OpenTwitterFromWindowAsk();
    void DisableFollowAsk();
    void ShowYoutubeButton();
    void ShowInstagramButton();
    void OfferFollowButtons(); // what the garage start offers, when the network is there
    void OpenYoutubeFromRewarded();
    void OpenInstagramFromRewarded();
    void OpenYoutubeFromRewardedMain();
    void CloseYoutubeMain();
    void CloseInstaFollowSuccess();
    void ShowRewardedVideo();
    void HandleShowResult(Result result);
    void CloseRewardedAdSucces();
    // Each frame: the offers show over the showroom only, the video button only while the ad service runs.
    void ShowRewardedOffer();
    void ActivateGDPR();
    void AcceptGDPRButton();
    void DeclineGDPRButton();
    void OpenPrivacyPanel();
    void PrivacyPolicyAccept();
    void PermissionGranted();
    void UpdateButton();
    void ContinueGameButton();
    void ExitGameButton();
    void CloseExitGame();
    void ExitGame();
    void OpenFacebook();
    void OpenTwitter();
    void OpenInstagram();
    void OpenYoutube();
    void OpenWebsite();
    void OpenStore();
    void OpenPrivacyPolicy();
    void _OpenURL(std::string url);
    void HidePagesWithoutAddress();
    // One of the prompts above is on screen and takes the keys.
    bool promptOpen() const;
    // The ad network's card or consent dialog lies over the garage: they answer only to their buttons.
    bool overAdsPanel() const;

    // --- Paint, metal finish, underglow and tint editors (MainGarageManager_Paint*.cpp). The
    // confirmation keeps the kind and price the install button showed until yes or no.
    engine::Ref<TuningColorSetter> tuningColorSetter;
    int32_t currentMetalPrice = 0; // the base of the finishes of the open metal editor
    engine::Ref<SliderPercentage> softnessPercentage, transparencyPercentage;
    LabelRef installTextLabel, customizationCostLabel;
    GO installedSprite, paintButtonsParent, metalButtonsParent;
    std::vector<engine::Ref<MetallicButton>> metallicButtons; // their prices follow the open editor
    std::shared_ptr<engine::AudioClip> visualPaintClip;
    ButtonRef confirmYesButton; // Enter's answer while a confirmation is open
    // The material each paint and metal button edits, in their order, and the tint's button: a part the
    // motorcycle on show does not have is offered greyed out.
    std::vector<std::string> paintedPartMaterials;
    ButtonRef windowTintButton;
    bool pendingCustomization = false;
    int32_t pendingCustomizationPrice = 0;
    CustomizeType pendingCustomizationName = CustomizeType::RIMS;
    void OpenVisual();
    void OpenPaint();
    void OpenMetal();
    void OpenFullPaint();
    void OpenRimPaint();
    void OpenCaliperPaint();
    void OpenHoodPaint();
    void OpenRoofPaint();
    void OpenSpoilerPaint();
    void OpenFullMetal();
    void OpenRimMetal();
    void OpenHoodMetal();
    void OpenRoofMetal();
    void OpenSpoilerMetal();
    void OpenCaliperMetal();
    void OpenLeds();
    void OpenWindowTint();
    void ConfirmationAskCustomization();
    void BuyCustomizationYes();
    void ApplyChanges();
    // An edit has been made: the install button and the cost come up, the applied badges go.
    void ShowPendingChange();
    // A metal finish was chosen at this price.
    void ChooseFinish(int32_t price);

    // --- Wheels, vinyls, stance and body parts (MainGarageManager_Wheels.cpp, _Vinyls.cpp, _Parts*.cpp).
    void OpenRims();
    void InstantiateRims();
    void InstantiateTires();
    void SetRimSize(std::string tireSizeID);
    void LargerRimButton();
    void SmallerRimButton();
    void UpdateTireSizeButton();
    void SetRimSizeSlider();
    void SetActiveRimSizeButtons();
    static std::string getTireSizeID(int32_t rimSizeLevel);
    static int32_t getRimSizeLevel(std::string tireSizeID);
    void SelectorArrow();
    void DisableSelectorArrow();
    void UpdateShowingRim();
    void UpdateShowingTexture();
    void UpdateShowingPart();
    void OpenVinyls();
    void OpenCamouflageVinyls();
    void OpenPlainVinyls();
    void OpenColorfulVinyls();
    void OpenTuningStance();
    void InstantiateSpoilers();
    void InstantiateHoods();
    // Saves the pending wheel, stance or vinyl change to its keys; false for a kind it does not save.
    bool SavePartsChange();
    // The saved wheels and ride height of the vehicle on show, as the back walk and a restart show them.
    void RestoreSavedWheels();
    void UpdateStanceLabels(); // the stance sliders' percentage labels

    static void Describe(engine::TypeInfo<MainGarageManager>& t);

private:
    // One category of the upgrade menu: its level key, shared level, unit and widgets.
    struct Category;
    Category CategoryOf(int which);
    void BuyUpgrade(int which);
    void RefreshUpgradeRow(const Category& c);
    void ShowCarOnStand(int32_t index);
    void SetCarPrefsFor(const std::string& id, const StockCarProperties& record);
    void ApplyUnit(float multiplier, const char* saved, const char* distance, const char* speed,
                   const char* speedLabel);
    void ShowDashboard(const std::string& id);
    void BeginBackdrop(float blur);
    void HandleDesktopKeys();
    void PinchZoom();
    void ReturnCamera();
    void BackFromVisual();
    void BackToGarage(bool fromVisual);
    void DestroyPreviewWheels();
    engine::Routine FreezeFrame();
    engine::Routine ChangeTitle(std::string text, std::string text2);
    engine::Routine PlayLoop();
    engine::Routine KeepCarSamePlace();
    engine::Routine CareerWillBeSavedRoutine();
    engine::Routine OpenMapsRoutine();
    engine::Routine BackToCarsRoutine();
    engine::Routine CentreMapRoutine(int32_t index);
    engine::Routine DriveRoutine(std::string scene);
    void BuildMapCarousel();
    void FillMapCard(MapKeeper& k);
    void ShowTrafficMode();
    void HandleMapKeys();
    static void DescribeMaps(engine::TypeInfo<MainGarageManager>& t);
    // Settings and prompts.
    void ShowStep(const GO& show, const GO& hide);
    void GrantFollowReward(bool youtube, bool cashOffer);
    engine::Routine PermissionGrantedRoutine();
    static void DescribeSettings(engine::TypeInfo<MainGarageManager>& t);
    bool settingSliders_ = false; // the sliders are being set from the saved values: nothing is written

    // Paint, metal, underglow and tint editors.
    struct PaintEditor;
    struct MetalEditor;
    void OpenPaintEditor(const PaintEditor& e);
    void OpenMetalEditor(const MetalEditor& e);
    void ShowCustomizationCost(bool shown);
    bool SaveCustomization(CustomizeType kind);
    // The wheel, stance and vinyl kinds are saved by their own editors' code.
    bool SavePartsChange(CustomizeType kind);
    void HandlePaintKeys();
    void EnablePartButtons();
    // The underglow editor fades the blob shadow; leaving it unpaid gives the shadow its strength back.
    void RestoreLedShadow();
    float ledShadowAlpha_ = -1;
    static void DescribePaint(engine::TypeInfo<MainGarageManager>& t);

    // Wheels, vinyls, stance and body parts.
    void OpenVinylList(const char* folder, std::vector<std::shared_ptr<engine::Texture>>& list, int32_t base,
                       CustomizeType kind, bool startWhite);
    void ShowSelectorDots(int32_t count);
    // The vinyl editor shares the right side with the colour picker: its strip stands left of the picker
    // and the entry's name above it; the wheel editor has the strip at the edge.
    void PlaceSelectorStrip(bool besidePicker);
    // The wheel editor's offer: the install button and cost for a rim or size not fitted, the installed
    // badge for what is on the motorcycle already.
    void ShowWheelOffer();
    void HideMenuButtons();
    bool HandlePartKeys();
    void ShowCost(int32_t price);
    bool partsEditorOpen() const;
    bool inCustomizationMenu() const; // "Visual": the one menu of every editor
    static void DescribeParts(engine::TypeInfo<MainGarageManager>& t);
    std::vector<std::shared_ptr<engine::Prefab>> rimTemplates_, tireTemplates_;
    std::string vinylFolder_ = "Camouflage"; // the folder of the open vinyl list

    bool zooming_ = false;
    float zoomTarget_ = 0;
    float mainButtonsRestY_ = 0;
};

} // namespace game
