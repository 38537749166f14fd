// The carousel's sizing and its centred card.
#include "game/garage/MapParentSizeSetter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "game/garage/MainGarageManager.h"
#include "game/garage/MapKeeper.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace engine;

// At x = 0 the quotient is 0.8 and is clamped to 1, giving full size. At x = 0.8 it is 1.44,
// giving a scale of about 0.69. The sign of x does not matter.
float MapParentSizeSetter::CardScale(float x) {
    const float b = std::clamp((std::abs(x) + 1) / 1.25f, 1.0f, 1.8f);
    return 1 / b;
}

void MapParentSizeSetter::Update() {
    MainGarageManager* m = mg ? mg.get() : MainGarageManager::Instance.get();
    if (!m || m->mapParents.empty()) return;
    // Distances are measured from the middle of the carousel's window (the screen's middle).
    float centre = 0;
    if (m->mapScroll)
        if (Panel* p = m->mapScroll->panel()) centre = p->clipCenterWorld().x;
    int32_t best = -1;
    float bestScale = 0;
    for (size_t i = 0; i < m->mapParents.size(); ++i) {
        GameObject* card = m->mapParents[i].get();
        if (!card) continue;
        const float s = CardScale(card->transform()->position().x - centre);
        card->transform()->localScale = {s, s, s};
        // The comparison is strict, so of two cards at full size the one with the lower index is
        // taken.
        if (s > bestScale) {
            bestScale = s;
            best = static_cast<int32_t>(i);
        }
    }
    // Reached when every entry is null; the previous centred map is then kept.
    if (best < 0) return;
    m->currentMapArrayNo = best;
    MapKeeper* k = m->CentredMap();
    // Goes by the flag on the card, not by a fresh look at the save.
    if (m->nextMapButton) m->nextMapButton->isEnabled = k && k->unlocked;
    m->SetActiveMapArrows();
}

} // namespace game
