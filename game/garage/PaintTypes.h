// The paint, metal, underglow and tint editors' widget types, registered by the garage room's call.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPaintTypes(engine::TypeRegistry& registry);

} // namespace game
