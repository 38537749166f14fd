// Fetches the remote configuration document once when its scene starts and, whenever the fetch ends
// (answered, failed or unreadable), switches on the object that carries the ad controller. One value
// of the document shows a cross-promotion panel in the garage, once per installation.
#pragma once

#include "game/ads/config/RemoteConfig.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/net/HttpClient.h"

#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class JsonController : public engine::Behaviour {
public:
    static inline engine::Ref<JsonController> Instance;

    std::string jsonURL; // the configured address (AdsSettings) takes its place when set
    engine::Ref<engine::GameObject> advertisementsManager;
    engine::Ref<engine::GameObject> crossPromoPanel;
    int32_t blackFridayGP = 0, crosspromoGP = 0, crosspromoAppstore = 0, adid = 1, adtime = 20;
    bool fetchEnded = false;
    float time24Left = 0; // the Time24 countdown, in seconds

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowCrossPromoOnGarage();
    void HideCrossPromox();
    void OpenCrossPromoLink();

    static void Describe(engine::TypeInfo<JsonController>& t);

private:
    engine::Routine Fetch();
    void Apply(const RemoteConfig& config);
    void EndFetch();
    uint64_t request_ = 0;
    bool answered_ = false;
    engine::HttpResult answer_;
    int lastLoggedSecond_ = -1;
};

} // namespace game
