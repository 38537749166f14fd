// A map: the record on each template of "MapObjects/" (title, price and the riding scene it opens) and
// on each card of the garage's map carousel, which also holds the card's widgets.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
template <class T> class TypeInfo;
class Label;
class UITexture;
} // namespace engine

namespace game {

class MapKeeper : public engine::Component {
public:
    std::string mapID; // the template's name; "010" is the starting map and always free
    std::string mapTitle;
    int32_t mapPrice = 0;
    std::string mapSceneName;

    // The card's parts (empty on a map template).
    engine::Ref<engine::UITexture> mapTexture;
    engine::Ref<engine::GameObject> lockedParent, unlockedParent;
    engine::Ref<engine::Label> titleLabel, bestScoreLabel, totalDriftLabel, totalDriftKMLabel, costLabel;
    bool unlocked = false;

    static constexpr const char* kStartingMap = "010";
    // Unlocked in the save, or the starting map, which every player has.
    static bool IsUnlocked(const std::string& mapID);

    static void Describe(engine::TypeInfo<MapKeeper>& t);
};

// What a map template says, read without building it.
struct MapRecord {
    std::string mapID, mapTitle, mapSceneName;
    int32_t mapPrice = 0;
};

// Every template of "MapObjects/" in the folder's order; one that cannot be read is logged and left out.
std::vector<MapRecord> LoadMapRecords();

} // namespace game
