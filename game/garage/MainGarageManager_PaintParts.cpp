// The wheel, stance and vinyl kinds of a confirmed customisation, saved by their editors' code.
#include "game/garage/MainGarageManager.h"

namespace game {

// filled by the parts work: until then such a change is neither saved nor charged.
bool MainGarageManager::SavePartsChange(CustomizeType kind) {
    (void)kind;
    return false;
}

} // namespace game
