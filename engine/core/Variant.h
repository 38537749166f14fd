// The argument of a call by name (messages, scheduled calls, console calls, bindings).
#pragma once

#include <string>
#include <variant>

namespace engine {

class Object;

using Variant = std::variant<std::monostate, bool, int, float, std::string, Object*>;

} // namespace engine
