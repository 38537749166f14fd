// A binding of a widget event (onClick, onChange, onFinished) to a registered method of a scene
// object, or to a C++ callback. Content writes {"target": "/UI Root/Garage", "method": "BuyCar"}, with
// an optional "arg" (a slider passes its value when there is none) and an optional ":Type" after the path;
// {"type": "TheManager", "method": ...} calls a static method or the method on the type's static Instance.
// The method must exist when the content loads.
#pragma once

#include "engine/content/TypeRegistry.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct UIBinding {
    Ref<GameObject> target;
    std::string component; // registered type on the target; empty: the first component with the method
    std::string type;      // a static target instead of an object
    std::string method;
    std::shared_ptr<const json> arg; // as written (null: none)
    Variant argument;                // the argument as called
    Ref<GameObject> objectArgument;
    bool hasObjectArgument = false;
    std::function<void()> callback; // a binding made in code

    static UIBinding Call(std::function<void()> fn);
    // Calls it; false when its target is gone or has no such method. A throwing method is logged.
    bool Invoke() const;
};

// Calls every binding of an event in order.
void InvokeBindings(const std::vector<UIBinding>& bindings);

// Copies of objects re-point binding targets into the copy.
void Remap(UIBinding& binding, const std::function<Object*(Object*)>& map);
namespace detail {
template <> struct RefTraits<UIBinding> : std::true_type {};
} // namespace detail

template <> struct CodecFor<UIBinding> { static const ValueCodec& Get(); };

} // namespace engine
