// The storage-permission flow of the garage. A phone asks the player for leave to read the game's
// data; the desktop grants every program that leave, so there the permission always holds, a request
// answers granted at once and the flow's panels never show. The service is a hook so that the flow
// can still be walked (tests set it).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <functional>
#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class MainGarageManager;

struct StoragePermission {
    static constexpr const char* kName = "android.permission.READ_EXTERNAL_STORAGE";
    // Empty: the desktop's answers (granted).
    static inline std::function<bool()> isGranted;
    static inline std::function<void(std::function<void()> granted, std::function<void()> denied)> request;

    static bool Granted() { return !isGranted || isGranted(); }
    static void Request(std::function<void()> granted, std::function<void()> denied) {
        if (request)
            request(std::move(granted), std::move(denied));
        else
            granted();
    }
    static void Reset() {
        isGranted = nullptr;
        request = nullptr;
    }
};

// The button of the permission window: asks, and hands the answer to the garage.
class AskPermissionButton : public engine::Behaviour {
public:
    engine::Ref<MainGarageManager> mgm;

    static bool CheckPermissions() { return StoragePermission::Granted(); }
    void OnClick();
    void AskPermission(int askTime);
    void PermissionDenied(int askTime);

    static void Describe(engine::TypeInfo<AskPermissionButton>& t);
};

// On the garage's first frame: can the game's data be read? If not, the permission window takes the
// screen from the main buttons and the top bar.
class CheckPermission : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> PermissionRequiredParent, mainButtons, upBarParent;
    std::string probeResource = "Misc/TestObject";

    void Start() override;

    static void Describe(engine::TypeInfo<CheckPermission>& t);
};

// A button that quits the game when it is clicked.
class QuitGameButton : public engine::Behaviour {
public:
    void OnClick();
    static void Describe(engine::TypeInfo<QuitGameButton>& t);
};

} // namespace game
