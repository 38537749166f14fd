// WAV: the fmt and data chunks. Ogg Vorbis: the sample rate from the identification header and the
// length from the granule position of the last page.
#include "engine/content/AudioHeader.h"

#include <cstring>
#include <fstream>
#include <vector>

namespace engine {
namespace {

uint32_t Le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

bool ReadWav(const std::vector<unsigned char>& b, AudioInfo& info, std::string& error) {
    size_t pos = 12;
    int bitsPerSample = 0, blockAlign = 0;
    bool haveFormat = false;
    while (pos + 8 <= b.size()) {
        uint32_t size = Le32(&b[pos + 4]);
        const unsigned char* id = &b[pos];
        size_t body = pos + 8;
        if (!std::memcmp(id, "fmt ", 4) && body + 16 <= b.size()) {
            info.channels = Le16(&b[body + 2]);
            info.frequency = static_cast<int>(Le32(&b[body + 4]));
            blockAlign = Le16(&b[body + 12]);
            bitsPerSample = Le16(&b[body + 14]);
            haveFormat = true;
        } else if (!std::memcmp(id, "data", 4)) {
            if (!haveFormat || blockAlign == 0 || info.frequency == 0) break;
            // A data chunk longer than the file (a streamed recording) counts what is there.
            uint64_t bytes = std::min<uint64_t>(size, b.size() - body);
            info.frames = static_cast<int64_t>(bytes / blockAlign);
            info.seconds = static_cast<float>(static_cast<double>(info.frames) / info.frequency);
            (void)bitsPerSample;
            return true;
        }
        pos = body + size + (size & 1);
    }
    error = "not a readable WAV file (no fmt or data chunk)";
    return false;
}

bool ReadOgg(const std::vector<unsigned char>& b, AudioInfo& info, std::string& error) {
    // The first page carries the identification header: 0x01 "vorbis", version, channels, rate.
    const unsigned char* id = nullptr;
    for (size_t i = 0; i + 16 <= b.size() && i < 512; ++i)
        if (b[i] == 1 && !std::memcmp(&b[i + 1], "vorbis", 6)) {
            id = &b[i];
            break;
        }
    if (!id) {
        error = "not an Ogg Vorbis file (no identification header)";
        return false;
    }
    info.channels = id[11];
    info.frequency = static_cast<int>(Le32(id + 12));
    int64_t granule = -1;
    for (size_t i = b.size() >= 27 ? b.size() - 27 : 0;; --i) {
        if (!std::memcmp(&b[i], "OggS", 4)) {
            uint64_t g = 0;
            for (int k = 7; k >= 0; --k) g = g << 8 | b[i + 6 + k];
            granule = static_cast<int64_t>(g);
            break;
        }
        if (i == 0) break;
    }
    if (granule < 0 || info.frequency <= 0) {
        error = "not a readable Ogg Vorbis file (no final page)";
        return false;
    }
    info.frames = granule;
    info.seconds = static_cast<float>(static_cast<double>(granule) / info.frequency);
    return true;
}

} // namespace

bool ReadAudioInfo(const std::string& file, AudioInfo& info, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (b.size() >= 12 && !std::memcmp(b.data(), "RIFF", 4) && !std::memcmp(&b[8], "WAVE", 4)) return ReadWav(b, info, error);
    if (b.size() >= 27 && !std::memcmp(b.data(), "OggS", 4)) return ReadOgg(b, info, error);
    error = "not a WAV or Ogg Vorbis file";
    return false;
}

} // namespace engine
