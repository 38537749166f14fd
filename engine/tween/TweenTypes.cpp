// Registers the easing and loop names, so content fields (interface tweeners too) can name them.
#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& registry) {
    std::vector<std::pair<std::string, Easing>> easings;
    for (int i = 0; i <= static_cast<int>(Easing::InOutBack); ++i) {
        auto e = static_cast<Easing>(i);
        easings.emplace_back(std::string(EasingName(e)), e);
    }
    registry.Enum<Easing>("Easing", std::move(easings));
    registry.Enum<TweenLoop>("TweenLoop", {{"none", TweenLoop::None}, {"pingPong", TweenLoop::PingPong}});
}

} // namespace engine
