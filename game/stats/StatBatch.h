// One batch of named measures, kept in the order the entries were first added, so a closed batch reads
// (and is written to the statistics file) in the order it was assembled.
#pragma once

#include "engine/content/FieldCodec.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class StatBatch {
public:
    using Entry = std::pair<std::string, float>;

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // 0 when the batch does not hold the key.
    float Get(std::string_view key) const;
    // Adds to the entry, or inserts the amount when the batch does not hold it yet.
    void Add(std::string_view key, float amount);
    void Set(std::string_view key, float value);
    void Clear() { entries_.clear(); }
    bool empty() const { return entries_.empty(); }
    size_t size() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }

    // As a JSON object in batch order; a value that is not finite is written as null.
    nlohmann::ordered_json ToJson() const;

private:
    const Entry* Find(std::string_view key) const;
    Entry* Find(std::string_view key);
    std::vector<Entry> entries_; // a batch holds a few dozen entries: a scan beats a hash here
};

} // namespace game

// The console reads a batch as a JSON object (get GeneralStatsHolder lastBatch); it is never written.
template <> struct engine::CodecFor<game::StatBatch> { static const ValueCodec& Get(); };
