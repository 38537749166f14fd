// The vinyl editor: the camouflage, plain and colourful texture lists on the body, each stepped with
// the selector strip and tinted with the shared colour setter. Entry "000" of each folder is no vinyl.
#include "engine/content/Asset.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"

#include "engine/core/Messages.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"
#include "game/state/StockCarProperties.h"
#include "game/state/TheManager.h"
#include <nlohmann/json.hpp>

#include <iterator>
#include <string_view>

namespace game {

using namespace engine;

namespace {

void SlideLocalY(const Ref<GameObject>& g, float y, float seconds) {
    if (g) Tween::MoveLocalTo(g.get(), TweenTarget::Y(y), {seconds, 0, Easing::InOutCubic});
}

std::string TextureName(const Texture& t) {
    const auto slash = t.resourcePath.find_last_of('/');
    return slash == std::string::npos ? t.resourcePath : t.resourcePath.substr(slash + 1);
}

// The paint editors' colour setter, reached by its registered name: the vinyl editor hands it the
// starting tint and lets it apply it. Without one the tint goes straight onto the body.
Component* ColorSetter() {
    const TypeInfoBase* type = TypeRegistry::Global().Find("TuningColorSetter");
    if (!type || !type->isInstance) return nullptr;
    Component* found = nullptr;
    Scene::Current().ForEachObject([&](GameObject& g) {
        for (auto& c : g.components())
            if (!found && c->IsAlive() && type->isInstance(c.get())) found = c.get();
    });
    return found;
}

void SetSetterField(Component& setter, const char* field, const json& value) {
    const TypeInfoBase* type = TypeRegistry::Global().Find("TuningColorSetter");
    const FieldInfo* f = type ? type->FindField(field) : nullptr;
    if (!f || !f->set) return;
    ReadContext ctx;
    f->set(static_cast<void*>(&setter), value, ctx);
}

// Which saved vinyl type a list answers to: its folder's name, and the older names of the two lists.
bool SavedTypeIs(const std::string& saved, const std::string& folder) {
    return saved == folder || (folder == "Plain" && saved == "PlainVinyls") ||
           (folder == "Colorful" && saved == "ColorfulVinyls");
}

} // namespace

void MainGarageManager::OpenVinyls() {
    if (!scp || !inCustomizationMenu() || partsEditorOpen()) return;
    currentTuningType = "Visual";
    HideMenuButtons();
    SlideLocalY(vinylButtonsPivot, 0, 0.6f);
    SlideLocalY(visualButtonsPivot, -200, 0.4f);
    currentCustomizationMenu = "Vinyls";
    PlaceSelectorStrip(true);
    OpenCamouflageVinyls();
}

void MainGarageManager::OpenCamouflageVinyls() {
    OpenVinylList("Camouflage", camouflageVinyls, 700, CustomizeType::CAMOUFLAGE_VINYLS, false);
}

void MainGarageManager::OpenPlainVinyls() {
    OpenVinylList("Plain", plainVinyls, 600, CustomizeType::PLAIN_VINYLS, true);
}

void MainGarageManager::OpenColorfulVinyls() {
    OpenVinylList("Colorful", colorfulVinyls, 700, CustomizeType::COLORFUL_VINYLS, true);
}

void MainGarageManager::OpenVinylList(const char* folder, std::vector<std::shared_ptr<Texture>>& list,
                                      int32_t base, CustomizeType kind, bool startWhite) {
    if (currentCustomizationMenu != "Vinyls") return; // the lists live inside the vinyl editor
    TweenCamera(-130, -5, 0.2f, 1.1f, 9);
    // The open list's button is lit, in the order the row shows them.
    static constexpr const char* kFolders[] = {"Camouflage", "Plain", "Colorful"};
    for (size_t i = 0; i < allVinylButtons.size() && i < std::size(kFolders); ++i)
        if (auto* b = allVinylButtons[i] ? allVinylButtons[i]->GetComponent<Button>() : nullptr)
            b->SetDefaultColor(std::string_view(kFolders[i]) == folder ? activeButtonColor
                                                                       : deactiveButtonColor);
    if (list.empty()) list = Resources::LoadAll<Texture>(std::string("Vinyls/") + folder);
    currentShowingTextures = list;
    vinylFolder_ = folder;
    if (Component* setter = ColorSetter()) {
        SetSetterField(*setter, "transparency", 1.0f);
        SetSetterField(*setter, "paintingType", "vinyl");
    }
    currentCustomizationPrice = TheManager::paintPrice(base);
    ShowCost(currentCustomizationPrice);

    ShowSelectorDots(static_cast<int32_t>(list.size()));
    currentArrayNumberToRemember = -1000;
    currentArrayNumber = 0;
    if (SavedTypeIs(TheManager::currentVinylType, folder))
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && TextureName(*list[i]) == TheManager::currentVinylID)
                currentArrayNumber = currentArrayNumberToRemember = static_cast<int32_t>(i);
    // A saved name that is in no entry starts at entry 0, which is then nothing applied.
    UpdateShowingTexture();
    if (startWhite && currentArrayNumber != currentArrayNumberToRemember) Show(colorSetterParent, true);
    const bool applied = currentArrayNumber == currentArrayNumberToRemember;
    Show(installButton, !applied);
    Show(customizationCostParent, !applied);
    Show(paintedSprite, applied);

    Show(selectorDotsParent, true);
    if (partSelectorDots)
        partSelectorDots->transform()->localPosition = {
            0, static_cast<float>(dotDistance * currentArrayNumber), 0};
    if (installTextLabel) installTextLabel->text = "PAINT";
    currentCustomizationName = kind;
    DisableSelectorArrow();
}

void MainGarageManager::UpdateShowingTexture() {
    const int32_t n = static_cast<int32_t>(currentShowingTextures.size());
    if (currentArrayNumber < 0 || currentArrayNumber >= n) return;
    Show(colorSetterParent, currentArrayNumber != 0);
    const auto& texture = currentShowingTextures[currentArrayNumber];
    auto& body = TheManager::carMainMaterial;
    if (body) body->mainTexture = texture;
    const std::string& id = currentCarID;
    // No vinyl shows the saved body colour, the applied vinyl its saved tint, another one starts untinted.
    Color tint = Color::white();
    if (currentArrayNumber == 0)
        tint =
            keys::CurrentBodyColor(id).Exists() || !scp ? keys::CurrentBodyColor(id).Get() : scp->stockColor;
    else if (currentArrayNumber == currentArrayNumberToRemember && keys::CurrentVinylColor(id).Exists())
        tint = keys::CurrentVinylColor(id).Get();
    if (Component* setter = ColorSetter()) {
        SetSetterField(*setter, "colorToSet", json::array({tint.r, tint.g, tint.b, tint.a}));
        CallMethodByName(*setter, "SetThumpPositions");
        CallMethodByName(*setter, "ApplyColor");
    } else if (body) {
        body->color = tint;
    }
    if (partNameLabel)
        partNameLabel->text =
            currentArrayNumber == 0 ? std::string("NO VINYL") : "VINYL " + std::to_string(currentArrayNumber);
}

} // namespace game
