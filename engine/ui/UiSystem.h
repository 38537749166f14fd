// Joining the interface toolkit to a game: its types for content and the console, and its places in
// the frame (events in the Events phase; tweeners, then layout, in the Tweens phase).
#pragma once

namespace engine {

class TypeRegistry;

// Registers every widget, tweener and event type, and the default font as a required resource.
void RegisterUiTypes(TypeRegistry& registry);
// Adds the frame hooks; calling it again replaces them (after FrameLoop::ClearHooks too). Also
// forgets touches and selection of an earlier run.
void InstallUi();

} // namespace engine
