// The list of declared resource paths; duplicates are harmless.
#include "engine/content/RequiredResources.h"

namespace engine {
namespace {
std::vector<RequiredResource>& List() {
    static std::vector<RequiredResource> list;
    return list;
}
} // namespace

void RequiredResources::Add(const std::string& path, const std::type_info& type,
                            const std::string& declaredBy) {
    List().push_back({path, &type, declaredBy});
}

const std::vector<RequiredResource>& RequiredResources::All() {
    return List();
}

} // namespace engine
