// The offset grows without bound; the renderer wraps it when it samples the texture.
#include "game/props/Animationtexture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace game {

using namespace engine;

void Animationtexture::Start() {
    if (auto* renderer = GetComponent<MeshRenderer>(); renderer && renderer->material())
        mat_ = renderer->sharedMaterial();
}

void Animationtexture::LateUpdate() {
    uvOffset_ += Animationspeed * Time::deltaTime;
    if (mat_) mat_->mainTextureOffset = uvOffset_;
}

void Animationtexture::Describe(TypeInfo<Animationtexture>& t) {
    t.Field("Animationspeed", &Animationtexture::Animationspeed)
        .ReadOnly("uvOffset", &Animationtexture::uvOffset);
}

} // namespace game
