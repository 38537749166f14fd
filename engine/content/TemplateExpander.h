// Expands a template's JSON into a tree of object specs: nested templates copied in, overrides merged,
// and every value remembering the file and JSON pointer it came from, for error messages.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct ValueSpec {
    nlohmann::json value;
    std::string file, pointer;
    int up = 0; // relative object paths start this many levels above the owning object
};

struct ComponentSpec {
    std::string type;
    std::string file, pointer;
    std::vector<std::pair<std::string, ValueSpec>> fields; // in the order first written
};

struct NodeSpec {
    std::string file, pointer;
    std::string name = "GameObject";
    std::unique_ptr<ValueSpec> tag, layer, active, position, rotation, scale;
    std::vector<ComponentSpec> components;
    std::vector<std::shared_ptr<NodeSpec>> children;

    std::shared_ptr<NodeSpec> Clone() const;
};

class TemplateExpander {
public:
    // Expands one object entry of `file` found at `pointer`; `depth` is its depth below the file root.
    static std::shared_ptr<NodeSpec> Expand(const nlohmann::json& entry, const std::string& file,
                                            const std::string& pointer, int depth);
    // Parses a content file (comments allowed); throws ContentError naming the file on bad JSON.
    static nlohmann::json ReadJsonFile(const std::string& file);
};

} // namespace engine
