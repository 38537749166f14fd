// A press on a card that is not in the centre does nothing: the player sees the price of the centred
// one only.
#include "game/garage/MapButton.h"

#include "game/garage/MainGarageManager.h"
#include "game/garage/MapKeeper.h"

namespace game {

void MapButton::OnClick() {
    MainGarageManager* m = mg ? mg.get() : MainGarageManager::Instance.get();
    MapKeeper* k = keeper ? keeper.get() : GetComponentInParent<MapKeeper>();
    if (!m || !k) return;
    MapKeeper* centred = m->CentredMap();
    if (!centred || centred->mapID != k->mapID) return;
    m->currentPrice = k->mapPrice;
    m->UnlockMap();
}

} // namespace game
