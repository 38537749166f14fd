// Template expansion. Overrides: object keys replace, a component entry merges into the first
// component of its type not yet overridden (or is added), a child entry without "template" whose name
// matches a child overrides it, any other child entry is added.
#include "engine/content/TemplateExpander.h"

#include "engine/content/ContentError.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/core/JsonReader.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {

using json = nlohmann::json;

namespace {

// Turns JSON object entries into a tree of specs that no longer refers to templates. Expand starts
// from either an empty node or a copy of the named template's tree, then ApplyKeys lays the
// entry's own keys over it, recursing into children and merging components. Templates are fetched
// through Resources, so each is cached once and copied for every use. Values are stored as raw
// JSON with their file, pointer and depth, to be read later. This set lists the keys an object
// entry may have; another key is an error, so a misspelling does not pass silently.
const std::set<std::string> kNodeKeys = {"name",     "tag",   "layer",      "active",   "position",
                                         "rotation", "scale", "components", "children", "template"};

// Null means the key was never written, and the copy has to keep that distinct from a written
// value.
std::unique_ptr<ValueSpec> CopyValue(const std::unique_ptr<ValueSpec>& v) {
    return v ? std::make_unique<ValueSpec>(*v) : nullptr;
}

void ApplyKeys(NodeSpec& node, const json& entry, const std::string& file, const std::string& pointer,
               int depth);

void MergeComponents(NodeSpec& node, const json& list, const std::string& file, const std::string& pointer,
                     int depth) {
    if (!list.is_array()) throw ContentError(file, pointer, "expected an array of components");
    // Sized to the components present before this list is applied. Entries added below lie beyond
    // its end and are never matched, so two new entries of one type give two components. If the
    // template has one component of a type and the list has two, the first merges and the second
    // is added.
    std::vector<bool> overridden(node.components.size(), false);
    for (size_t i = 0; i < list.size(); ++i) {
        const json& c = list[i];
        std::string at = pointer + "/" + std::to_string(i);
        if (!c.is_object()) throw ContentError(file, at, "expected a component object");
        if (!c.contains("type") || !c["type"].is_string())
            throw ContentError(file, at + "/type", "expected the component's type name");
        std::string type = c["type"].get<std::string>();
        ComponentSpec* target = nullptr;
        for (size_t k = 0; k < node.components.size() && k < overridden.size(); ++k)
            if (!overridden[k] && node.components[k].type == type) {
                overridden[k] = true;
                target = &node.components[k];
                break;
            }
        if (!target) {
            node.components.push_back({type, file, at, {}});
            // The pointer is taken after push_back, which may move the whole vector, and is used
            // only until the next entry.
            target = &node.components.back();
        }
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            // The value records the overriding file and depth, not those of the component it lands
            // in, so errors and relative paths follow the file where it was written.
            ValueSpec v{value, file, at + "/" + key, depth};
            bool replaced = false;
            for (auto& [k, existing] : target->fields)
                if (k == key) {
                    // Replacing in place keeps the field's position, so an override does not
                    // change the order in which fields were first written.
                    existing = v;
                    replaced = true;
                }
            if (!replaced) target->fields.emplace_back(key, std::move(v));
        }
    }
}

