// The resource cache. Paths are relative to the content folder and may not leave it.
#include "engine/content/Resources.h"

#include "engine/content/ContentError.h"
#include "engine/content/Prefab.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <unordered_map>

namespace engine {

// Finds, loads and caches assets by type and path. Loaders, cache and hooks live in one shared
// state that registers the built-in loaders on first use. LoadAsset answers from the cache when it
// can; otherwise it asks FileFor for a file, runs the type's loader, stores the result and calls
// the load hook. Folder loads go through LoadAsset as well, so they share the same instances. The
// cache holds owning pointers, so an asset stays loaded until UnloadUnusedAssets or Clear lets it
// go.
void RegisterBuiltinLoaders(); // AssetLoaders.cpp

namespace {

namespace fs = std::filesystem;

struct LoaderEntry {
    std::vector<std::string> extensions;
    Resources::Loader load;
};

struct ResourceState {
    std::string root = "content";
    std::unordered_map<std::type_index, LoaderEntry> loaders;
    std::map<std::string, std::shared_ptr<Asset>> cache; // "type|path"
    std::unordered_map<std::type_index, Resources::LoadHook> loadHooks;
    bool builtinsRegistered = false;
};

ResourceState& S() {
    static ResourceState s;
    if (!s.builtinsRegistered) {
        // The flag is set before the call because a RegisterLoader made in there comes back
        // through S(); set afterwards, it would recurse without end.
        s.builtinsRegistered = true;
        RegisterBuiltinLoaders();
    }
    return s;
}

// Content chooses resource paths; refuse any that would reach outside the content folder.
bool SafeResourcePath(const std::string& path) {
    // Resource paths use forward slashes on every platform, so a backslash is refused outright.
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    fs::path p(path);
    // Whole parts are compared: "a/../b" is refused, while "a..b" is an ordinary name.
    for (auto& part : p)
        if (part == ".." || part == ".") return false;
    return true;
}

// The type comes first, so one path can be cached under two types and all keys of a type lie next
// to each other in the ordered map. LoadedAssets depends on this.
std::string CacheKey(const std::type_info& type, const std::string& path) {
    return std::string(type.name()) + "|" + path;
}

} // namespace

void Resources::SetRoot(const std::string& folder) {
    // Only later file lookups use the new folder; assets already cached are still returned for
    // their paths.
    S().root = folder;
}
const std::string& Resources::root() {
    return S().root;
}

void Resources::RegisterLoader(const std::type_info& type, std::vector<std::string> extensions,
                               Loader loader) {
    // Registering a type again replaces its earlier loader and extensions.
    S().loaders[std::type_index(type)] = {std::move(extensions), std::move(loader)};
}

std::string Resources::FileFor(const std::string& path, const std::type_info& type) {
    ResourceState& s = S();
    if (!SafeResourcePath(path)) return {};
    auto it = s.loaders.find(std::type_index(type));
    if (it == s.loaders.end()) return {};
    // Extensions are tried in registration order, so the first one with a file wins when several
    // exist for the same path.
    for (const std::string& ext : it->second.extensions) {
        std::string file = s.root + "/" + path + ext;
        std::error_code ec;
        if (fs::is_regular_file(file, ec)) return file;
    }
    return {};
}

std::shared_ptr<Asset> Resources::LoadAsset(const std::string& path, const std::type_info& type) {
    ResourceState& s = S();
    std::string key = CacheKey(type, path);
    // The key holds the requested type, so a hit was made by that type's loader.
    if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
    auto loader = s.loaders.find(std::type_index(type));
    if (loader == s.loaders.end()) return nullptr;
    std::string file = FileFor(path, type);
    std::shared_ptr<Asset> asset;
    if (file.empty()) {
        // Some loaders make assets with no file (built-in meshes such as "box").
        asset = loader->second.load(path, {});
    } else {
        asset = loader->second.load(path, file);
    }
    // A null result is not cached, so the next request runs the loader again. An exception from
    // the loader likewise leaves no entry.
    if (!asset) return nullptr;
    asset->resourcePath = path;
    asset->filePath = file;
    // A name set by the loader is kept; otherwise "CarMaterials/Body" is named "Body".
    if (asset->name.empty()) asset->name = fs::path(path).filename().string();
    s.cache[key] = asset;
    // The hook runs after the asset is cached and has its paths, and not on later cache hits.
    if (auto hook = s.loadHooks.find(std::type_index(type)); hook != s.loadHooks.end()) hook->second(asset);
    return asset;
}

void Resources::SetLoadHook(const std::type_info& type, LoadHook hook) {
    if (hook)
        S().loadHooks[std::type_index(type)] = std::move(hook);
    else
        S().loadHooks.erase(std::type_index(type));
}

std::vector<std::shared_ptr<Asset>> Resources::LoadedAssets(const std::type_info& type) {
    const std::string prefix = CacheKey(type, "");
    std::vector<std::shared_ptr<Asset>> out;
    const auto& cache = S().cache;
    // The empty path gives the prefix "type|", so the walk starts at the type's first key and ends
    // at the first key of another type.
    for (auto it = cache.lower_bound(prefix); it != cache.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(const std::string& folder,
                                                             const std::type_info& type) {
    ResourceState& s = S();
    std::vector<std::shared_ptr<Asset>> out;
    std::string clean = folder;
    // "Tracks/" becomes "Tracks", and "/" becomes empty, which means the content folder itself.
    while (!clean.empty() && clean.back() == '/')
        clean.pop_back();
    if (!clean.empty() && !SafeResourcePath(clean)) return out;
    auto loader = s.loaders.find(std::type_index(type));
    if (loader == s.loaders.end()) return out;
    std::error_code ec;
    fs::path dir = clean.empty() ? fs::path(s.root) : fs::path(s.root) / clean;
    if (!fs::is_directory(dir, ec)) return out;
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(dir, ec)) {
        if (!entry.is_regular_file()) continue;
        std::string ext = entry.path().extension().string();
        auto& exts = loader->second.extensions;
        if (std::find(exts.begin(), exts.end(), ext) == exts.end()) continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    // "a.png" and "a.jpg" both give the name "a", which must load once. Sorting first makes equal
    // names adjacent, as std::unique needs, and replaces the unspecified directory order.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    for (auto& n : names)
        if (auto a = LoadAsset(clean.empty() ? n : clean + "/" + n, type)) out.push_back(std::move(a));
    return out;
}

int Resources::UnloadUnusedAssets() {
    // An asset only the cache holds is unused. Repeat: dropping a material may free its texture.
    int dropped = 0;
    for (bool again = true; again;) {
        again = false;
        // Within one pass, a texture visited before the material that holds it still has two
        // owners, so only the next pass can drop it. The loop ends after a pass that drops
        // nothing.
        for (auto it = S().cache.begin(); it != S().cache.end();) {
            if (it->second.use_count() == 1) {
                it = S().cache.erase(it);
                ++dropped;
                again = true;
            } else {
                ++it;
            }
        }
    }
    return dropped;
}

size_t Resources::loadedCount() {
    return S().cache.size();
}
void Resources::Clear() {
    // Assets held elsewhere stay alive, but loading their path again creates a second instance.
    S().cache.clear();
}

} // namespace engine
