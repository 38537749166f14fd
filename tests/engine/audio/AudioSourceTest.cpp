// Sources and the listener over the null backend through the frame loop: one-shots end after the
// clip's length over the pitch, loops wrap, the listener's pause holds time, settings reach the backend.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/content/Asset.h"
#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Plays sources against a silent backend with a clock that advances exactly one sixtieth of a
// second per frame, so playing times can be checked to the frame. Each test gets a new backend,
// builds its sources with Source, changes them and runs frames. Results are read from two sides:
// the source's own time and isPlaying, and the voices and settings the backend holds.
constexpr double kFrame = 1.0 / 60.0;

// A clip with nothing but a length, which is all the timing in these tests needs.
std::shared_ptr<AudioClip> Clip(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->length = seconds;
    return c;
}

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override {
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        FrameLoop::SetClock(std::make_unique<FixedStepClock>(kFrame));
        // AudioSystem takes ownership of the backend. The plain pointer is kept for looking at it
        // and is good until the Reset in TearDown.
        auto b = std::make_unique<NullAudioBackend>();
        backend = b.get();
        AudioSystem::Reset();
        AudioSystem::SetBackend(std::move(b));
        AudioSystem::Install();
    }
    void TearDown() override {
        // The scene goes first, so the sources are destroyed while their backend still exists.
        Scene::ResetAll();
        FrameLoop::ClearHooks();
        AudioSystem::Reset();
    }
    static void Frames(int n) { FrameLoop::RunFrames(n); }
    // Rounds to the nearest frame, because a quotient such as 0.2 / kFrame may land just below 12
    // and would be cut to 11.
    static int FramesFor(double seconds) { return static_cast<int>(seconds / kFrame + 0.5); }
    AudioSource* Source(std::shared_ptr<AudioClip> clip, bool playOnAwake = false) {
        // Built inactive, so the fields are in place when the source is first enabled.
        GameObject* g = GameObject::Create("Speaker");
        g->SetActive(false);
        auto* s = g->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->clip = std::move(clip);
        g->SetActive(true);
        return s;
    }
    NullAudioBackend* backend = nullptr;
};

} // namespace

TEST_F(AudioSourceTest, ASoundThatDoesNotLoopEndsAfterItsLengthOverThePitch) {
    struct Case {
        float pitch;
        double playsFor;
    };
    for (Case c : {Case{1, 1.0}, Case{2, 0.5}, Case{0.5f, 2.0}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource* played = Source(Clip(1));
        AudioSource* oneShot = Source(nullptr);
        played->pitch = oneShot->pitch = c.pitch;
        played->Play();
        oneShot->PlayOneShot(Clip(1));
        // Stops one frame short of the end, so both sides of the boundary are checked. At pitch 2
        // the clip lasts 30 frames; after 29 its time is (0.5 - 1/60) * 2, about 0.967, and the
        // next frame ends it and puts the time back to 0.
        Frames(FramesFor(c.playsFor) - 1);
        EXPECT_TRUE(played->isPlaying());
        EXPECT_TRUE(oneShot->isPlaying());
        EXPECT_NEAR(played->time(), (c.playsFor - kFrame) * c.pitch, 1e-4);
        Frames(1);
        EXPECT_FALSE(played->isPlaying());
        EXPECT_FALSE(oneShot->isPlaying());
        EXPECT_EQ(played->time(), 0);
        Scene::ResetAll();
    }
}

TEST_F(AudioSourceTest, ALoopWrapsAndAOneShotOnTopDoesNotDisturbIt) {
    AudioSource* s = Source(Clip(1));
    s->loop = true;
    s->Play();
    s->PlayOneShot(Clip(0.25f));
    // Two and a half passes of a one-second clip leave the time at 0.5.
    Frames(FramesFor(2.5));
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-4);
    EXPECT_EQ(backend->voiceCount(), 1); // the one-shot has ended
    // 0.9 + 0.2 passes the end at 1 and wraps to 0.1, so a time set by hand wraps too.
    s->SetTime(0.9f);
    Frames(FramesFor(0.2));
    EXPECT_NEAR(s->time(), 0.1f, 1e-4);
}

