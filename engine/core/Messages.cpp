// The method dispatcher is installed by the content layer's type registry.
#include "engine/core/Messages.h"

namespace engine {
namespace {
MethodDispatcher g_dispatcher = nullptr;
}

void SetMethodDispatcher(MethodDispatcher dispatcher) {
    g_dispatcher = dispatcher;
}

CallResult CallMethodByName(Component& target, std::string_view method, const Variant& arg) {
    return g_dispatcher ? g_dispatcher(target, method, arg) : CallResult::NoSuchMethod;
}

} // namespace engine
