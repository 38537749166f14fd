// The image effects' switches and fields.
#include "engine/render/ImageEffect.h"

#include "engine/content/TypeRegistry.h"
#include "engine/os/QualitySettings.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Blur.h"
#include "engine/render/DepthOfField.h"

namespace engine {

namespace {
// Toggle is the base's; a method pointer of the effect's own type registers it on the effect.
template <class T> void (T::*ToggleOf())() {
    // &T::Toggle has the type of a pointer to an ImageEffect member, because the base declares it.
    // The cast turns it into a pointer to a member of T, so template deduction sees the effect's
    // own type.
    return static_cast<void (T::*)()>(&T::Toggle);
}
} // namespace

bool ImageEffect::IsActive() const {
    // The quality switch is read on each call, so changing it leaves the component's own enabled
    // flag alone.
    return isActiveAndEnabled() && QualitySettings::imageEffects();
}

void Blur::Describe(TypeInfo<Blur>& t) {
    t.Field("blurSize", &Blur::blurSize)
        .AtLeast(0)
        .Field("iterations", &Blur::iterations)
        .Property("enabled", &Blur::enabled, &Blur::SetEnabled)
        .Method("Toggle", ToggleOf<Blur>());
}

void DepthOfField::Describe(TypeInfo<DepthOfField>& t) {
    t.Field("focalDistance", &DepthOfField::focalDistance)
        .Field("focalRange", &DepthOfField::focalRange)
        .Field("maxBlurSize", &DepthOfField::maxBlurSize)
        .Property("enabled", &DepthOfField::enabled, &DepthOfField::SetEnabled)
        .Method("Toggle", ToggleOf<DepthOfField>());
}

void AmbientOcclusion::Describe(TypeInfo<AmbientOcclusion>& t) {
    t.Field("intensity", &AmbientOcclusion::intensity)
        .Field("radius", &AmbientOcclusion::radius)
        .Property("enabled", &AmbientOcclusion::enabled, &AmbientOcclusion::SetEnabled)
        .Method("Toggle", ToggleOf<AmbientOcclusion>());
}

} // namespace engine
