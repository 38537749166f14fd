// Font metrics through stb_truetype (its implementation comes compiled in Debian's libstb).
#include "engine/ui/FontMetrics.h"

#include "engine/content/Asset.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <stb_truetype.h>

#include <map>
#include <unordered_map>
#include <vector>

namespace engine {

// Measures glyphs and lines from a font's bytes and decodes the UTF-8 text to be measured. For()
// finds or builds one cached FontMetrics per font, whose constructor fills an Info only if the
// font parses. A null info_ is the switch the measuring methods test: without it they return fixed
// proportions of the size. Values are held in font units and multiplied by scale() on each call,
// so one entry serves every size.
struct FontMetrics::Info {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo font{};
    int ascent = 0, descent = 0, lineGap = 0;
    mutable std::unordered_map<uint32_t, int> advances; // font units
};

namespace {
// Without a font file: a fixed-pitch guess, enough for layout to behave.
constexpr float kFallbackAdvance = 0.55f;

// By file, so a font asset loaded again (after Resources::Clear) reuses its metrics.
std::map<std::string, std::unique_ptr<FontMetrics>>& Cache() {
    // Allocated once and not deleted, so references handed out by For() stay good even during
    // static destruction.
    static auto* cache = new std::map<std::string, std::unique_ptr<FontMetrics>>;
    return *cache;
}
} // namespace

std::shared_ptr<Font> FontMetrics::DefaultFont() {
    try {
        return Resources::Load<Font>(defaultFontPath);
    } catch (const std::exception& e) {
        Log::Error("{}", e.what());
        return nullptr;
    }
}

const FontMetrics& FontMetrics::For(const Font* font) {
    // Keeps the default font alive until the constructor below has copied its bytes.
    std::shared_ptr<Font> fallback;
    if (!font) {
        fallback = DefaultFont();
        font = fallback.get();
    }
    // Built by appends: a chain of + with a literal trips a false -Wrestrict in optimised builds.
    std::string key;
    // A font without a file is told apart by its instance id. With no font at all the key stays as
    // constructed, so the fixed metrics get an entry too.
    if (font && !font->filePath.empty())
        key = font->filePath;
    else if (font)
        key.append("#").append(std::to_string(font->GetInstanceID()));
    auto& cache = Cache();
    auto it = cache.find(key);
    // The constructor is private, which rules out make_unique. The map owns each object through a
    // pointer and the entry is reused as is: later changes to a font's data under the same key are
    // not picked up.
    if (it == cache.end()) it = cache.emplace(key, std::unique_ptr<FontMetrics>(new FontMetrics(font))).first;
    return *it->second;
}

FontMetrics::FontMetrics(const Font* font) {
    if (!font || font->data.empty()) {
        Log::Warning("no font file; labels are measured with fixed metrics");
        return;
    }
    // Its own copy of the bytes: stb_truetype reads them for as long as the metrics live.
    auto info = std::make_unique<Info>();
    info->bytes = font->data;
    const unsigned char* bytes = info->bytes.data();
    if (!stbtt_InitFont(&info->font, bytes, stbtt_GetFontOffsetForIndex(bytes, 0))) {
        Log::Error("{}: not a TrueType font; labels are measured with fixed metrics", font->filePath);
        return;
    }
    stbtt_GetFontVMetrics(&info->font, &info->ascent, &info->descent, &info->lineGap);
    // Set only after parsing succeeded. Moving the pointer leaves Info where it is, so the font's
    // pointer into bytes stays valid.
    info_ = std::move(info);
}

FontMetrics::~FontMetrics() = default;

float FontMetrics::scale(float size) const {
    if (!info_) return size;
    return stbtt_ScaleForPixelHeight(&info_->font, size);
}

float FontMetrics::Advance(uint32_t cp, float size) const {
    if (!info_) return kFallbackAdvance * size;
    auto it = info_->advances.find(cp);
    // The first request for a code point asks the font; later ones at any size reuse the unscaled
    // advance.
    if (it == info_->advances.end()) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_->font, static_cast<int>(cp), &advance, &bearing);
        it = info_->advances.emplace(cp, advance).first;
    }
    return static_cast<float>(it->second) * scale(size);
}

float FontMetrics::Kerning(uint32_t left, uint32_t right, float size) const {
    if (!info_) return 0;
    return static_cast<float>(
               stbtt_GetCodepointKernAdvance(&info_->font, static_cast<int>(left), static_cast<int>(right))) *
           scale(size);
}

float FontMetrics::Ascent(float size) const {
    return info_ ? static_cast<float>(info_->ascent) * scale(size) : 0.8f * size;
}
float FontMetrics::Descent(float size) const {
    // Fonts store the descent as a negative number, hence the sign change. The fallbacks add up to
    // the size: at 20, 16 above and 4 below.
    return info_ ? static_cast<float>(-info_->descent) * scale(size) : 0.2f * size;
}
float FontMetrics::LineHeight(float size) const {
    return info_ ? static_cast<float>(info_->ascent - info_->descent + info_->lineGap) * scale(size) : size;
}

// Expects i to be inside the text. It moves i by at least one byte on every path, so a loop over
// malformed text still ends.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that cannot
    // start a sequence.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra == 0) {
        ++i;
        return c;
    }
    // A bad lead byte or a sequence cut off by the end of the text uses up one byte only.
    if (extra < 0 || i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the lead byte's payload bits, then each continuation adds six. For E2 82 AC: 0x2, then
    // 0x82, then 0x20AC, and i moves by 3.
    uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped, so the byte that broke the sequence is read afresh: E2 41
        // 42 gives U+FFFD, then A, then B.
        if ((cc & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = cp << 6 | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

} // namespace engine