void ApplyKeys(NodeSpec& node, const json& entry, const std::string& file, const std::string& pointer,
               int depth) {
    for (auto& [key, value] : entry.items()) {
        std::string at = pointer + "/" + key;
        if (!kNodeKeys.count(key)) throw ContentError(file, at, "unknown key of an object");
        // Expand has already used this key to choose the starting tree.
        if (key == "template") continue;
        if (key == "name") {
            if (!value.is_string()) throw ContentError(file, at, "expected a string");
            node.name = value.get<std::string>();
        } else if (key == "components") {
            MergeComponents(node, value, file, at, depth);
        } else if (key == "children") {
            if (!value.is_array()) throw ContentError(file, at, "expected an array of objects");
            for (size_t i = 0; i < value.size(); ++i) {
                const json& child = value[i];
                std::string cat = at + "/" + std::to_string(i);
                if (!child.is_object()) throw ContentError(file, cat, "expected an object");
                std::shared_ptr<NodeSpec> existing;
                // An entry naming a template is always a new child, even when its name matches an
                // existing one. Among children with equal names, the first is overridden.
                if (!child.contains("template") && child.contains("name") && child["name"].is_string())
                    for (auto& c : node.children)
                        if (c->name == child["name"].get<std::string>()) {
                            existing = c;
                            break;
                        }
                if (existing)
                    ApplyKeys(*existing, child, file, cat, depth + 1);
                else
                    node.children.push_back(TemplateExpander::Expand(child, file, cat, depth + 1));
            }
        } else {
            // The JSON type of these values is not checked here; the stored file and pointer let a
            // later reader report a wrong one.
            auto v = std::make_unique<ValueSpec>(ValueSpec{value, file, at, depth});
            if (key == "tag")
                node.tag = std::move(v);
            else if (key == "layer")
                node.layer = std::move(v);
            else if (key == "active")
                node.active = std::move(v);
            else if (key == "position")
                node.position = std::move(v);
            else if (key == "rotation")
                node.rotation = std::move(v);
            else if (key == "scale")
                node.scale = std::move(v);
        }
    }
}

// Templates being expanded right now, to refuse a template that contains itself.
std::set<std::string>& InProgress() {
    // The nesting runs through Resources::Load, which has no parameter for it, so the set of open
    // paths is shared by all calls.
    static std::set<std::string> s;
    return s;
}

} // namespace

// Copies deeply, children included, because the source tree belongs to a cached prefab and later
// overrides write into the copy. The optional values are unique pointers and need copying one by
// one, so a new member of NodeSpec must be added here too. Each value keeps its depth, so paths
// inside a nested template still start at that template's root.
std::shared_ptr<NodeSpec> NodeSpec::Clone() const {
    auto n = std::make_shared<NodeSpec>();
    n->file = file;
    n->pointer = pointer;
    n->name = name;
    n->tag = CopyValue(tag);
    n->layer = CopyValue(layer);
    n->active = CopyValue(active);
    n->position = CopyValue(position);
    n->rotation = CopyValue(rotation);
    n->scale = CopyValue(scale);
    n->components = components;
    for (auto& c : children)
        n->children.push_back(c->Clone());
    return n;
}

std::shared_ptr<NodeSpec> TemplateExpander::Expand(const json& entry, const std::string& file,
                                                   const std::string& pointer, int depth) {
    if (!entry.is_object()) throw ContentError(file, pointer, "expected an object");
    std::shared_ptr<NodeSpec> node;
    if (entry.contains("template")) {
        const json& t = entry["template"];
        if (!t.is_string()) throw ContentError(file, pointer + "/template", "expected a template path");
        std::string path = t.get<std::string>();
        // If A contains B and B contains A, the second request for A arrives while A is still in
        // the set and is refused here, before the recursion can go on.
        if (InProgress().count(path))
            throw ContentError(file, pointer + "/template", "template \"" + path + "\" contains itself");
        InProgress().insert(path);
        std::shared_ptr<Prefab> prefab;
        try {
            prefab = Resources::Load<Prefab>(path);
        } catch (...) {
            // Without this, one failed load would leave the path in the set, and later uses would
            // be reported as containing themselves.
            InProgress().erase(path);
            throw;
        }
        InProgress().erase(path);
        if (!prefab) throw ContentError(file, pointer + "/template", "no template \"" + path + "\"");
        // The copied nodes keep the template's file and pointer; only values set by this entry
        // point at the outer file.
        node = prefab->root->Clone();
    } else {
        node = std::make_shared<NodeSpec>();
        node->file = file;
        node->pointer = pointer;
    }
    ApplyKeys(*node, entry, file, pointer, depth);
    return node;
}

json TemplateExpander::ReadJsonFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file, "", "cannot open the file");
    std::stringstream ss;
    ss << in.rdbuf();
    json doc;
    std::string error;
    // The error has an empty pointer because it concerns the whole document and not one value.
    if (!JsonReader::Parse(ss.str(), doc, error, /*comments=*/true))
        throw ContentError(file, "", "not valid JSON: " + error);
    return doc;
}

} // namespace engine
