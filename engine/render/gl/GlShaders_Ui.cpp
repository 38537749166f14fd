// The interface: triangles in screen pixels with a colour, sampling an image or the font atlas's coverage.
#include "engine/render/gl/GlShaderSources.h"

namespace engine::shaders {

const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition; // pixels from the bottom-left corner
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTexture;
uniform int uMode; // 0: flat colour, 1: an image, 2: glyph coverage in the texture's red channel
void main() {
    if (uMode == 0) {
        fragColor = vColor; // most of the interface: no texture read at all
    } else {
        vec4 t = texture(uTexture, vUv);
        fragColor = uMode == 2 ? vec4(vColor.rgb, vColor.a * t.r) : vColor * t;
    }
}
)";

} // namespace engine::shaders
