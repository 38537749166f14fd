// The map screen's buttons: a challenge's cursor with its details, a shop's details, the help buttons
// with their explanations, and a button that hides one object.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIEventHandler.h"

#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class Label;
class UITexture;
} // namespace engine

namespace game {

class EventProperties;

class CursorProperties : public engine::Component {
public:
    engine::Ref<EventProperties> eventProperties;
    std::string cursorEventName;
    engine::Ref<engine::UITexture> cursorIcon;
    std::vector<engine::Ref<engine::GameObject>> heatBars;
    engine::Ref<engine::GameObject> fullHeatGlow;
    static void Describe(engine::TypeInfo<CursorProperties>& t);
};

// The shared map-challenge info panel: its first child pops in; the bet and name labels.
class MapChallengeInfoPanel : public engine::Behaviour {
public:
    static inline engine::Ref<MapChallengeInfoPanel> Instance;
    engine::Ref<engine::Label> betLabel, nameLabel;
    void Awake() override;
    void OnDestroy() override;
    static void Describe(engine::TypeInfo<MapChallengeInfoPanel>& t);
};

class ChallengeMapInfoButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<CursorProperties> cp;
    void OnClick() override;
    static void Describe(engine::TypeInfo<ChallengeMapInfoButton>& t);
};

class ShopMapInfoButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<engine::GameObject> infoParent;
    void OnClick() override;
    static void Describe(engine::TypeInfo<ShopMapInfoButton>& t);
};

class QuestionMarkButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    std::string explanation;
    engine::Ref<engine::GameObject> questionParent;
    engine::Ref<engine::Label> questionLabel;
    void OnClick() override;
    static void Describe(engine::TypeInfo<QuestionMarkButton>& t);
};

class DisableObjectButton : public engine::Behaviour, public engine::UIEventHandler {
public:
    engine::Ref<engine::GameObject> objectToDisable;
    void OnClick() override;
    static void Describe(engine::TypeInfo<DisableObjectButton>& t);
};

} // namespace game
