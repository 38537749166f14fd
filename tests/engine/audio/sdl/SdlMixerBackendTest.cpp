// Sound through SDL_mixer: a machine without a sound device plays silently after one log line, and with
// one the mixer keeps the same playback clock as headless runs (pitch, loops, the listener's pause),
// decodes clips as they load rather than when they play, and mixes what it is told.
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

using namespace engine;

class SdlMixerBackendTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(MOTO_CONTENT_DIR);
        clip = Resources::Load<AudioClip>("Sounds/Engine");
        ASSERT_TRUE(clip) << "the engine sound is missing from content/Sounds";
    }
    void TearDown() override {
        AudioSystem::Reset();
        unsetenv("SDL_AUDIODRIVER");
    }
    std::shared_ptr<AudioClip> clip;
};

TEST_F(SdlMixerBackendTest, NoSoundDeviceMeansSilentPlaybackAndOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogLevel level = Log::Level();
    Log::SetLevel(LogLevel::Info); // the game's own level; tests keep only warnings by default
    LogCapture log;
    std::unique_ptr<AudioBackend> b = SdlMixerBackend::Open();
    Log::SetLevel(level);
    ASSERT_TRUE(b);
    EXPECT_EQ(dynamic_cast<SdlMixerBackend*>(b.get()), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("silently"), std::string::npos) << log.Lines()[0];
    VoiceId v = b->Play(clip, {}, 0);
    EXPECT_TRUE(b->IsPlaying(v)); // the game goes on as if it heard it
}

TEST_F(SdlMixerBackendTest, TheMixerKeepsTheHeadlessPlaybackClock) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioBackend> b = SdlMixerBackend::Open();
    ASSERT_NE(dynamic_cast<SdlMixerBackend*>(b.get()), nullptr) << "SDL's silent driver did not open";
    VoiceSettings fast;
    fast.pitch = 2;
    VoiceId once = b->Play(clip, fast, 0);
    VoiceSettings looped;
    looped.loop = true;
    VoiceId loop = b->Play(clip, looped, 0);
    b->Advance(clip->length * 0.6);
    EXPECT_FALSE(b->IsPlaying(once)); // twice as fast: over after half its length
    EXPECT_TRUE(b->IsPlaying(loop));
    EXPECT_NEAR(b->Time(loop), clip->length * 0.6, 1e-3);
    b->SetPaused(true);
    b->Advance(1);
    EXPECT_NEAR(b->Time(loop), clip->length * 0.6, 1e-3);
    b->Stop(loop);
    EXPECT_FALSE(b->IsPlaying(loop));
}

TEST_F(SdlMixerBackendTest, ClipsAreDecodedAsTheyLoadAndAPlayDecodesNothing) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSystem::SetBackend(SdlMixerBackend::Open());
    auto* mixer = dynamic_cast<SdlMixerBackend*>(&AudioSystem::backend());
    ASSERT_NE(mixer, nullptr) << "SDL's silent driver did not open";
    EXPECT_TRUE(mixer->IsDecoded(*clip)) << "a clip loaded before the backend came is decoded when it comes";

    Resources::Clear(); // so the next clip loads now, whatever ran before
    auto later = Resources::Load<AudioClip>("Sounds/Offroad");
    ASSERT_TRUE(later);
    EXPECT_TRUE(mixer->IsDecoded(*later)) << "a clip is decoded as it loads";
    const int decodes = mixer->decodeCount();
    VoiceSettings looped;
    looped.loop = true;
    mixer->Play(later, looped, 0);
    mixer->Play(clip, {}, 0.5f);
    EXPECT_EQ(mixer->decodeCount(), decodes);
}

TEST_F(SdlMixerBackendTest, TheMixHearsWhatTheGameTellsIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::unique_ptr<AudioBackend> b = SdlMixerBackend::Open();
    auto* mixer = dynamic_cast<SdlMixerBackend*>(b.get());
    ASSERT_NE(mixer, nullptr) << "SDL's silent driver did not open";
    Mix_HookMusic(nullptr, nullptr); // the device's thread stops mixing; the test mixes by hand
    int rate = 0, channels = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    mixer->Load(clip);
    std::vector<int16_t> buffer(static_cast<size_t>(1024 * channels));
    auto loudest = [&] {
        mixer->Mix(buffer.data(), 1024);
        int peak = 0;
        for (int16_t sample : buffer)
            peak = std::max(peak, std::abs(int(sample)));
        return peak;
    };

    EXPECT_EQ(loudest(), 0);
    VoiceSettings looped;
    looped.loop = true;
    VoiceId voice = mixer->Play(clip, looped, 0);
    EXPECT_GT(loudest(), 0);
    mixer->SetMasterVolume(0);
    EXPECT_EQ(loudest(), 0);
    mixer->SetMasterVolume(1);
    mixer->SetPaused(true);
    EXPECT_EQ(loudest(), 0);
    mixer->SetPaused(false);
    looped.volume = 0;
    mixer->Configure(voice, looped);
    EXPECT_EQ(loudest(), 0);
    looped.volume = 1;
    mixer->Configure(voice, looped);
    EXPECT_GT(loudest(), 0);
    mixer->Stop(voice);
    EXPECT_EQ(loudest(), 0);

    VoiceId once = mixer->Play(clip, {}, 0);
    EXPECT_GT(loudest(), 0);
    mixer->Seek(once, clip->length); // at its end
    EXPECT_EQ(loudest(), 0);
}

} // namespace
