// object, and the interface and keyboard events (click, press, release, drag, key), which the toolkit
// and the input module carry out through their hooks.
#include "engine/console/Console.h"

#include "engine/console/ConsoleError.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

nlohmann::json Vec(vec3 v) {
    return nlohmann::json::array({v.x, v.y, v.z});
}

} // namespace

// Turns a console path into an object. "@" plus a type name picks the first object in the scene
// walk that has a live component of that type; anything else goes to the scene's own path lookup.
// Null means nothing matched, while an unknown type name throws, so callers can tell a typo from
// an absent object.
GameObject* Console::FindObject(const std::string& path, bool includeInactive) {
    if (!path.empty() && path[0] == '@') {
        const std::string typeName = path.substr(1);
        const TypeInfoBase* type = TypeRegistry::Global().Find(typeName);
        // A registered type that is not a component is refused too, since no object could carry
        // it.
        if (!type || !type->isComponent) throw ConsoleError("unknown component type \"" + typeName + "\"");
        GameObject* found = nullptr;
        Scene::Current().ForEachObject(
            [&](GameObject& g) {
                // The callback has no way to end the walk, so later objects are passed over here.
                // Without this the last match would win instead of the first.
                if (found) return;
                for (auto& c : g.components())
                    if (c->IsAlive() && type->isInstance(c.get())) {
                        found = &g;
                        return;
                    }
            },
            includeInactive);
        return found;
    }
    return Scene::Current().FindByPath(path, includeInactive);
}

// A missing object is an answer here, not an error: scripts get exists = false and can test for
// it. Inactive objects are found too, which is why both active flags are reported.
Console::Reply Console::ObjectState(const Args& a) {
    ExpectArgs(a, 1, 1, "object PATH");
    GameObject* g = FindObject(a[0].AsString("an object path"), true);
    if (!g) return {{"exists", false}};
    Reply reply = {{"exists", true}, {"active", g->activeInHierarchy()}, {"activeSelf", g->activeSelf()}};
    // alpha, text, enabled and colour belong to widgets: the toolkit reports those that apply. They are
    // answered in that order, whatever order the hook's object keeps its keys in.
    if (HasHook("object")) {
        // The widget fields come from the toolkit. Null is accepted as an answer that adds no
        // fields; anything else that is not an object is an error.
        nlohmann::json widget =
            RunHook("object", {"object", g, nlohmann::json::array()}, "the interface toolkit");
        if (!widget.is_null() && !widget.is_object())
            throw ConsoleError("the object hook answered " + widget.dump() + ", not an object");
        for (const char* key : {"alpha", "text", "enabled", "color"})
            if (widget.is_object() && widget.contains(key)) reply[key] = widget[key];
        Merge(reply, widget);
    }
    const Transform* t = g->transform();
    reply["position"] = Vec(t->position());
    reply["localPosition"] = Vec(t->localPosition);
    reply["rotation"] = Vec(t->eulerAngles());
    // Scale is given only in its local form, unlike position, which is answered both ways.
    reply["scale"] = Vec(t->localScale);
    return reply;
}

// The command name doubles as the hook name, so one method serves every pointer event; only drag
// takes extra arguments. The hook is checked before the object, so a build without the toolkit
// says so even when the path is wrong.
Console::Reply Console::PointerEvent(const std::string& command, const Args& a) {
    const bool drag = command == "drag";
    if (drag)
        ExpectArgs(a, 3, 3, "drag PATH DX DY");
    else
        ExpectArgs(a, 1, 1, (command + " PATH").c_str());
    if (!HasHook(command))
        throw ConsoleError(command + " needs the interface toolkit, which is not in this build");
    const std::string path = a[0].AsString("an object path");
    // Events go to active widgets only; an inactive one is named as such rather than as missing.
    GameObject* g = FindObject(path, false);
    if (!g) {
        // This second search, now with inactive objects, only chooses the error message; the event
        // is not sent either way.
        if (FindObject(path, true)) throw ConsoleError("\"" + path + "\" is not active");
        throw ConsoleError("no object \"" + path + "\"");
    }
    ConsoleHookCall call{command, g, nlohmann::json::array()};
    if (drag) {
        // Arguments 1 and 2 are DX and DY: "drag PATH 10 -5" sends [10, -5] to the hook. Other
        // events send an empty array.
        for (size_t i = 1; i < 3; ++i) {
            if (!a[i].value.is_number()) throw ConsoleError("expected a number, got " + a[i].text);
            call.args.push_back(a[i].value);
        }
    }
    Reply reply;
    Merge(reply, RunHook(command, call, "the interface toolkit"));
    return reply;
}

Console::Reply Console::Key(const Args& a) {
    // Key events have no target object, so the hook gets null and the array [direction, name],
    // such as ["down", "Space"]. The direction is checked here, but the name only has to be a
    // string.
    ExpectArgs(a, 2, 2, "key down|up NAME");
    const std::string direction = a[0].AsString("down or up");
    if (direction != "down" && direction != "up") throw ConsoleError("usage: key down|up NAME");
    if (!HasHook("key")) throw ConsoleError("key needs the input module, which is not in this build");
    Reply reply;
    Merge(reply,
          RunHook("key", {"key", nullptr, nlohmann::json::array({direction, a[1].AsString("a key name")})},
                  "the input module"));
    return reply;
}

} // namespace engine
