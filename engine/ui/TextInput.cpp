// Text entry.
#include "engine/ui/TextInput.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {
// Edits a single-line UTF-8 string and reports changes through bindings. Insert, Backspace and
// SetValue end in Changed when the text differs, which refreshes the label before running
// onChange, while Submit runs onSubmit and leaves the text alone. Both point the shared current at
// this input during the bindings and then put the former one back, so nested runs unwind properly.
size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size();) {
        NextCodepoint(s, i);
        ++n;
    }
    return n;
}
} // namespace

void TextInput::Awake() {
    if (!label) label = GetComponentInChildren<Label>(true);
    if (!GetComponent<ClickArea>()) gameObject()->AddComponent<ClickArea>();
    UpdateLabel();
}

bool TextInput::isSelected() const {
    return UIEvents::selectedObject() == gameObject();
}

void TextInput::Insert(const std::string& utf8) {
    std::string before = value;
    for (size_t i = 0; i < utf8.size();) {
        size_t at = i;
        uint32_t cp = NextCodepoint(utf8, i);
        if (cp < 0x20 || cp == 0x7F) continue; // a single-line field: no control characters
        // Counted afresh for each code point as value grows: with a limit of 4, inserting "abcd"
        // into "xy" leaves "xyab".
        if (characterLimit > 0 && CodepointCount(value) >= static_cast<size_t>(characterLimit)) break;
        value.append(utf8, at, i - at);
    }
    // Input that was filtered out or over the limit changes nothing and so runs no bindings.
    if (value != before) Changed();
}

void TextInput::Backspace() {
    if (value.empty()) return;
    size_t cut = value.size() - 1;
    // Steps back over UTF-8 continuation bytes (10xxxxxx) to the lead byte, so a two-byte letter
    // goes as a whole.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80)
        --cut;
    value.resize(cut);
    Changed();
}

// Takes the text as given: the character limit and the control character filter apply in Insert
// only.
void TextInput::SetValue(const std::string& text) {
    if (text == value) return;
    value = text;
    Changed();
}

void TextInput::Submit() {
    Ref<TextInput> previous = current;
    current = this;
    InvokeBindings(onSubmit);
    current = previous;
}

void TextInput::OnKey(UIKey key) {
    switch (key) {
    case UIKey::Backspace:
        Backspace();
        break;
    case UIKey::Return:
        Submit();
        break;
    case UIKey::Escape:
        UIEvents::Select(nullptr);
        break;
    }
}

void TextInput::Changed() {
    UpdateLabel();
    Ref<TextInput> previous = current;
    current = this;
    InvokeBindings(onChange);
    current = previous;
}

void TextInput::UpdateLabel() {
    // Selection alters the result without a change of value, which is why LateUpdate calls this
    // too.
    if (Label* l = label.get()) l->text = value.empty() && !isSelected() ? defaultText : value;
}

void TextInput::Describe(TypeInfo<TextInput>& t) {
    t.Field("value", &TextInput::value)
        .Field("label", &TextInput::label)
        .Field("defaultText", &TextInput::defaultText)
        .Field("characterLimit", &TextInput::characterLimit)
        .Field("onChange", &TextInput::onChange)
        .Field("onSubmit", &TextInput::onSubmit)
        .Property("enabled", &TextInput::enabled, &TextInput::SetEnabled)
        .Method("SetValue", &TextInput::SetValue)
        .Method("Insert", &TextInput::Insert)
        .Method("Submit", &TextInput::Submit);
}

} // namespace engine
