// Typed reads and writes of field values for code that holds JSON itself (asset loaders, the console,
// hand-written codecs); types that only describe their fields need just TypeRegistry.h.
#pragma once

#include "engine/content/FieldCodec.h"

#include <nlohmann/json.hpp>

namespace engine {

template <class T> struct FieldCodec {
    static json Write(const T& v) { return CodecFor<T>::Get().Write(&v); }
    static void Read(T& out, const json& v, const ReadContext& ctx) { CodecFor<T>::Get().Read(&out, v, ctx); }
};

} // namespace engine
