// The permission flow's answers: granted reloads the garage through the controller, a refusal is
// counted and keeps the window open with the panel that fits the ask.
#include "game/garage/AskPermissionButton.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/os/Application.h"
#include "game/garage/MainGarageManager.h"
#include "game/state/SavedKeys.h"
#include "game/state/ShowObject.h"

namespace game {

using namespace engine;

// Asks for the storage permission and routes the answer to the garage's panels. OnClick leads
// through AskPermission to StoragePermission::Request, whose two callbacks end in the controller's
// PermissionGranted or in PermissionDenied here. CheckPermission separately decides, when the
// garage starts, whether the permission window is needed.
void AskPermissionButton::OnClick() {
    AskPermission(1);
}

void AskPermissionButton::AskPermission(int askTime) {
    // The callbacks hold a Ref and test it, because a request hook may answer later, when this
    // button could be gone.
    Ref<AskPermissionButton> self(this);
    StoragePermission::Request(
        [self] {
            if (!self) return;
            // A granted answer is checked against the permission itself; if it does not hold, the
            // answer counts as a refusal with askTime 1.
            if (CheckPermissions()) {
                if (self->mgm) self->mgm->PermissionGranted();
            } else {
                self->PermissionDenied(1);
            }
        },
        [self, askTime] {
            if (self) self->PermissionDenied(askTime);
        });
}

void AskPermissionButton::PermissionDenied(int askTime) {
    // Counted before the checks below, so a refusal is recorded even without a controller or with
    // another askTime.
    keys::DeniedPermission.Set(keys::DeniedPermission.Get() + 1);
    MainGarageManager* m = mgm.get();
    if (!m || (askTime != 0 && askTime != 1)) return;
    // askTime picks exactly one of the two panels: 0 shows the ask panel and hides the denied one,
    // 1 does the reverse. OnClick passes 1.
    Show(m->permissionAskParent, askTime == 0);
    Show(m->permissionDeniedParent, askTime == 1);
    Show(m->permissionRequiredWindowParent, true);
}

void CheckPermission::Start() {
    // The desktop's data is the game's own folder: readable whenever the permission holds.
    const bool readable = StoragePermission::Granted() || Resources::Exists(probeResource, typeid(Prefab));
    Show(PermissionRequiredParent, !readable);
    // The menus are only ever hidden here; when the data is readable they keep the state the scene
    // gave them.
    if (!readable) {
        Show(mainButtons, false);
        Show(upBarParent, false);
    }
}

void QuitGameButton::OnClick() {
    Application::Quit();
}

void AskPermissionButton::Describe(TypeInfo<AskPermissionButton>& t) {
    t.Field("mgm", &AskPermissionButton::mgm)
        .Method("OnClick", &AskPermissionButton::OnClick)
        .Method("AskPermission", &AskPermissionButton::AskPermission)
        .Method("PermissionDenied", &AskPermissionButton::PermissionDenied)
        .Method("CheckPermissions", &AskPermissionButton::CheckPermissions);
}

void CheckPermission::Describe(TypeInfo<CheckPermission>& t) {
    t.Field("PermissionRequiredParent", &CheckPermission::PermissionRequiredParent)
        .Field("mainButtons", &CheckPermission::mainButtons)
        .Field("upBarParent", &CheckPermission::upBarParent)
        .Field("probeResource", &CheckPermission::probeResource);
}

void QuitGameButton::Describe(TypeInfo<QuitGameButton>& t) {
    t.Method("OnClick", &QuitGameButton::OnClick);
}

} // namespace game
