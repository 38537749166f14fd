// The batch's entries: a flat list searched by key.
#include "game/stats/StatBatch.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

namespace game {

const StatBatch::Entry* StatBatch::Find(std::string_view key) const {
    for (auto& e : entries_)
        if (e.first == key) return &e;
    return nullptr;
}

StatBatch::Entry* StatBatch::Find(std::string_view key) {
    return const_cast<Entry*>(static_cast<const StatBatch*>(this)->Find(key));
}

float StatBatch::Get(std::string_view key) const {
    const Entry* e = Find(key);
    return e ? e->second : 0.0f;
}

void StatBatch::Add(std::string_view key, float amount) {
    if (Entry* e = Find(key))
        e->second += amount;
    else
        entries_.emplace_back(std::string(key), amount);
}

void StatBatch::Set(std::string_view key, float value) {
    if (Entry* e = Find(key))
        e->second = value;
    else
        entries_.emplace_back(std::string(key), value);
}

nlohmann::ordered_json StatBatch::ToJson() const {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, value] : entries_)
        // Through the float's shortest spelling, so 0.1f is written 0.1 and not 0.10000000149011612.
        out[key] = std::isfinite(value) ? nlohmann::ordered_json(std::stod(fmt::format("{}", value)))
                                        : nlohmann::ordered_json(nullptr);
    return out;
}

} // namespace game
