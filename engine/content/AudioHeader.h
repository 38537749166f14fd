// Lengths of sound files from their headers (WAV and Ogg Vorbis), so clips know them headless.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct AudioInfo {
    int channels = 0;
    int frequency = 0;
    int64_t frames = 0;
    float seconds = 0;
};

bool ReadAudioInfo(const std::string& file, AudioInfo& info, std::string& error);

} // namespace engine
