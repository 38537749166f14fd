// WAV: the fmt, fact and data chunks. Ogg Vorbis: channels and rate from the identification header on
// the first page and the length from the granule position of the stream's last page. Only headers are
// read (with seeks), so a long music file costs a few small reads.
#include "engine/content/AudioHeader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) {
    return uint16_t(p[0] | p[1] << 8);
}
uint64_t Le64(const unsigned char* p) {
    return Le32(p) | uint64_t(Le32(p + 4)) << 32;
}

class File {
public:
    explicit File(const std::string& path) : in_(path, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            size_ = static_cast<uint64_t>(in_.tellg());
        }
    }
    bool open() const { return static_cast<bool>(in_); }
    uint64_t size() const { return size_; }
    // Reads up to n bytes at pos; fewer at the end of the file.
    std::vector<unsigned char> Read(uint64_t pos, size_t n) {
        std::vector<unsigned char> b;
        if (pos >= size_) return b;
        b.resize(static_cast<size_t>(std::min<uint64_t>(n, size_ - pos)));
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(pos));
        in_.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(b.size()));
        b.resize(static_cast<size_t>(std::max<std::streamsize>(0, in_.gcount())));
        return b;
    }

private:
    std::ifstream in_;
    uint64_t size_ = 0;
};

constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

bool ReadWav(File& f, AudioInfo& info, std::string& error) {
    uint16_t format = 0, blockAlign = 0;
    bool haveFormat = false, haveData = false, haveFact = false;
    uint64_t dataBytes = 0, factFrames = 0;
    uint64_t pos = 12;
    while (pos + 8 <= f.size() &&
           !(haveFormat && haveData && (haveFact || format == kPcm || format == kFloat))) {
        auto head = f.Read(pos, 8);
        uint32_t size = Le32(&head[4]);
        uint64_t body = pos + 8;
        if (!std::memcmp(head.data(), "fmt ", 4)) {
            auto fmt = f.Read(body, std::min<uint32_t>(size, 40));
            if (size < 16 || fmt.size() < 16) break;
            format = Le16(&fmt[0]);
            info.channels = Le16(&fmt[2]);
            info.frequency = static_cast<int>(std::min<uint32_t>(Le32(&fmt[4]), 1u << 30));
            blockAlign = Le16(&fmt[12]);
            // The extensible header names the real format in the first two bytes of its sub-format.
            if (format == kExtensible && fmt.size() >= 26) format = Le16(&fmt[24]);
            haveFormat = true;
        } else if (!std::memcmp(head.data(), "fact", 4) && size >= 4) {
            auto fact = f.Read(body, 4);
            if (fact.size() == 4) {
                factFrames = Le32(fact.data());
                haveFact = true;
            }
        } else if (!std::memcmp(head.data(), "data", 4)) {
            // A data chunk longer than the file (a streamed recording) counts what is there.
            dataBytes = std::min<uint64_t>(size, f.size() - body);
            haveData = true;
        }
        pos = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        error = "not a readable WAV file (no fmt or data chunk)";
        return false;
    }
    if (info.channels <= 0 || info.frequency <= 0 || blockAlign == 0) {
        error = "not a readable WAV file (no channels, rate or block size)";
        return false;
    }
    if (format == kPcm || format == kFloat) {
        info.frames = static_cast<int64_t>(dataBytes / blockAlign);
    } else if (haveFact) {
        info.frames = static_cast<int64_t>(factFrames); // compressed: blocks hold many frames each
    } else {
        error = "a compressed WAV file without a fact chunk (its length is unknown)";
        return false;
    }
    info.seconds = static_cast<float>(static_cast<double>(info.frames) / info.frequency);
    return true;
}

struct OggPage {
    uint64_t granule = 0;
    uint32_t serial = 0;
    uint8_t flags = 0;
    size_t headerSize = 0; // 27 + the lacing table
    size_t bodySize = 0;
};

// A page header at pos; false when the bytes there are not one (a capture pattern inside audio data).
bool ReadPage(File& f, uint64_t pos, OggPage& page) {
    auto h = f.Read(pos, 27);
    if (h.size() < 27 || std::memcmp(h.data(), "OggS", 4) || h[4] != 0) return false;
    page.flags = h[5];
    page.granule = Le64(&h[6]);
    page.serial = Le32(&h[14]);
    size_t segments = h[26];
    auto lacing = f.Read(pos + 27, segments);
    if (lacing.size() < segments) return false;
    page.headerSize = 27 + segments;
    page.bodySize = 0;
    for (unsigned char l : lacing)
        page.bodySize += l;
    return pos + page.headerSize + page.bodySize <= f.size();
}

bool ReadOgg(File& f, AudioInfo& info, std::string& error) {
    OggPage first;
    if (!ReadPage(f, 0, first) || !(first.flags & 2)) {
        error = "not an Ogg file (no first page)";
        return false;
    }
    auto id = f.Read(first.headerSize, std::min<size_t>(first.bodySize, 30));
    if (id.size() < 16 || id[0] != 1 || std::memcmp(&id[1], "vorbis", 6)) {
        error = "not an Ogg Vorbis file (no identification header)";
        return false;
    }
    if (Le32(&id[7]) != 0 || id[11] == 0 || Le32(&id[12]) == 0) {
        error = "not a readable Ogg Vorbis file (bad identification header)";
        return false;
    }
    info.channels = id[11];
    info.frequency = static_cast<int>(std::min<uint32_t>(Le32(&id[12]), 1u << 30));
    // The last page of this stream that ends a packet carries the stream's length in frames. A page is at
    // most 65307 bytes, so it starts within the last 64 KiB and a little more of the file.
    constexpr uint64_t kTail = 65536 + 27 + 255;
    uint64_t from = f.size() > kTail ? f.size() - kTail : 0;
    auto tail = f.Read(from, static_cast<size_t>(f.size() - from));
    for (size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
        if (tail[i] != 'O' || std::memcmp(&tail[i], "OggS", 4)) continue;
        OggPage page;
        if (!ReadPage(f, from + i, page) || page.serial != first.serial || page.granule == ~uint64_t(0))
            continue;
        info.frames = static_cast<int64_t>(page.granule);
        info.seconds = static_cast<float>(static_cast<double>(page.granule) / info.frequency);
        return true;
    }
    error = "not a readable Ogg Vorbis file (no final page)";
    return false;
}

} // namespace

bool ReadAudioInfo(const std::string& file, AudioInfo& info, std::string& error) {
    File f(file);
    if (!f.open()) {
        error = "cannot open the file";
        return false;
    }
    info = AudioInfo();
    auto head = f.Read(0, 12);
    if (head.size() == 12 && !std::memcmp(head.data(), "RIFF", 4) && !std::memcmp(&head[8], "WAVE", 4))
        return ReadWav(f, info, error);
    if (head.size() >= 4 && !std::memcmp(head.data(), "OggS", 4)) return ReadOgg(f, info, error);
    error = "not a WAV or Ogg Vorbis file";
    return false;
}

} // namespace engine
