// The batch's entries: a flat list searched by key.
#include "game/stats/StatBatch.h"

#include "engine/content/FieldJson.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <string>

namespace game {

// Holds named floats in a vector and looks them up by linear scan. Get, Add and Set all start from
// Find, and the two writers append only when it returns null, so a key appears once and keeps its
// first position. ToJson writes the entries in that order for the statistics file, while the codec
// at the end shows the same entries to the engine as read-only JSON.
const StatBatch::Entry* StatBatch::Find(std::string_view key) const {
    for (auto& e : entries_)
        if (e.first == key) return &e;
    return nullptr;
}

StatBatch::Entry* StatBatch::Find(std::string_view key) {
    // The const overload does the search; the cast only restores the access this non-const batch
    // already has. An insertion may move the vector's storage, so do not keep the pointer past
    // one.
    return const_cast<Entry*>(static_cast<const StatBatch*>(this)->Find(key));
}

float StatBatch::Get(std::string_view key) const {
    const Entry* e = Find(key);
    return e ? e->second : 0.0f;
}

// On an empty batch, adding 2 and then 3 under one key inserts 2, then finds that entry and leaves
// 5.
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
    // Starting from an object makes an empty batch come out as {} and not null.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (auto& [key, value] : entries_)
        // Through the float's shortest spelling, so 0.1f is written 0.1 and not 0.10000000149011612.
        out[key] = std::isfinite(value) ? nlohmann::ordered_json(std::stod(fmt::format("{}", value)))
                                        : nlohmann::ordered_json(nullptr);
    return out;
}

} // namespace game

namespace {

class StatBatchCodec final : public engine::ValueCodec {
public:
    StatBatchCodec() : ValueCodec(engine::FieldKind::Struct) {}
    engine::json Write(const void* value) const override {
        engine::json out = engine::json::object();
        for (auto& [key, v] : static_cast<const game::StatBatch*>(value)->entries())
            out[key] = engine::FieldCodec<float>::Write(v);
        return out;
    }
    void Read(void*, const engine::json&, const engine::ReadContext& ctx) const override {
        // The target parameter is unnamed and never touched, whatever the JSON holds.
        ctx.Fail("a statistics batch is read-only");
    }
};

} // namespace

const engine::ValueCodec& engine::CodecFor<game::StatBatch>::Get() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const StatBatchCodec codec;
    return codec;
}
