// Calls of registered methods by name. The content layer knows the methods; core only asks it.
#pragma once

#include "engine/core/Variant.h"

#include <string_view>

namespace engine {

class Component;

enum class CallResult { Called, NoSuchMethod, Failed };

using MethodDispatcher = CallResult (*)(Component& target, std::string_view method, const Variant& arg);

void SetMethodDispatcher(MethodDispatcher dispatcher);
// Calls `method` on `target` if its type registered one by that name.
CallResult CallMethodByName(Component& target, std::string_view method, const Variant& arg = {});

} // namespace engine
