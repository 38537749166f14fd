// Resources by path: loaded once, shared, listed by folder in name order, dropped when unused.
#pragma once

#include "engine/content/Asset.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Prefab;

class Resources {
public:
    // The content folder (content/ of the source tree, or --content DIR).
    static void SetRoot(const std::string& folder);
    static const std::string& root();

    // A loader makes an asset of one type from a file; it throws ContentError on bad data.
    using Loader =
        std::function<std::shared_ptr<Asset>(const std::string& resourcePath, const std::string& file)>;
    static void RegisterLoader(const std::type_info& type, std::vector<std::string> extensions,
                               Loader loader);

    // The asset at a resource path ("CarMaterials/Body"), or null when there is none. Errors in an
    // existing file throw ContentError.
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(LoadAsset(path, typeid(T)));
    }
    // Every asset of the type directly in a folder, in name order.
    template <class T> static std::vector<std::shared_ptr<T>> LoadAll(const std::string& folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllAssets(folder, typeid(T)))
            if (auto t = std::dynamic_pointer_cast<T>(a)) out.push_back(std::move(t));
        return out;
    }
    static std::shared_ptr<Asset> LoadAsset(const std::string& path, const std::type_info& type);
    static std::vector<std::shared_ptr<Asset>> LoadAllAssets(const std::string& folder,
                                                             const std::type_info& type);
    // The file a resource path names for a type, or empty when there is none.
    static std::string FileFor(const std::string& path, const std::type_info& type);
    static bool Exists(const std::string& path, const std::type_info& type) {
        return !FileFor(path, type).empty();
    }

    // Runs with each asset of a type right after it loads (the sound backend decodes clips then); one hook
    // a type, an empty function removes it.
    using LoadHook = std::function<void(const std::shared_ptr<Asset>&)>;
    static void SetLoadHook(const std::type_info& type, LoadHook hook);
    // The assets of a type in the cache now, in path order.
    static std::vector<std::shared_ptr<Asset>> LoadedAssets(const std::type_info& type);

    // Drops every cached asset that nothing else holds; returns how many went.
    static int UnloadUnusedAssets();
    static size_t loadedCount();
    static void Clear();
};

} // namespace engine
