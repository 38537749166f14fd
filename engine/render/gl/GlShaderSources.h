// GLSL sources of every program the backend builds (version line added by GlShader).
#pragma once

namespace engine::shaders {

// Lit and unlit meshes, shadow-map depth, projector decals (GlShaders_Scene.cpp).
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;
extern const char* const kProjectorVertex;
extern const char* const kProjectorFragment;

// Sky backdrop, particles and lens flares (GlShaders_Sky.cpp).
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kBillboardVertex;
extern const char* const kBillboardFragment;

// Full-screen passes: copy, blur, depth of field, ambient occlusion (GlShaders_Post.cpp).
extern const char* const kFullscreenVertex;
extern const char* const kCopyFragment;
extern const char* const kBlurFragment;
// What the passes that read the camera's depth begin with: the picture, its depth, the clip planes and
// Linear(), metres from a depth sample. Depth of field and ambient occlusion go after it.
extern const char* const kDepthPassPrelude;
extern const char* const kDepthOfFieldFragment;
extern const char* const kAmbientOcclusionFragment;

// The interface: coloured, textured and text triangles (GlShaders_Ui.cpp).
extern const char* const kUiVertex;
extern const char* const kUiFragment;

} // namespace engine::shaders
