// Registers the renderer's components and settings so content can create them and the console reach them.
#pragma once

namespace engine {

class TypeRegistry;

// Also registers the operating-system settings (quality level, frame-rate target) the renderer reads,
// and the render-texture loaders.
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace engine
