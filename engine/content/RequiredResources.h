// Resource paths the code names as constants, declared by each module so a content test can check
// that every one of them exists.
#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

struct RequiredResource {
    std::string path;
    const std::type_info* type;
    std::string declaredBy;
};

class RequiredResources {
public:
    static void Add(const std::string& path, const std::type_info& type, const std::string& declaredBy);
    template <class T> static void Add(const std::string& path, const std::string& declaredBy) {
        Add(path, typeid(T), declaredBy);
    }
    static const std::vector<RequiredResource>& All();
};

} // namespace engine