TEST_F(AudioSourceTest, TheListenersPauseHoldsTimeExceptForSoundsThatIgnoreIt) {
    AudioSource* game = Source(Clip(10));
    AudioSource* menu = Source(Clip(10));
    menu->ignoreListenerPause = true;
    game->Play();
    menu->Play();
    Frames(FramesFor(1));
    AudioListener::pause = true;
    Frames(FramesFor(2));
    // The first source stays at the 1 s it had before the pause, while the second counts 1 + 2 =
    // 3. After the pause the first goes on from 1 to 2, with no jump over the time it missed.
    EXPECT_NEAR(game->time(), 1, 1e-4);
    EXPECT_TRUE(game->isPlaying()); // held, not stopped
    EXPECT_NEAR(menu->time(), 3, 1e-4);
    AudioListener::pause = false;
    Frames(FramesFor(1));
    EXPECT_NEAR(game->time(), 2, 1e-4);
}

TEST_F(AudioSourceTest, SettingsChangedDuringPlayReachTheBackendByTheNextFrame) {
    AudioSource* s = Source(Clip(10));
    s->Play();
    Frames(FramesFor(0.5));
    s->pitch = 2; // an engine sound follows the revs
    s->volume = 0.4f;
    AudioListener::volume = 0.25f;
    Frames(FramesFor(0.5));
    EXPECT_NEAR(s->time(), 1.5f, 1e-3); // half a second at 1, then half a second at 2
    EXPECT_EQ(backend->masterVolume(), 0.25f);
    s->mute = true;
    Frames(1);
    // Muting keeps the voice and sends it a volume of 0, though the source's own volume is still
    // 0.4. The listener's volume travels separately, as the master volume.
    ASSERT_EQ(backend->voiceCount(), 1);
    VoiceSettings sent = backend->SettingsOf(1);
    EXPECT_EQ(sent.volume, 0);
    EXPECT_EQ(sent.pitch, 2);
}

TEST_F(AudioSourceTest, StoppingDisablingAndDestroyingSilenceTheSource) {
    AudioSource* s = Source(Clip(5), true);
    EXPECT_TRUE(s->isPlaying()); // played on enable
    s->PlayOneShot(Clip(5));
    // Stop ends the one-shot as well as the main clip, so no voice is left.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(backend->voiceCount(), 0);

    s->Play();
    // Disabling silences the source at once; no frame is run before the check.
    s->gameObject()->SetActive(false);
    EXPECT_EQ(backend->voiceCount(), 0);
    s->Play(); // an inactive source cannot start
    EXPECT_FALSE(s->isPlaying());
    // Restarts without a call to Play because this source was built with playOnAwake set.
    s->gameObject()->SetActive(true); // and plays again on enable
    EXPECT_TRUE(s->isPlaying());

    Scene::Current().Destroy(s->gameObject());
    // The check on the destroyed source comes after a frame has run, unlike the ones for stopping
    // and disabling.
    Frames(1);
    EXPECT_EQ(backend->voiceCount(), 0);
}

TEST_F(AudioSourceTest, ASourceFromContentPlaysItsClipOnAwake) {
    // The types and hooks have to be registered before the prefab is instantiated, since its
    // AudioSource is created from content. The clip, the volume of 0.5 and the pitch of 2 come
    // from there too.
    RegisterCoreTypes(TypeRegistry::Global());
    RegisterAudioTypes(TypeRegistry::Global());
    InstallContentHooks();
    Resources::Clear();
    Resources::SetRoot(std::string(MOTO_SOURCE_DIR) + "/tests/engine/audio/fixtures");
    GameObject* horn = InstantiatePath("Horn");
    ASSERT_TRUE(horn);
    auto* s = horn->GetComponent<AudioSource>();
    ASSERT_TRUE(s && s->clip);
    EXPECT_FLOAT_EQ(s->clip->length, 0.8f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(backend->SettingsOf(1).volume, 0.5f);
    // 0.8 / 2 = 0.4 s, or 24 frames. At pitch 1 the clip would still be playing here.
    Frames(FramesFor(0.4)); // 0.8 s at pitch 2
    EXPECT_FALSE(s->isPlaying());
    Resources::Clear();
}
