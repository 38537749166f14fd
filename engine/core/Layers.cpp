// The engine names layers 0 (Default), 1 (TransparentFX), 2 (Ignore Raycast), 4 (Water) and 5 (UI).
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {
// Keeps one table of 32 names, built on first use, and translates between names, indices and bit
// masks. Lookups scan from layer 0, so when two layers share a name the lower one answers.
std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}
const std::string kEmpty;
} // namespace

void Layers::SetName(int layer, std::string_view name) {
    if (layer >= 0 && layer < kCount) Names()[layer] = std::string(name);
}

const std::string& Layers::Name(int layer) {
    return layer >= 0 && layer < kCount ? Names()[layer] : kEmpty;
}

int Layers::NameToLayer(std::string_view name) {
    // An empty name is refused, as it would otherwise match the first unnamed layer.
    for (int i = 0; i < kCount; ++i)
        if (!name.empty() && Names()[i] == name) return i;
    return -1;
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // Unknown names add no bit; "Default" and "UI" give 1 | 32 = 33 with the engine's names.
    for (auto n : names)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

} // namespace engine
