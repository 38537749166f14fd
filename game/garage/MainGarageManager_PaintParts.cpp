// A confirmed customisation of a wheel, stance or vinyl kind is saved by the parts editors' code.
#include "game/garage/MainGarageManager.h"

namespace game {

bool MainGarageManager::SavePartsChange(CustomizeType kind) {
    currentCustomizationName = kind; // the kind the confirmation showed
    return SavePartsChange();
}

} // namespace game
