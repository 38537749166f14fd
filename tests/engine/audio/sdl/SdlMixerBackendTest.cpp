// Sound through SDL_mixer: a machine without a sound device plays silently after one log line, and with
// one the mixer keeps the same playback clock as headless runs (pitch, loops, the listener's pause).
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace engine;

class SdlMixerBackendTest : public testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(MOTO_CONTENT_DIR);
        clip = Resources::Load<AudioClip>("Sounds/Engine");
        ASSERT_TRUE(clip) << "the engine sound is missing from content/Sounds";
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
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

} // namespace
