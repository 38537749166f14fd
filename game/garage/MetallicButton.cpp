// Choosing a finish previews it on the editor's part, shows the glossiness slider, the install button
// and the cost of this finish.
#include "game/garage/MetallicButton.h"

#include "engine/ui/Label.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/TuningColorSetter.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

int32_t MetallicButton::Price() const {
    const MainGarageManager* m = mgm ? mgm.get() : MainGarageManager::Instance.get();
    return TheManager::paintPrice((m ? m->currentMetalPrice : 0) * priceMultiplier);
}

void MetallicButton::RefreshPrice() {
    if (priceLabel) priceLabel->text = "$ " + WithThousands(int64_t{Price()});
    if (selectedMark) selectedMark->SetActive(false);
}

void MetallicButton::OnClick() {
    MainGarageManager* m = mgm ? mgm.get() : MainGarageManager::Instance.get();
    TuningColorSetter* s = tcs ? tcs.get() : (m ? m->tuningColorSetter.get() : nullptr);
    if (!m || !s || m->currentCustomizationMenu != "Metal") return;
    s->colorToSet = metallicColor;
    s->metallic = metallic;
    s->ApplyColor();
    for (auto& other : m->metallicButtons)
        if (other && other->selectedMark) other->selectedMark->SetActive(other.get() == this);
    m->ChooseFinish(Price());
}

} // namespace game
