// The controller of the ads demo scene, standing in for the garage until the garage exists: it opens
// the market panel, asks for videos and interstitials, and takes the outcomes the way the garage will.
#pragma once

#include "game/ads/AdsTypes.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"

namespace engine {
class Label;
}

namespace moto {

class AdsDemoGarage : public engine::Behaviour {
public:
    static inline engine::Ref<AdsDemoGarage> Instance;
    static constexpr int32_t kVideoCash = 1000;

    engine::Ref<engine::Label> statusLabel;
    engine::Ref<engine::Label> walletLabel;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OpenMarket();
    void ShowRewardedVideo();
    void ShowInterstitial();
    void ShowPrivacyOptions();
    void HandleShowResult(game::Result result);
    void HandleShowResultFreeCash(game::Result result);

    static void Describe(engine::TypeInfo<AdsDemoGarage>& t);

private:
    engine::Routine OfferCrossPromo();
};

void RegisterAdsDemoTypes(engine::TypeRegistry& registry);

} // namespace moto
