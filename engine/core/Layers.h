// Layer names and masks: 32 layers, a few named by the engine, the rest by the game.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static void SetName(int layer, std::string_view name);
    static const std::string& Name(int layer);     // empty for an unnamed layer
    static int NameToLayer(std::string_view name); // -1 when no layer has the name
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
};

} // namespace engine
