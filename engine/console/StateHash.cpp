// FNV-1a over the exact bits of the state: the same script with the same seed gives the same hash,
// and any change of a name, flag, transform, body or saved value changes it.
#include "engine/console/StateHash.h"

#include "engine/core/Scene.h"
#include "engine/prefs/Prefs.h"

#include <cstring>
#include <string_view>

namespace engine {
namespace {

class Fnv {
public:
    void Bytes(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            h_ ^= p[i];
            h_ *= 0x100000001b3ull;
        }
    }
    // Length first, so "ab"+"c" and "a"+"bc" differ.
    void Text(std::string_view s) {
        Int(static_cast<int64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    void Float(float f) {
        if (f == 0) f = 0; // -0 and 0 are the same position
        uint32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void Vec(const float* v, int n) {
        for (int i = 0; i < n; ++i)
            Float(v[i]);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 0xcbf29ce484222325ull;
};

} // namespace

uint64_t StateHash::Compute(const nlohmann::json& bodies) {
    Fnv h;
    Scene::Current().ForEachObject([&](GameObject& g) {
        const Transform* t = g.transform();
        h.Text(g.name);
        h.Int(g.activeSelf() ? 1 : 0);
        h.Int(t->childCount()); // the shape of the tree, not only its order
        h.Vec(&t->localPosition.x, 3);
        const quat& q = t->localRotation;
        const float r[4] = {q.x, q.y, q.z, q.w};
        h.Vec(r, 4);
        h.Vec(&t->localScale.x, 3);
    });
    h.Text(bodies.is_null() ? std::string() : bodies.dump());
    for (const auto& [key, value] : Prefs::All()) {
        h.Text(key);
        h.Int(static_cast<int64_t>(value.index()));
        if (auto* i = std::get_if<int32_t>(&value))
            h.Int(*i);
        else if (auto* f = std::get_if<float>(&value))
            h.Float(*f);
        else
            h.Text(std::get<std::string>(value));
    }
    return h.value();
}

std::string StateHash::Hex(uint64_t hash) {
    static const char digits[] = "0123456789abcdef";
    std::string out(16, '0');
    for (int i = 15; i >= 0; --i, hash >>= 4)
        out[i] = digits[hash & 15];
    return out;
}

} // namespace engine
