// Deferred reference resolution and object paths for content reads.
#include "engine/content/ReadContext.h"

#include "engine/core/Scene.h"

namespace engine {

// Carries the location of a value being read and decides when its object references are looked up.
// A new context resolves at once; after BeginBuild, references queue up until ResolveDeferred runs
// them. Contexts made by At are copies that share the same queue, so a reference deferred deep
// inside a value is still found by the context that began the build.
ReadContext::ReadContext() = default;

void ReadContext::BeginBuild() {
    immediate = false;
    pending_ = std::make_shared<std::vector<Pending>>();
}

void ReadContext::Defer(std::function<void(const ReadContext&)> resolve) const {
    if (immediate || !pending_) {
        resolve(*this);
        return;
    }
    // The location is saved with the callback, so a failure found later still names the value that
    // caused it.
    pending_->push_back({std::move(resolve), file, pointer, root});
}

void ReadContext::ResolveDeferred() const {
    if (!pending_) return;
    // The list is taken out before any callback runs, so the shared queue is already empty if one
    // throws, and the rest are dropped.
    auto list = std::move(*pending_);
    pending_->clear();
    for (auto& p : list) {
        ReadContext ctx;
        ctx.file = p.file;
        ctx.pointer = p.pointer;
        ctx.root = p.root;
        ctx.sceneRoots = sceneRoots;
        // Each callback gets an immediate context, so a Defer made inside it runs at once and is
        // not left in the queue.
        ctx.immediate = true;
        p.resolve(ctx);
    }
}

namespace {
// JSON pointers use "/" as separator and "~" as escape, so the key "a/b~c" becomes "a~1b~0c".
std::string EscapePointerToken(const std::string& key) {
    std::string out;
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}
} // namespace

ReadContext ReadContext::At(const std::string& key) const {
    ReadContext c = *this;
    // Two appends rather than "/" + token: GCC 12 at -O3 warns (-Wrestrict) about the temporary.
    c.pointer += '/';
    c.pointer += EscapePointerToken(key);
    return c;
}

GameObject* ReadContext::FindObject(const std::string& path) const {
    if (path.empty()) return nullptr;
    if (path.front() == '/') {
        std::string_view rest(path);
        rest.remove_prefix(1);
        size_t slash = rest.find('/');
        std::string_view first = rest.substr(0, slash);
        // "/Car/Body/Seat" splits into the root name "Car" and the tail "Body/Seat"; "/Car" has an
        // empty tail and means the root itself.
        std::string_view tail = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        auto search = [&](const std::vector<GameObject*>& roots) -> GameObject* {
            for (GameObject* r : roots) {
                if (!r->IsAlive() || r->name != first) continue;
                if (tail.empty()) return r;
                // When the tail is not found, the search goes on, since another root may have the
                // same name.
                if (Transform* t = r->transform()->Find(tail)) return t->gameObject();
            }
            return nullptr;
        };
        // Roots under construction win over objects of the same name in the current scene.
        if (sceneRoots)
            if (GameObject* g = search(*sceneRoots)) return g;
        return search(Scene::Current().roots());
    }
    if (!root) return nullptr;
    // "." is the root itself; otherwise a path of names below it.
    if (path == ".") return root;
    Transform* t = root->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

} // namespace engine
