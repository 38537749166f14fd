// Clip lengths from sound file headers: the committed fixtures (made by tools/make_audio_fixtures.sh)
// and small hand-built files for the layouts real files come in.
#include "engine/content/AudioHeader.h"
#include "engine/content/Asset.h"
#include "engine/content/Resources.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Builds WAV files in memory from small byte helpers, writes them to a temporary folder and checks
// what ReadAudioInfo reports for them. Put16 and Put32 feed Fmt and Chunk, and Riff wraps the
// finished chunks, so a case is a list of chunk names and bodies. Ogg cases start instead from a
// committed fixture whose bytes are altered at known offsets. One test skips the builders and
// loads the fixtures through Resources, which covers the path from a header to an AudioClip.
const std::string kFixtures = std::string(MOTO_SOURCE_DIR) + "/tests/engine/audio/fixtures";
using Bytes = std::vector<unsigned char>;

// Low byte first, the order RIFF and Ogg use for numbers: 1000 becomes E8 03 00 00.
void Put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(Bytes& b, uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
// Appends one chunk: a four-character id, a size, then the body. The id must have at least four
// characters, which is why "fmt " keeps its trailing space. A declaredSize of 0 means the body's
// real size; another value lets the header disagree with the bytes that follow.
void Chunk(Bytes& b, const char* id, const Bytes& body, uint32_t declaredSize = 0) {
    b.insert(b.end(), id, id + 4);
    Put32(b, declaredSize ? declaredSize : static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    // RIFF chunks start on even offsets, and the padding byte is not counted in the size: a body
    // of 7 declares 7 but takes 8 bytes.
    if (body.size() & 1) b.push_back(0);
}
// The 16-byte body of a fmt chunk. The bytes per second are derived from the rate and the block
// size, so 1000 frames of 2 bytes give 2000.
Bytes Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t blockAlign, uint16_t bits) {
    Bytes f;
    Put16(f, format);
    Put16(f, channels);
    Put32(f, rate);
    Put32(f, rate * blockAlign);
    Put16(f, blockAlign);
    Put16(f, bits);
    return f;
}
// The outer format 0xFFFE only says that the real one is in the extension. The fields after the
// size add up to the declared 22 bytes: 2 + 4 + 2 + 14, which makes a body of 40.
Bytes Extensible(uint16_t subFormat, uint16_t channels, uint32_t rate, uint16_t blockAlign) {
    Bytes f = Fmt(0xFFFE, channels, rate, blockAlign, 16);
    Put16(f, 22);        // extension size
    Put16(f, 16);        // valid bits
    Put32(f, 3);         // channel mask
    Put16(f, subFormat); // the GUID starts with the real format
    f.resize(f.size() + 14, 0);
    return f;
}
// The RIFF size counts "WAVE" and the chunks but not its own eight bytes: a lone 16-byte fmt chunk
// gives 4 + 8 + 16 = 28.
Bytes Riff(const std::vector<std::pair<const char*, Bytes>>& chunks) {
    Bytes body{'W', 'A', 'V', 'E'};
    for (auto& [id, data] : chunks)
        Chunk(body, id, data);
    Bytes b{'R', 'I', 'F', 'F'};
    Put32(b, static_cast<uint32_t>(body.size()));
    b.insert(b.end(), body.begin(), body.end());
    return b;
}
Bytes Zeros(size_t n) {
    return Bytes(n, 0);
}
Bytes Count(uint32_t frames) {
    Bytes b;
    Put32(b, frames);
    return b;
}

Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AudioFiles : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so it needs a writable string, and the folder's
        // name can be read only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "moto-audio-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::string Write(const std::string& name, const Bytes& b) {
        std::string path = (folder_ / name).string();
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is returned. An existing file of the same name is replaced, which lets
        // the cases share one.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
        return path;
    }
    std::filesystem::path folder_;
};

} // namespace

TEST(AudioClipLength, FixturesLoadWithTheirLengthChannelsAndRate) {
    struct Case {
        const char* path;
        int channels, frequency;
        int64_t samples;
        float length;
    };
    Resources::Clear();
    Resources::SetRoot(kFixtures);
    // Samples are counted per channel: the stereo tone has 66150 at 44100 Hz, which is 1.5 s, not
    // twice that.
    for (Case c : {Case{"tone_0.8s", 1, 8000, 6400, 0.8f}, Case{"tone_1.5s", 2, 44100, 66150, 1.5f}}) {
        auto clip = Resources::Load<AudioClip>(c.path);
        ASSERT_TRUE(clip) << c.path;
        EXPECT_EQ(clip->channels, c.channels) << c.path;
        EXPECT_EQ(clip->frequency, c.frequency) << c.path;
        EXPECT_EQ(clip->samples, c.samples) << c.path;
        EXPECT_FLOAT_EQ(clip->length, c.length) << c.path;
    }
    Resources::Clear();
}

