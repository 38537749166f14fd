// Instance ids count up from 1 for the whole run, so ids are stable for a seeded script.
#include "engine/core/Object.h"

namespace engine {
namespace {
uint64_t g_nextId = 1;
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<ObjectLife>()) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

} // namespace engine
