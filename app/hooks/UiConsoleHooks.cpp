// Console hooks of the interface toolkit.
#include "app/hooks/UiConsoleHooks.h"

#include "engine/console/Console.h"
#include "engine/console/ConsoleError.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UIEvents.h"

namespace app {

using namespace engine;

namespace {

// Lets the console act on a widget through UIEvents and read its state back as JSON. Each action
// hook passes the call's object to UIEvents, which answers with a reason string: an empty one
// means success and the hook returns null, while any other becomes a ConsoleError. The object hook
// performs no action and gathers its members from the components it finds.
void Check(const std::string& why) {
    if (!why.empty()) throw ConsoleError(why);
}

// A member is present only when a component supplies it, so an object with none of these
// components gives an empty JSON object. In each else-if chain the first match wins: a Label hides
// a TextInput's value, and the plain Widget is the fallback.
nlohmann::json ObjectMembers(GameObject* g) {
    nlohmann::json out = nlohmann::json::object();
    if (Widget* w = g->GetComponent<Widget>()) {
        out["alpha"] = w->finalAlpha();
        out["color"] = {w->color.r, w->color.g, w->color.b, w->color.a};
    }
    if (Label* l = g->GetComponent<Label>())
        out["text"] = l->text;
    else if (TextInput* in = g->GetComponent<TextInput>())
        out["text"] = in->value;
    // What "enabled" means for the widget the object is: a button's isEnabled, else the behaviour.
    if (Button* b = g->GetComponent<Button>())
        out["enabled"] = b->isEnabled && b->enabled();
    else if (ProgressBar* p = g->GetComponent<ProgressBar>())
        out["enabled"] = p->enabled();
    else if (ClickArea* c = g->GetComponent<ClickArea>())
        out["enabled"] = c->enabled();
    else if (Widget* w = g->GetComponent<Widget>())
        out["enabled"] = w->enabled();
    if (ProgressBar* p = g->GetComponent<ProgressBar>()) out["value"] = p->value();
    return out;
}

} // namespace

void InstallUiConsoleHooks() {
    Console::SetHook("click", [](const ConsoleHookCall& c) -> nlohmann::json {
        Check(UIEvents::Click(c.object));
        return nullptr;
    });
    Console::SetHook("press", [](const ConsoleHookCall& c) -> nlohmann::json {
        Check(UIEvents::Press(c.object));
        return nullptr;
    });
    Console::SetHook("release", [](const ConsoleHookCall& c) -> nlohmann::json {
        Check(UIEvents::Release(c.object));
        return nullptr;
    });
    Console::SetHook("drag", [](const ConsoleHookCall& c) -> nlohmann::json {
        // Both numbers are read before the drag starts, so a missing or non-numeric argument
        // throws and nothing is dragged.
        vec2 delta(c.args.at(0).get<float>(), c.args.at(1).get<float>());
        Check(UIEvents::Drag(c.object, delta));
        return nullptr;
    });
    Console::SetHook("object",
                     [](const ConsoleHookCall& c) -> nlohmann::json { return ObjectMembers(c.object); });
}

} // namespace app
