// What the garage's types show to content and to the console, and the room's register call.
#include "game/garage/GarageTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Projector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITexture.h"
#include "game/garage/CameraRotateAroundObject.h"
#include "game/garage/CameraRotateButton.h"
#include "game/garage/CarShopArrowsButton.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/MapTypes.h"
#include "game/garage/PaintTypes.h"
#include "game/garage/PartTypes.h"
#include "game/garage/SceneLoaderManager.h"
#include "game/garage/SettingsTypes.h"
#include "game/state/StockCarProperties.h"
#include "game/vehicle/CarKeeper.h"
#include "game/vehicle/PartKeeper.h"

namespace game {

using engine::TypeInfo;

// Each entry ties a text name to a member. The compiler checks the member pointer but not the
// text, so a renamed field must have its string changed by hand, together with the content and
// console commands that use it. The menus with their own files add their entries through the four
// calls at the end.
void MainGarageManager::Describe(TypeInfo<MainGarageManager>& t) {
    using M = MainGarageManager;
    // Static members have ordinary addresses, not pointers to members, so they go through Static
    // and can be reached without a garage object.
    t.Static("Instance", &M::Instance);
    t.Static("hourSet", &M::hourSet);
    // Writing a menu name through these entries changes the string alone; no panel opens or
    // closes. The Open and Back methods below are the way to move between menus.
    t.Field("currentMenu", &M::currentMenu);
    t.Field("currentCustomizationMenu", &M::currentCustomizationMenu);
    // Kept apart from currentMenu because the settings overlay lies over a menu: "Garage" and
    // "SettingsMenu" can hold at the same time.
    t.Field("currentAltMenu", &M::currentAltMenu);
    t.Field("currentTuningType", &M::currentTuningType);
    // The price of the edit in progress. Its partner currentCustomizationName, an enum, has no
    // entry in this list.
    t.Field("currentCustomizationPrice", &M::currentCustomizationPrice);
    t.Field("cameraCenter", &M::cameraCenter);
    t.Field("myCamera", &M::myCamera);
    t.Field("cameraRotatePivot", &M::cameraRotatePivot);
    t.Field("cameraAnimPivot", &M::cameraAnimPivot);
    t.Field("screenRatioPivot", &M::screenRatioPivot);
    t.Field("mainCamera", &M::mainCamera);
    t.Field("cameraRotateAround", &M::cameraRotateAround);
    t.Field("cameraRotateButton", &M::cameraRotateButton);
    t.Field("cameraAroundButton", &M::cameraAroundButton);
    t.Field("cameraStartZ", &M::cameraStartZ);
    t.Field("startedCameraCenterPos", &M::startedCameraCenterPos);
    t.Field("touchDelta", &M::touchDelta);
    // The defaults leave 3.00 units between minZoomZ (-6.66) and maxZoomZ (-3.66), so at 0.35 a
    // step eight full steps cover 2.80 and a ninth would pass the end.
    t.Field("zoomStep", &M::zoomStep);
    t.Field("minZoomZ", &M::minZoomZ);
    t.Field("maxZoomZ", &M::maxZoomZ);
    t.Field("carPosition", &M::carPosition);
    t.Field("cars", &M::cars);
    // A showroom position, not an id: IsShownCarOwned hands it to IsCarOwned as the index. The
    // text id is currentCarID, so a change to one of them alone leaves the two describing
    // different vehicles.
    t.Field("currentCarNumber", &M::currentCarNumber);
    t.Field("currentDirection", &M::currentDirection);
    t.Field("currentPrice", &M::currentPrice);
    t.Field("garageLoaded", &M::garageLoaded);
    t.Field("scp", &M::scp);
    t.Field("currentCarID", &M::currentCarID);
    t.Field("carKeeper", &M::carKeeper);
    t.Field("currentPartKeeper", &M::currentPartKeeper);
    t.Field("partsPivot", &M::partsPivot);
    t.Field("carLedProjector", &M::carLedProjector);
    // The showroom's own arrows. The manager also has rightArrow and leftArrow of the same type,
    // so a mix-up between the pairs would still compile.
    t.Field("rightArrowCars", &M::rightArrowCars);
    t.Field("leftArrowCars", &M::leftArrowCars);
    t.Field("carLockedParent", &M::carLockedParent);
    t.Field("carDashboardParent", &M::carDashboardParent);
    t.Field("customizationButtonsParent", &M::customizationButtonsParent);
    t.Field("openMapsButton", &M::openMapsButton);
    t.Field("cashPriceParent", &M::cashPriceParent);
    t.Field("diamondPriceParent", &M::diamondPriceParent);
    t.Field("cashPriceLabel", &M::cashPriceLabel);
    t.Field("diamondPriceLabel", &M::diamondPriceLabel);
    t.Field("carNameLabel", &M::carNameLabel);
    t.Field("carCountLabel", &M::carCountLabel);
    // Position carries the meaning here: a name inserted in the middle shifts all the names after
    // it to another vehicle.
    t.Field("carNames", &M::carNames);
    t.Field("totalDistanceLabel", &M::totalDistanceLabel);
    t.Field("topSpeedLabel", &M::topSpeedLabel);
    t.Field("bestJumpLabel", &M::bestJumpLabel);
    t.Field("performanceBarsParent", &M::performanceBarsParent);
    t.Field("torqueBarPivot", &M::torqueBarPivot);
    t.Field("handlingBarPivot", &M::handlingBarPivot);
    t.Field("offroadBarPivot", &M::offroadBarPivot);
    // The confirmation has separate groups for cash and diamonds, each with its own price and bank
    // labels; the cash labels are the ones named buyPriceLabel and buyBankLabel.
    t.Field("buyConfirmationParent", &M::buyConfirmationParent);
    t.Field("buyConfirmationPivot", &M::buyConfirmationPivot);
    t.Field("diamondPriceConfirmationParent", &M::diamondPriceConfirmationParent);
    t.Field("cashPriceConfirmationParent", &M::cashPriceConfirmationParent);
    t.Field("diamondConfirmPriceLabel", &M::diamondConfirmPriceLabel);
    t.Field("diamondConfirmBankLabel", &M::diamondConfirmBankLabel);
    t.Field("buyPriceLabel", &M::buyPriceLabel);
    t.Field("buyBankLabel", &M::buyBankLabel);
    t.Field("purchasedCarParent", &M::purchasedCarParent);
    t.Field("purchasedCarPivot", &M::purchasedCarPivot);
    t.Field("purchasedBackground", &M::purchasedBackground);
    t.Field("purchasedCarVortex", &M::purchasedCarVortex);
    // A shared pointer to an asset, unlike the scene references around it: the clip stays loaded
    // for as long as the manager holds it.
    t.Field("carPurchasedClip", &M::carPurchasedClip);
    // -1 means that no vehicle is on offer, since 0 is a valid showroom position. The pendingPrice
    // and pendingDiamonds kept with it are not in this list.
    t.Field("pendingCarNumber", &M::pendingCarNumber);
    // The six upgrade categories repeat in the same order through the units, maximum levels,
    // labels, circles, badges and buttons below. A new category needs an entry in each group.
    t.Field("enginePriceUnit", &M::enginePriceUnit);
    t.Field("turboPriceUnit", &M::turboPriceUnit);
    t.Field("tiresPriceUnit", &M::tiresPriceUnit);
    t.Field("transmissionPriceUnit", &M::transmissionPriceUnit);
    t.Field("chassisPriceUnit", &M::chassisPriceUnit);
    t.Field("suspensionPriceUnit", &M::suspensionPriceUnit);
    // All six limits default to 20. UpgradePrice takes a unit and a level but no limit, so the
    // maximum has to be checked apart from the price.
    t.Field("engineMaxLevel", &M::engineMaxLevel);
    t.Field("turboMaxLevel", &M::turboMaxLevel);
    t.Field("tiresMaxLevel", &M::tiresMaxLevel);
    t.Field("transmissionMaxLevel", &M::transmissionMaxLevel);
    t.Field("chassisMaxLevel", &M::chassisMaxLevel);
    t.Field("suspensionMaxLevel", &M::suspensionMaxLevel);
    // Level and price labels alternate by category here, while the groups before and after run
    // through one kind of widget at a time.
    t.Field("engineLevelLabel", &M::engineLevelLabel);
    t.Field("enginePriceLabel", &M::enginePriceLabel);
    t.Field("turboLevelLabel", &M::turboLevelLabel);
    t.Field("turboPriceLabel", &M::turboPriceLabel);
    t.Field("tiresLevelLabel", &M::tiresLevelLabel);
    t.Field("tiresPriceLabel", &M::tiresPriceLabel);
    t.Field("transmissionLevelLabel", &M::transmissionLevelLabel);
    t.Field("transmissionPriceLabel", &M::transmissionPriceLabel);
    t.Field("chassisLevelLabel", &M::chassisLevelLabel);
    t.Field("chassisPriceLabel", &M::chassisPriceLabel);
    t.Field("suspensionLevelLabel", &M::suspensionLevelLabel);
    t.Field("suspensionPriceLabel", &M::suspensionPriceLabel);
    t.Field("engineFillCircle", &M::engineFillCircle);
    t.Field("turboFillCircle", &M::turboFillCircle);
    t.Field("tiresFillCircle", &M::tiresFillCircle);
    t.Field("transmissionFillCircle", &M::transmissionFillCircle);
    t.Field("chassisFillCircle", &M::chassisFillCircle);
    t.Field("suspensionFillCircle", &M::suspensionFillCircle);
    t.Field("engineMaxObject", &M::engineMaxObject);
    t.Field("turboMaxObject", &M::turboMaxObject);
    t.Field("tiresMaxObject", &M::tiresMaxObject);
    t.Field("transmissionMaxObject", &M::transmissionMaxObject);
    t.Field("chassisMaxObject", &M::chassisMaxObject);
    t.Field("suspensionMaxObject", &M::suspensionMaxObject);
    // These are references to whole game objects, not to Button components as with settingsButton,
    // so content must point them at the object.
    t.Field("engineButton", &M::engineButton);
    t.Field("turboButton", &M::turboButton);
    t.Field("tiresButton", &M::tiresButton);
    t.Field("transmissionButton", &M::transmissionButton);
    t.Field("chassisButton", &M::chassisButton);
    t.Field("suspensionButton", &M::suspensionButton);
    t.Field("upgradeParent", &M::upgradeParent);
    t.Field("upgradeEffectParent", &M::upgradeEffectParent);
    t.Field("upgradeEffectArrow", &M::upgradeEffectArrow);
    // A list of clips, whereas upgradeClip is a single one; content has to give the two entries
    // different shapes.
    t.Field("installPartClips", &M::installPartClips);
    t.Field("upgradeClip", &M::upgradeClip);
    t.Field("mainMenuParent", &M::mainMenuParent);
    t.Field("selectCarParent", &M::selectCarParent);
    t.Field("carsMenuParent", &M::carsMenuParent);
    t.Field("topLeftButtonsParent", &M::topLeftButtonsParent);
    t.Field("backButtonObject", &M::backButtonObject);
    t.Field("mainButtonsParent", &M::mainButtonsParent);
    t.Field("mainButtonsPivot", &M::mainButtonsPivot);
    t.Field("lookMenuParent", &M::lookMenuParent);
    // Look mode moves cameraAnimPivot by this, not the camera itself, so the offset stays
    // independent of the zoom, which works on the camera's local z.
    t.Field("lookModeOffset", &M::lookModeOffset);
    t.Field("settingsParent", &M::settingsParent);
    t.Field("mapsMenuParent", &M::mapsMenuParent);
    t.Field("driveParent", &M::driveParent);
    t.Field("rightArrow", &M::rightArrow);
    t.Field("leftArrow", &M::leftArrow);
    t.Field("settingsButton", &M::settingsButton);
    t.Field("openMarketButton", &M::openMarketButton);
    t.Field("titleLabel", &M::titleLabel);
    t.Field("titleDescriptionLabel", &M::titleDescriptionLabel);
    t.Field("cashLabel", &M::cashLabel);
    t.Field("diamondLabel", &M::diamondLabel);
    // Lists, because the same unit caption stands in several places; a new caption must be added
    // to its list to follow a change of unit.
    t.Field("KMLabels", &M::KMLabels);
    t.Field("KMHLabels", &M::KMHLabels);
    t.Field("mapKMLabels", &M::mapKMLabels);
    t.Field("directionalLight", &M::directionalLight);
    t.Field("fadeStart", &M::fadeStart);
    t.Field("fadeLoading", &M::fadeLoading);
    t.Field("youtubeButtonParent", &M::youtubeButtonParent);
    t.Field("instagramButtonParent", &M::instagramButtonParent);
    // The spelling is part of the name. It has to match here, in content and in the related
    // DisableEnyingAsk entry, so correcting it in one place breaks the link.
    t.Field("askForEnyingParent", &M::askForEnyingParent);
    t.Field("askForEnyingPivot", &M::askForEnyingPivot);
    t.Field("activeButtonColor", &M::activeButtonColor);
    t.Field("deactiveButtonColor", &M::deactiveButtonColor);
    t.Field("mileMultiplier", &M::mileMultiplier);
    // The spacing of the selector strip, where dot i stands at -dotDistance * i: with the default
    // 80, dot 3 is at y = -240.
    t.Field("dotDistance", &M::dotDistance);
    // Of the backdrop's members, the scene references and the running flag are listed. The render
    // texture and the routine handle exist only while the game runs and have no entry here.
    t.Field("blurEffect", &M::blurEffect);
    t.Field("renderedTextureObject", &M::renderedTextureObject);
    t.Field("freezeRunning", &M::freezeRunning);
    t.Field("uiRootObject", &M::uiRootObject);
    t.Field("messageParent", &M::messageParent);
    t.Field("messagePivot", &M::messagePivot);
    t.Field("mainWarningParent", &M::mainWarningParent);
    t.Field("messageLabel", &M::messageLabel);
    t.Field("mainWarningLabel", &M::mainWarningLabel);
    t.Field("newCareerCreatedParent", &M::newCareerCreatedParent);
    t.Field("careerWillBeSavedParent", &M::careerWillBeSavedParent);
    t.Field("effectAudioSource", &M::effectAudioSource);
    t.Field("clickAudioSource", &M::clickAudioSource);
    t.Field("backgroundMusicSource", &M::backgroundMusicSource);
    t.Field("introClip", &M::introClip);
    t.Field("loopClip", &M::loopClip);
    t.Field("paintedSprite", &M::paintedSprite);
    t.Field("paintButtonsPivot", &M::paintButtonsPivot);
    t.Field("visualButtonsPivot", &M::visualButtonsPivot);
    t.Field("metalButtonsPivot", &M::metalButtonsPivot);
    t.Field("colorSetterParent", &M::colorSetterParent);
    t.Field("installButton", &M::installButton);
    t.Field("customizationCostParent", &M::customizationCostParent);
    t.Field("softnessSlider", &M::softnessSlider);
    t.Field("selectorDotsParent", &M::selectorDotsParent);
    t.Field("metalSelectorParent", &M::metalSelectorParent);
    t.Field("tintSlider", &M::tintSlider);
    t.Field("rimSizeSetterParent", &M::rimSizeSetterParent);
    t.Field("tuningStanceParent", &M::tuningStanceParent);
    t.Field("visualParent", &M::visualParent);
    // Lists of the buttons of each customisation menu, separate from the pivots above, which are
    // single objects.
    t.Field("allVisualButtons", &M::allVisualButtons);
    t.Field("allPaintButtons", &M::allPaintButtons);
    t.Field("allMetalButtons", &M::allMetalButtons);
    t.Field("selectorDots", &M::selectorDots);
    t.Field("rimEditing", &M::rimEditing);
    // From here to showingRimsRR the lists hold preview wheels that the back walk destroys. An
    // object put into one of them is given up to that, so a wheel that must stay does not belong
    // here.
    t.Field("tires", &M::tires);
    t.Field("showingRims", &M::showingRims);
    t.Field("tiresFL", &M::tiresFL);
    t.Field("tiresFR", &M::tiresFR);
    t.Field("tiresRL", &M::tiresRL);
    t.Field("tiresRR", &M::tiresRR);
    t.Field("showingRimsFL", &M::showingRimsFL);
    t.Field("showingRimsFR", &M::showingRimsFR);
    t.Field("showingRimsRL", &M::showingRimsRL);
    t.Field("showingRimsRR", &M::showingRimsRR);
    // Order matters: Esc goes through the list from the front and takes a button that is on
    // screen, so a panel lying over another needs its button earlier.
    t.Field("escapeButtons", &M::escapeButtons);
    // confirmationOpen is a const function, not a stored flag. Its value is worked out at each
    // read and there is nothing to assign, hence ReadOnly.
    t.ReadOnly("confirmationOpen", &M::confirmationOpen);
    // Start-up, back and overlays.
    t.Method("BackButton", &M::BackButton);
    t.Method("OpenSettings", &M::OpenSettings);
    t.Method("OpenMarket", &M::OpenMarket);
    t.Method("CloseMarket", &M::CloseMarket);
    // Takes the ad's Result as its argument, unlike most button calls around it, because a
    // finished video is what pays the cash.
    t.Method("HandleShowResultFreeCash", &M::HandleShowResultFreeCash);
    t.Method("LookButton", &M::LookButton);
    t.Method("CloseMessage", &M::CloseMessage);
    t.Method("DisableMessage", &M::DisableMessage);
    // OpenMessage and MainWarning need the text to show; the calls that close them take no
    // argument.
    t.Method("OpenMessage", &M::OpenMessage);
    t.Method("MainWarning", &M::MainWarning);
    t.Method("CloseMainWarning", &M::CloseMainWarning);
    t.Method("CloseCareerCreatedParent", &M::CloseCareerCreatedParent);
    t.Method("DisableCareerCreatedParent", &M::DisableCareerCreatedParent);
    t.Method("CareerLoadedContinue", &M::CareerLoadedContinue);
    t.Method("CareerWillBeSaved", &M::CareerWillBeSaved);
    t.Method("DisableEnyingAsk", &M::DisableEnyingAsk);
    t.Method("DisableBlur", &M::DisableBlur);
    t.Method("OpenFirstMenu", &M::OpenFirstMenu);
    // Takes the wanted state, so the same entry serves both to enable and to disable the buttons.
    t.Method("SetActiveAllButtons", &M::SetActiveAllButtons);
    t.Method("SetActiveArrows", &M::SetActiveArrows);
    t.Method("UpdateMainLabels", &M::UpdateMainLabels);
    t.Method("UpdateKMLabels", &M::UpdateKMLabels);
    t.Method("SetCarPrefs", &M::SetCarPrefs);
    t.Method("SetFirstTimeSettings", &M::SetFirstTimeSettings);
    t.Method("SetGraphicsQuality", &M::SetGraphicsQuality);
    t.Method("UseKM", &M::UseKM);
    t.Method("UseMile", &M::UseMile);
    // Takes a signed number of steps: 2 moves two steps towards the view, -1 one step away.
    t.Method("ZoomBy", &M::ZoomBy);
    // Showroom and purchase.
    t.Method("InstantiateCars", &M::InstantiateCars);
    // StepCars takes a direction relative to the vehicle on show, ShowCar an absolute position;
    // passing 1 to each means the next vehicle and the second vehicle.
    t.Method("StepCars", &M::StepCars);
    t.Method("ShowCar", &M::ShowCar);
    t.Method("OpenCars", &M::OpenCars);
    // The one lookup among these entries: it takes a name, returns a number and, being const,
    // leaves the showroom as it was.
    t.Method("getIDToCar", &M::getIDToCar);
    t.Method("UpdateCarValues", &M::UpdateCarValues);
    t.Method("UpdatePerformanceBars", &M::UpdatePerformanceBars);
    t.Method("UpdateMaterials", &M::UpdateMaterials);
    t.Method("UpdateCarLeds", &M::UpdateCarLeds);
    // BuyCar, CarBuy and BuyCarYes are three separate functions with the same signature, so the
    // compiler will not notice if two entries are swapped.
    t.Method("BuyCar", &M::BuyCar);
    t.Method("CarBuy", &M::CarBuy);
    t.Method("NotEnoughCash", &M::NotEnoughCash);
    t.Method("ConfirmYes", &M::ConfirmYes);
    t.Method("BuyNo", &M::BuyNo);
    t.Method("BuyCarYes", &M::BuyCarYes);
    t.Method("ClosePurchased", &M::ClosePurchased);
    // Upgrades.
    t.Method("OpenUpgrade", &M::OpenUpgrade);
    // One entry without arguments per category, so a button can name its upgrade directly. The
    // shared BuyUpgrade, which takes a category number, is private and stays off the list.
    t.Method("UpgradeEngine", &M::UpgradeEngine);
    t.Method("UpgradeTurbo", &M::UpgradeTurbo);
    t.Method("UpgradeTires", &M::UpgradeTires);
    t.Method("UpgradeTransmission", &M::UpgradeTransmission);
    t.Method("UpgradeChassis", &M::UpgradeChassis);
    t.Method("UpgradeSuspension", &M::UpgradeSuspension);
    // Needs a Transform for the place of the effect, so it cannot be wired like the plain upgrade
    // calls above.
    t.Method("UpgradePerformanceVisual", &M::UpgradePerformanceVisual);
    t.Method("DisableUpgradeVisual", &M::DisableUpgradeVisual);
    // These four helpers receive the same t, so their entries join this one type. Without its call
    // a menu still compiles, but the names its helper adds are gone from the type.
    DescribeMaps(t);
    DescribeSettings(t); // settings and player prompts
    DescribePaint(t);    // paint, metal, underglow and tint editors
    DescribeParts(t);    // wheels, vinyls, stance and body parts
}

void CameraRotateAroundObject::Describe(TypeInfo<CameraRotateAroundObject>& t) {
    using C = CameraRotateAroundObject;
    // Field returns the description again, which lets the calls be chained. The list holds state
    // alone: no method of the orbit can be called by name through it.
    t.Field("xStarted", &C::xStarted)
        .Field("yStarted", &C::yStarted)
        .Field("xCurrent", &C::xCurrent)
        .Field("yCurrent", &C::yCurrent)
        .Field("xDifference", &C::xDifference)
        .Field("yDifference", &C::yDifference)
        .Field("xStartedPivot", &C::xStartedPivot)
        .Field("yStartedPivot", &C::yStartedPivot)
        .Field("touched", &C::touched)
        .Field("xStop", &C::xStop)
        .Field("rotateTo", &C::rotateTo)
        .Field("b", &C::b)
        .Field("bi", &C::bi)
        .Field("reset", &C::reset)
        .Field("rightDragOrbits", &C::rightDragOrbits);
}

void CameraRotateButton::Describe(TypeInfo<CameraRotateButton>& t) {
    // The method is listed beside the field so that it can be reached by name; renaming OnPress in
    // the class means changing the string too.
    t.Field("pivot", &CameraRotateButton::pivot).Method("OnPress", &CameraRotateButton::OnPress);
}

void CarShopArrowsButton::Describe(TypeInfo<CarShopArrowsButton>& t) {
    using A = CarShopArrowsButton;
    // right and left are separate entries, so one button type can serve both arrows, told apart by
    // what content sets.
    t.Field("mg", &A::mg).Field("right", &A::right).Field("left", &A::left).Method("OnClick", &A::OnClick);
}

void SceneLoaderManager::Describe(TypeInfo<SceneLoaderManager>& t) {
    // Static, so the scene to load can be chosen before a loader object exists and is still there
    // when the loading scene brings one up.
    t.Static("sceneNameToLoad", &SceneLoaderManager::sceneNameToLoad)
        .Field("progressBar", &SceneLoaderManager::progressBar)
        .Field("percentLabel", &SceneLoaderManager::percentLabel)
        .Field("titleLabel", &SceneLoaderManager::titleLabel)
        .Field("barSpeed", &SceneLoaderManager::barSpeed);
}

// Adds the room's component types to the registry under their text names, lets each menu's own
// function add its types to the same registry, then lists the resources the garage cannot do
// without.
void RegisterGarageTypes(engine::TypeRegistry& registry) {
    // The text is the name content uses for the type. It need not equal the class name for the
    // compiler, so a class rename must leave it alone or change the content as well.
    registry.Register<MainGarageManager>("MainGarageManager");
    registry.Register<CameraRotateAroundObject>("CameraRotateAroundObject");
    registry.Register<CameraRotateButton>("CameraRotateButton");
    registry.Register<CarShopArrowsButton>("CarShopArrowsButton");
    registry.Register<SceneLoaderManager>("SceneLoaderManager");
    // These calls add the menus' own component types. The manager's fields for the same menus come
    // through DescribeMaps and its fellows, so a new menu needs both.
    RegisterMapTypes(registry);
    RegisterSettingsTypes(registry); // settings and player prompts
    RegisterPaintTypes(registry);    // paint, metal, underglow and tint editors
    RegisterPartTypes(registry);     // wheels, vinyls, stance and body parts
    // The template argument gives the asset's kind and the second string says who needs it. Moving
    // or renaming the texture means changing this path too.
    engine::RequiredResources::Add<engine::Texture>("Vinyls/Plain/000", "MainGarageManager (the stock look)");
    // The vehicle of the first run, when no other choice has been saved, so the garage depends on
    // this prefab being present.
    engine::RequiredResources::Add<engine::Prefab>("CarPrefabs/010_Car", "MainGarageManager (the first run)");
}

} // namespace game
