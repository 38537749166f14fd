// Where a value being read comes from (file, JSON pointer, the object relative paths start at),
// and the object references waiting for the whole tree to exist.
#pragma once

#include "engine/content/ContentError.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class ReadContext {
public:
    ReadContext();

    std::string file;
    std::string pointer;
    GameObject* root = nullptr;                           // relative object paths start here
    std::shared_ptr<std::vector<GameObject*>> sceneRoots; // a scene being built: absolute paths look here too
    bool immediate = true; // resolve references now (console) or after the build

    [[noreturn]] void Fail(const std::string& message) const { throw ContentError(file, pointer, message); }

    // Runs `resolve` once every object of the build exists (at once when immediate).
    void Defer(std::function<void(const ReadContext&)> resolve) const;
    // Runs the deferred resolutions in the order they were made; the first failure throws.
    void ResolveDeferred() const;
    // Starts a build: references wait until ResolveDeferred.
    void BeginBuild();

    // The object at a path: relative to `root`, or scene-absolute when it starts with "/".
    GameObject* FindObject(const std::string& path) const;

    // A context for a nested value ("/components/1" + "/frontSteerParent").
    ReadContext At(const std::string& key) const;
    ReadContext At(size_t index) const { return At(std::to_string(index)); }

private:
    struct Pending {
        std::function<void(const ReadContext&)> resolve;
        std::string file, pointer;
        GameObject* root;
    };
    std::shared_ptr<std::vector<Pending>> pending_;
};

} // namespace engine