TEST_F(AudioFiles, WavLayoutsGiveTheirLengthInFrames) {
    struct Case {
        const char* name;
        Bytes file;
        int64_t frames;
    };
    Bytes streamed = Riff({{"fmt ", Fmt(1, 1, 1000, 2, 16)}});
    // Appended after Riff has fixed its size, so the outer size does not cover this chunk either.
    // The length has to come from the bytes present: 500 / 2 = 250 frames.
    Chunk(streamed, "data", Zeros(500), 0xFFFFFFFF); // a recording that never wrote its size
    // Uncompressed lengths are data bytes over block size, for example 300 / 2 = 150. The
    // compressed case must use its fact count of 4000, since 1024 / 256 would give only 4 blocks.
    // The odd-sized chunks check that the padding is skipped; without that the next id would be
    // read one byte early.
    const Case cases[] = {
        {"plain", Riff({{"fmt ", Fmt(1, 2, 1000, 4, 16)}, {"data", Zeros(4000)}}), 1000},
        {"chunks before and between, odd sized",
         Riff({{"LIST", Zeros(7)},
               {"fmt ", Fmt(1, 1, 1000, 2, 16)},
               {"junk", Zeros(3)},
               {"data", Zeros(300)}}),
         150},
        {"data before fmt", Riff({{"data", Zeros(800)}, {"fmt ", Fmt(3, 2, 1000, 8, 32)}}), 100},
        {"extensible", Riff({{"fmt ", Extensible(1, 2, 1000, 4)}, {"data", Zeros(2000)}}), 500},
        {"compressed with a fact chunk",
         Riff({{"fmt ", Fmt(2, 1, 1000, 256, 4)}, {"fact", Count(4000)}, {"data", Zeros(1024)}}), 4000},
        {"streamed", streamed, 250},
    };
    for (const Case& c : cases) {
        AudioInfo info;
        std::string error;
        ASSERT_TRUE(ReadAudioInfo(Write("a.wav", c.file), info, error)) << c.name << ": " << error;
        EXPECT_EQ(info.frames, c.frames) << c.name;
        // Every case has a rate of 1000, so the seconds are the frames over 1000.
        EXPECT_FLOAT_EQ(info.seconds, static_cast<float>(c.frames) / 1000) << c.name;
    }
}

TEST_F(AudioFiles, UnreadableFilesSayWhy) {
    Bytes ogg = ReadFile(kFixtures + "/tone_1.5s.ogg");
    Bytes opus = ogg;
    // The first page is 58 bytes: 27 of fixed header, one lacing value and a packet of 30. Index
    // 28 is therefore the first byte of that packet, and the page around it stays intact.
    opus[28] = 'X'; // the first packet no longer says "vorbis"
    struct Case {
        const char* name;
        Bytes file;
        const char* error;
    };
    const Case cases[] = {
        {"compressed without a fact chunk", Riff({{"fmt ", Fmt(2, 1, 1000, 256, 4)}, {"data", Zeros(1024)}}),
         "without a fact chunk"},
        {"no data", Riff({{"fmt ", Fmt(1, 1, 1000, 2, 16)}}), "no fmt or data chunk"},
        {"no rate", Riff({{"fmt ", Fmt(1, 1, 0, 2, 16)}, {"data", Zeros(10)}}), "no channels, rate"},
        {"another codec in Ogg", opus, "no identification header"},
        {"only a page header", Bytes{'O', 'g', 'g', 'S', 0, 2}, "no first page"},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a WAV or Ogg Vorbis file"},
    };
    for (const Case& c : cases) {
        AudioInfo info;
        std::string error;
        EXPECT_FALSE(ReadAudioInfo(Write("bad", c.file), info, error)) << c.name;
        // Only a part of the message has to match, so its wording around that part may change.
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    AudioInfo info;
    std::string error;
    EXPECT_FALSE(ReadAudioInfo((folder_ / "missing.ogg").string(), info, error));
    EXPECT_EQ(error, "cannot open the file");
}

TEST_F(AudioFiles, OggLengthComesFromTheStreamsLastCompletePage) {
    Bytes ogg = ReadFile(kFixtures + "/tone_1.5s.ogg");
    // Trailing bytes that look like a page of the same stream, but one that cannot fit in the file.
    Bytes trailing = ogg;
    // Type 4 marks the end of a stream and the position says 16 frames, so a reader that accepted
    // this page would report 16 instead of 66150.
    Bytes fake{'O', 'g', 'g', 'S', 0, 4, 0x10, 0, 0, 0, 0, 0, 0, 0};
    fake.insert(fake.end(), ogg.begin() + 14, ogg.begin() + 18); // the stream's serial number
    fake.resize(fake.size() + 8, 0);                             // sequence and checksum
    fake.push_back(200);                                         // 200 lacing values, then the file ends
    trailing.insert(trailing.end(), fake.begin(), fake.end());
    AudioInfo info;
    std::string error;
    ASSERT_TRUE(ReadAudioInfo(Write("trailing.ogg", trailing), info, error)) << error;
    EXPECT_EQ(info.frames, 66150);
    // A file cut short ends at the last page it still holds whole: here a copy of the audio page that
    // says 30000 frames, followed by half of the real last page.
    const size_t last = 3932; // the fixture's pages: 58 and 3874 bytes of headers, then the audio
    // Stops the test here if the fixture is made again with headers of another size, before the
    // offsets below cut in the wrong place.
    ASSERT_EQ(std::string(ogg.begin() + last, ogg.begin() + last + 4), "OggS");
    Bytes cut(ogg.begin(), ogg.begin() + last);
    Bytes earlier(ogg.begin() + last, ogg.end());
    earlier[5] = 0; // not the end of the stream
    // The position is the eight bytes from offset 6, low byte first. The checksum is left as it
    // was, so this page counts only as long as the reader does not verify checksums.
    for (int i = 0; i < 8; ++i)
        earlier[6 + i] = static_cast<unsigned char>(uint64_t(30000) >> (8 * i));
    cut.insert(cut.end(), earlier.begin(), earlier.end());
    // The half page still has its header with the final position of 66150. It has to be refused
    // because its body runs past the end of the file, which leaves 30000.
    cut.insert(cut.end(), ogg.begin() + last, ogg.begin() + last + (ogg.size() - last) / 2);
    ASSERT_TRUE(ReadAudioInfo(Write("cut.ogg", cut), info, error)) << error;
    EXPECT_EQ(info.frames, 30000);
}
