// Registers the easing and loop names, so content fields (interface tweeners too) can name them.
#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& registry) {
    std::vector<std::pair<std::string, Ease>> eases;
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i) {
        auto e = static_cast<Ease>(i);
        eases.emplace_back(std::string(EaseName(e)), e);
    }
    registry.Enum<Ease>("Ease", std::move(eases));
    registry.Enum<TweenLoop>("TweenLoop", {{"none", TweenLoop::None}, {"pingPong", TweenLoop::PingPong}});
}

} // namespace engine
