// A clickable widget: colours for its states and onClick bindings. A disabled button (isEnabled
// false) shows its disabled colour, lets touches through to what lies below it and calls nothing.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/UIBinding.h"
#include "engine/ui/UIEventHandler.h"

#include <vector>

namespace engine {

class Widget;

class Button : public Behaviour, public UIEventHandler {
public:
    bool isEnabled = true;
    Ref<Widget> tweenTarget; // the widget that takes the state colours; default: the one on this object
    Color hover{0.9f, 0.9f, 0.9f, 1};
    Color pressed{0.7f, 0.7f, 0.7f, 1};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<UIBinding> onClick;

    // The button whose onClick bindings are running (null otherwise).
    static inline Ref<Button> current;

    // The colour in the normal state; until set, the target widget's colour when the button woke.
    Color defaultColor() const;
    void SetDefaultColor(Color c);
    // Clicks it as a player would: nothing when it is disabled.
    void Click();

    void Awake() override;
    void LateUpdate() override { UpdateColor(); }
    void OnPress(bool down) override;
    void OnHover(bool over) override;
    void OnClick() override { Click(); }
    void OnDisable() override;

    static void Describe(TypeInfo<Button>& t);

private:
    enum class State { Normal, Hover, Pressed, Disabled };
    State state() const;
    void UpdateColor();
    Widget* target() const;

    Color defaultColor_ = Color::white();
    bool defaultSet_ = false;
    bool down_ = false;
    bool over_ = false;
    int applied_ = -1; // the state whose colour was last written, so tweens of colour are not fought
};

} // namespace engine
