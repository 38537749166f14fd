// A ready-made metal finish in the garage's metal editors: its colour, metallic value and price factor.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
template <class T> class TypeInfo;
class Label;
} // namespace engine

namespace game {

class MainGarageManager;
class TuningColorSetter;

class MetallicButton : public engine::Behaviour {
public:
    engine::Ref<TuningColorSetter> tcs;
    engine::Color metallicColor = engine::Color::white();
    float metallic = 1;
    int32_t priceMultiplier = 1;
    engine::Ref<MainGarageManager> mgm;
    engine::Ref<engine::Label> priceLabel;        // the finish's price in the open editor
    engine::Ref<engine::GameObject> selectedMark; // shown on the finish being previewed

    // Previews the finish and prices it.
    void OnClick();
    // The price of the finish in the open editor: the editor's base x priceMultiplier, by class.
    int32_t Price() const;
    void RefreshPrice(); // and clears the selection mark: an editor opens with no finish chosen

    static void Describe(engine::TypeInfo<MetallicButton>& t);
};

} // namespace game
