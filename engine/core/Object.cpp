// Instance ids count up from 1 for the whole run, so ids are stable for a seeded script.
#include "engine/core/Object.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {
uint64_t g_nextId = 1;

std::unordered_map<std::type_index, const char*>& Names() {
    static std::unordered_map<std::type_index, const char*> names;
    return names;
}
} // namespace

void SetTypeName(const std::type_info& type, const char* name) {
    Names()[std::type_index(type)] = name;
}

const char* RegisteredTypeName(const std::type_info& type) {
    auto it = Names().find(std::type_index(type));
    return it == Names().end() ? nullptr : it->second;
}

const char* Object::TypeName() const {
    const char* n = RegisteredTypeName(typeid(*this));
    return n ? n : typeid(*this).name();
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<ObjectLife>()) {
    life_->object = this;
}

Object::~Object() {
    life_->object = nullptr;
}

} // namespace engine
