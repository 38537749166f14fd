// The register call of the wheel, vinyl, stance and body-part editors' types.
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPartTypes(engine::TypeRegistry& registry);

} // namespace game
