// The record on each wheel template ("Wheels/Rims/", "Wheels/Tires/<type>/"): its part number (also the
// template's file name), its price in cash and its shown name. The garage's wheel editor and the
// vehicle's wheel fitting both read it.
#pragma once

#include "engine/core/Component.h"

#include <cstdint>
#include <string>

namespace engine {
template <class T> class TypeInfo;
}

namespace game {

class PartProperties : public engine::Component {
public:
    std::string partNo;
    int32_t price = 0;
    std::string name;

    static void Describe(engine::TypeInfo<PartProperties>& t);
};

} // namespace game
