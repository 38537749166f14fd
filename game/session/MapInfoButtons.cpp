// The map screen's info and help buttons.
#include "game/session/MapInfoButtons.h"

#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "game/session/ChallengeRecords.h"
#include "game/session/SessionFormat.h"
#include "game/state/TheManager.h"

namespace game {

using namespace engine;

namespace {

// Shown with its first child popping in from a tenth of its size.
void PopIn(GameObject* panel) {
    // The panel is activated before its child's tweens are started, and a panel without children
    // is simply shown.
    if (!panel) return;
    panel->SetActive(true);
    if (panel->transform()->childCount() == 0) return;
    GameObject* first = panel->transform()->GetChild(0)->gameObject();
    first->transform()->localScale = vec3(0.1f);
    if (first->GetComponent<TweenAlpha>()) TheManager::AlphaTweener(first);
    if (first->GetComponent<TweenScale>())
        TheManager::ScaleTweener(first);
    else
        first->transform()->localScale = vec3(1); // without a pop it shows at its size
}

} // namespace

void MapChallengeInfoPanel::Awake() {
    // The first panel to wake stays the shared one; a later one does not replace it.
    if (!Instance) Instance = this;
}
void MapChallengeInfoPanel::OnDestroy() {
    // Only the panel that holds the slot clears it, so destroying another one leaves the shared
    // panel reachable.
    if (Instance.get() == this) Instance = nullptr;
}

void ChallengeMapInfoButton::OnClick() {
    Transform* parent = transform()->parent();
    CursorProperties* cursor = cp.get();
    // A cursor set in cp wins; otherwise the button looks for one on its direct parent.
    if (!cursor && parent) cursor = parent->gameObject()->GetComponent<CursorProperties>();
    MapChallengeInfoPanel* panel = MapChallengeInfoPanel::Instance.get();
    if (!cursor || !panel) return; // no shared info panel: the button shows nothing
    // This copies a local position, so the panel lands on the cursor only if both have parents
    // with the same placement.
    if (parent) panel->transform()->localPosition = parent->localPosition;
    PopIn(panel->gameObject());
    // The reward comes from the challenge's own record, while the name below comes from the
    // cursor.
    if (panel->betLabel && cursor->eventProperties)
        panel->betLabel->text = WholeWithSeparators(cursor->eventProperties->cashReward);
    if (panel->nameLabel) panel->nameLabel->text = cursor->cursorEventName;
}

void ShopMapInfoButton::OnClick() {
    PopIn(infoParent.get());
}

void QuestionMarkButton::OnClick() {
    if (GameObject* q = questionParent.get()) {
        q->SetActive(true);
        if (q->GetComponent<TweenAlpha>()) TheManager::AlphaTweener(q);
    }
    // The text is set even when there is no questionParent to show, since the two references are
    // independent.
    if (questionLabel) questionLabel->text = explanation;
}

void DisableObjectButton::OnClick() {
    if (objectToDisable) objectToDisable->SetActive(false);
}

} // namespace game
