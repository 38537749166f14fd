// What the wheel, vinyl, stance and body-part editors show to content and to the console.
#include "game/garage/PartTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Slider.h"
#include "game/garage/LookOnShow.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/PartSelector.h"
#include "game/garage/TuningStanceSetter.h"
#include "game/vehicle/PartProperties.h"

namespace game {

using engine::TypeInfo;

// Binds text names to C++ members and to asset paths, so that data and typed commands can reach
// the part editors without compiled references. Each Describe function receives the TypeInfo of
// one class and adds name and member-pointer pairs to it; RegisterPartTypes gives the component
// types their own names and lists the assets the editors rely on. The manager's part members are
// only described here, while its type is not among those registered below. The compiler checks the
// member pointers but not the strings, so renaming a member leaves its old text name in place
// until that is edited too.
void MainGarageManager::DescribeParts(TypeInfo<MainGarageManager>& t) {
    using M = MainGarageManager;
    // The strings repeat the member names letter for letter, including their mixed case. Content
    // or a console command that uses one of them depends on that exact spelling, so a string can't
    // be tidied up alone.
    t.Field("selectorDot", &M::selectorDot);
    t.Field("partSelectorDots", &M::partSelectorDots);
    t.Field("selectorUpArrow", &M::selectorUpArrow);
    t.Field("selectorDownArrow", &M::selectorDownArrow);
    t.Field("partNameLabel", &M::partNameLabel);
    t.Field("currentArrayNumber", &M::currentArrayNumber);
    t.Field("currentArrayNumberToRemember", &M::currentArrayNumberToRemember);
    t.Field("currentShowingArray", &M::currentShowingArray);
    t.Field("currentShowingTextures", &M::currentShowingTextures);
    t.Field("camouflageVinyls", &M::camouflageVinyls);
    t.Field("plainVinyls", &M::plainVinyls);
    t.Field("colorfulVinyls", &M::colorfulVinyls);
    t.Field("tireIDs", &M::tireIDs);
    t.Field("currentTireSizeArrayNumber", &M::currentTireSizeArrayNumber);
    t.Field("selectedTireSizeID", &M::selectedTireSizeID);
    t.Field("currentRimSizeLevel", &M::currentRimSizeLevel);
    t.Field("rimSizeBar", &M::rimSizeBar);
    t.Field("largerRimButton", &M::largerRimButton);
    t.Field("smallerRimButton", &M::smallerRimButton);
    t.Field("vinylButtonsPivot", &M::vinylButtonsPivot);
    t.Field("partButtonsPivot", &M::partButtonsPivot);
    t.Field("allVinylButtons", &M::allVinylButtons);
    t.Field("allPartButtons", &M::allPartButtons);
    t.Field("tuningStanceSetter", &M::tuningStanceSetter);
    t.Field("camberPercentage", &M::camberPercentage);
    t.Field("heightPercentage", &M::heightPercentage);
    t.Field("spoilers", &M::spoilers);
    t.Field("hoods", &M::hoods);
    t.Field("bodyPartsSelectorClip", &M::bodyPartsSelectorClip);
    t.Field("visualSelectorClip", &M::visualSelectorClip);
    // Methods are bound by member pointer, without an object; the instance is supplied when the
    // call is made. Giving one of them an overload would make the plain &M::Name ambiguous
    // wherever its type has to be deduced.
    t.Method("OpenRims", &M::OpenRims);
    t.Method("InstantiateRims", &M::InstantiateRims);
    t.Method("InstantiateTires", &M::InstantiateTires);
    t.Method("SetRimSize", &M::SetRimSize);
    t.Method("LargerRimButton", &M::LargerRimButton);
    t.Method("SmallerRimButton", &M::SmallerRimButton);
    t.Method("UpdateTireSizeButton", &M::UpdateTireSizeButton);
    t.Method("SetRimSizeSlider", &M::SetRimSizeSlider);
    t.Method("SetActiveRimSizeButtons", &M::SetActiveRimSizeButtons);
    t.Method("getTireSizeID", &M::getTireSizeID);
    t.Method("getRimSizeLevel", &M::getRimSizeLevel);
    t.Method("SelectorArrow", &M::SelectorArrow);
    t.Method("DisableSelectorArrow", &M::DisableSelectorArrow);
    t.Method("UpdateShowingRim", &M::UpdateShowingRim);
    t.Method("UpdateShowingTexture", &M::UpdateShowingTexture);
    t.Method("UpdateShowingPart", &M::UpdateShowingPart);
    t.Method("OpenVinyls", &M::OpenVinyls);
    t.Method("OpenCamouflageVinyls", &M::OpenCamouflageVinyls);
    t.Method("OpenPlainVinyls", &M::OpenPlainVinyls);
    t.Method("OpenColorfulVinyls", &M::OpenColorfulVinyls);
    t.Method("OpenTuningStance", &M::OpenTuningStance);
    t.Method("InstantiateSpoilers", &M::InstantiateSpoilers);
    t.Method("InstantiateHoods", &M::InstantiateHoods);
    // This one also has a direct caller: TuningStanceSetter::Update runs it after a slider has
    // changed camberValue or heightValue. Both are stored before the call, so the labels can read
    // the new pair.
    t.Method("UpdateStanceLabels", &M::UpdateStanceLabels);
    t.Method("RestoreSavedWheels", &M::RestoreSavedWheels);
    // Filled by the paint work; here they carry the wheel, vinyl and stance kinds.
}

void PartProperties::Describe(TypeInfo<PartProperties>& t) {
    t.Field("partNo", &PartProperties::partNo)
        .Field("price", &PartProperties::price)
        .Field("name", &PartProperties::name);
}

// The direction is two separate flags, both false by default, so an arrow has to be given its
// direction by whoever sets it up. The click handler is listed by name as well, which lets a
// button be bound to it.
void PartSelector::Describe(TypeInfo<PartSelector>& t) {
    t.Field("mgm", &PartSelector::mgm)
        .Field("arrayUp", &PartSelector::arrayUp)
        .Field("arrayDown", &PartSelector::arrayDown)
        .Method("OnClick", &PartSelector::OnClick);
}

void TuningStanceSetter::Describe(TypeInfo<TuningStanceSetter>& t) {
    using S = TuningStanceSetter;
    // With a slider present, the next Update overwrites a camberValue or heightValue set from
    // outside with what the slider says; without one, the set value stays. camberMultiplier has to
    // be non-zero because UpdateSliders divides by it: at 15, a saved camber of 7.5 puts the
    // slider at 0.5, and Update turns that back into 7.5.
    t.Field("mgm", &S::mgm)
        .Field("heightSlider", &S::heightSlider)
        .Field("camberSlider", &S::camberSlider)
        .Field("camberValue", &S::camberValue)
        .Field("heightValue", &S::heightValue)
        .Field("camberMultiplier", &S::camberMultiplier)
        .Method("UpdateSliders", &S::UpdateSliders);
}

void RegisterPartTypes(engine::TypeRegistry& registry) {
    // The name given here is independent of the C++ class name, so renaming the class leaves
    // existing references by name intact as long as the string stays.
    registry.Register<PartProperties>("PartProperties");
    registry.Register<PartSelector>("PartSelector");
    registry.Register<TuningStanceSetter>("TuningStanceSetter");
    registry.Register<LookOnShow>("LookOnShow"); // the console's view of the look on show
    using engine::RequiredResources;
    // The second argument is text for people, saying what the asset is and who needs it. If the
    // factory part's path changes, this entry has to change with it.
    RequiredResources::Add<engine::Prefab>("Wheels/Rims/010", "the factory rim (wheel editor, ride)");
    RequiredResources::Add<engine::Prefab>("Wheels/Tires/Standard/040",
                                           "the factory tyre size (wheel editor, ride)");
    // Adds one entry per vinyl folder, such as "Vinyls/Plain/000". The std::string comes first
    // because two plain character pointers can't be joined with +.
    for (const char* folder : {"Camouflage", "Plain", "Colorful"})
        RequiredResources::Add<engine::Texture>(std::string("Vinyls/") + folder + "/000",
                                                "no vinyl (vinyl editor)");
}

} // namespace game
