// Map records: the unlock rule and the reading of the map templates' records.
#include "game/garage/MapKeeper.h"

#include "engine/content/ContentError.h"
#include "engine/content/Prefab.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateExpander.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/state/SavedKeys.h"

#include <memory>

namespace game {

// The starting map is accepted before the save is looked at, so it needs no saved key. Other maps
// count as unlocked only when their key holds exactly 1.
bool MapKeeper::IsUnlocked(const std::string& mapID) {
    return mapID == kStartingMap || keys::MapUnlocked(mapID).Get() == 1;
}

namespace {

// The map's record from its template's root, or nothing when the root carries no MapKeeper.
bool ReadRecord(const engine::Prefab& prefab, MapRecord& out) {
    const auto* type = engine::TypeInfo<MapKeeper>::Instance();
    if (!type || !prefab.root) return false;
    for (const engine::ComponentSpec& component : prefab.root->components) {
        if (component.type != type->name) continue;
        // A scratch object that is never attached to anything. Fields the template does not
        // mention keep their defaults, such as a price of 0.
        MapKeeper keeper;
        for (const auto& [key, value] : component.fields) {
            // Widget references and other fields are passed over. These three names must stay
            // registered in MapKeeper::Describe, because the looked-up field is used directly
            // below.
            if (key != "mapTitle" && key != "mapPrice" && key != "mapSceneName") continue;
            const engine::FieldInfo* field = type->FindField(key);
            engine::ReadContext ctx;
            ctx.file = value.file;
            ctx.pointer = value.pointer;
            field->set(&keeper, value.value, ctx);
        }
        out.mapTitle = keeper.mapTitle;
        out.mapPrice = keeper.mapPrice;
        out.mapSceneName = keeper.mapSceneName;
        // The first MapKeeper on the root decides; later ones are not read.
        return true;
    }
    return false;
}

} // namespace

std::vector<MapRecord> LoadMapRecords() {
    std::vector<MapRecord> records;
    // Records gathered before a ContentError are still returned.
    try {
        for (const auto& prefab : engine::Resources::LoadAll<engine::Prefab>("MapObjects")) {
            MapRecord r;
            const std::string& path = prefab->resourcePath;
            // The id is the last part of the path, so "MapObjects/010" gives "010". ReadRecord
            // does not fill it in.
            r.mapID = path.substr(path.find_last_of('/') + 1);
            if (ReadRecord(*prefab, r))
                records.push_back(std::move(r));
            else
                engine::Log::Error("map template \"{}\" has no MapKeeper on its root; it is left out", path);
        }
    } catch (const engine::ContentError& e) {
        engine::Log::Error("{}", e.what());
    }
    return records;
}

} // namespace game
