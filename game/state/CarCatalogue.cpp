// Reads a vehicle's catalogue record straight from its template's expanded content, so asking for a
// price or a performance value never builds a motorcycle.
#include "game/state/CarCatalogue.h"

#include "engine/content/ContentError.h"
#include "engine/content/Prefab.h"
#include "engine/content/ReadContext.h"
#include "engine/content/Resources.h"
#include "engine/content/TemplateExpander.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace game {

std::string CarCatalogue::TemplatePath(std::string_view carID) {
    return "CarPrefabs/" + std::string(carID) + "_Car";
}

std::unique_ptr<StockCarProperties> CarCatalogue::Load(std::string_view carID) {
    const std::string path = TemplatePath(carID);
    // The registered type supplies both the name to look for and the setters that fill the record,
    // so nothing can be read without it.
    const auto* type = engine::TypeInfo<StockCarProperties>::Instance();
    if (!type) {
        engine::Log::Error("StockCarProperties is not registered; no vehicle record for \"{}\"", path);
        return nullptr;
    }
    try {
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        if (!prefab || !prefab->root) {
            engine::Log::Error("no vehicle template \"{}\"", path);
            return nullptr;
        }
        // Only the root's own components are searched, and the first match is returned; a record
        // on a child object is not found.
        for (const engine::ComponentSpec& component : prefab->root->components) {
            if (component.type != type->name) continue;
            auto record = std::make_unique<StockCarProperties>();
            for (const auto& [key, value] : component.fields) {
                const engine::FieldInfo* field = type->FindField(key);
                engine::ReadContext ctx;
                // The value's file and pointer go into the context before anything can fail, so an
                // error can point at the place in the content.
                ctx.file = value.file;
                ctx.pointer = value.pointer;
                // Fail must not return here: the lines below dereference the field. One unknown
                // name therefore rejects the whole record.
                if (!field || !field->set) ctx.Fail("unknown field of StockCarProperties");
                // Object references only resolve inside a placed vehicle.
                using K = engine::FieldKind;
                // Arrays are skipped along with references, so they too keep the defaults of a new
                // record.
                if (field->kind == K::ObjectRef || field->kind == K::ComponentRef || field->kind == K::Array)
                    continue;
                field->set(record.get(), value.value, ctx);
            }
            return record;
        }
        engine::Log::Error("vehicle template \"{}\" has no StockCarProperties on its root", path);
    } catch (const engine::ContentError& e) {
        // A content error ends as a null result, and the partly filled record is freed on the way
        // out. Other exceptions pass to the caller.
        engine::Log::Error("{}", e.what());
    }
    return nullptr;
}

} // namespace game
