// A text field: pressing it selects it, typed text (UIEvents::TypeText) goes into `value`, Return
// submits, and its label shows the value or, when empty and not selected, the default text.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/UIBinding.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIEvents.h"

#include <string>
#include <vector>

namespace engine {

class Label;

class TextInput : public Behaviour, public UIEventHandler {
public:
    std::string value;
    Ref<Label> label;        // default: the label on this object or below it
    std::string defaultText; // shown while empty and not selected
    int characterLimit = 0;  // code points; 0: no limit
    std::vector<UIBinding> onChange;
    std::vector<UIBinding> onSubmit;

    // The input whose bindings are running (null otherwise).
    static inline Ref<TextInput> current;

    bool isSelected() const;
    void Insert(const std::string& utf8);
    void Backspace();
    void Submit();
    void OnKey(UIKey key);
    void SetValue(const std::string& text);

    void Awake() override;
    void LateUpdate() override { UpdateLabel(); }

    static void Describe(TypeInfo<TextInput>& t);

private:
    void Changed();
    void UpdateLabel();
};

} // namespace engine
