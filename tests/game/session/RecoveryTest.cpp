// Putting the rider back: the reset key on the ground and in the air, the rider's voice once per hard
// stop, and the message banner's fade.
#include "RideFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "game/vehicle/CarCollision.h"

using namespace engine;
using game::TheManager;

TEST_F(RideFixture, ResetLiftsAStuckRiderButNotOneInTheAir) {
    struct Case {
        const char* name;
        bool grounded, touched;
        bool resets;
    };
    const Case cases[] = {
        {"on its wheels", true, false, true},
        {"stuck on its side", false, true, true},
        {"in clean flight", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MC* m = Ride();
        bike()->SetEnabled(false); // the pose stays as the test puts it
        Transform* t = TheManager::carObject->transform();
        Rigidbody* rb = TheManager::carObject->GetComponent<Rigidbody>();
        rb->isKinematic = true;
        t->SetRotation(Euler(10, 30, 70));
        rb->SetAngularVelocity(vec3(0, 2, 0));
        const vec3 before = t->position();
        game::CarCollision* cc = TheManager::carCollision.get();
        cc->grounded = c.grounded;
        cc->touched = c.touched;
        m->ResetCar(); // the button R presses
        if (c.resets) {
            EXPECT_NEAR(t->position().y - before.y, 3, 1e-3f);
            const vec3 e = t->eulerAngles();
            EXPECT_NEAR(e.y, 30, 1e-2f);
            EXPECT_NEAR(std::fmod(e.x + 180, 360) - 180, 0, 1e-2f);
            EXPECT_NEAR(std::fmod(e.z + 180, 360) - 180, 0, 1e-2f);
            EXPECT_FALSE(cc->touched);
        } else {
            EXPECT_EQ(t->position(), before);
            EXPECT_NEAR(t->eulerAngles().z, 70, 1e-2f);
        }
    }
}

TEST_F(RideFixture, ResetKeyActsThroughItsButton) {
    MC* m = Ride();
    Seconds(1); // settled on its wheels
    const float y = TheManager::carObject->transform()->position().y;
    m->resetButton->SetActive(false); // off screen: the key does nothing
    Tap(Key::R);
    EXPECT_NEAR(TheManager::carObject->transform()->position().y, y, 0.05f);
    m->resetButton->SetActive(true);
    Tap(Key::R);
    EXPECT_GT(TheManager::carObject->transform()->position().y, y + 2.5f);
}

TEST_F(RideFixture, CrashVoicePlaysOncePerHardStop) {
    MC* m = Ride();
    ASSERT_FALSE(m->crashHumanClips.empty());
    Transform* t = TheManager::carObject->transform();
    Rigidbody* rb = TheManager::carObject->GetComponent<Rigidbody>();
    auto ride = [&](float speed, double seconds) {
        for (double s = 0; s < seconds; s += 1.0 / 60) {
            rb->SetVelocity(t->forward() * speed);
            Frames(1);
        }
    };
    ride(20, 0.3);
    EXPECT_EQ(m->crashClipsPlayed, 0);
    ride(0, 0.5); // a wall: one hard stop, however many steps it stays stopped
    EXPECT_EQ(m->crashClipsPlayed, 1);
    EXPECT_TRUE(m->effectAudioSource->isPlaying());
    ride(20, 0.3);
    ride(0, 0.3);
    EXPECT_EQ(m->crashClipsPlayed, 2);
    // No voices in the folder: a hard stop stays silent.
    m->crashHumanClips.clear();
    ride(20, 0.3);
    ride(0, 0.3);
    EXPECT_EQ(m->crashClipsPlayed, 2);
}

TEST_F(RideFixture, MessageFadesOverAFifthOfASecondACharacter) {
    for (int level : {0, 3}) {
        MC* m = Ride();
        m->eventLevel = level;
        m->OpenMessage("Twenty-three characters"); // 23 characters
        auto* fade = m->messageParent->GetComponent<TweenAlpha>();
        ASSERT_NE(fade, nullptr);
        EXPECT_EQ(m->messageLabel->text, "Twenty-three characters");
        EXPECT_FLOAT_EQ(fade->duration, level == 0 ? 11 : 4);
        EXPECT_TRUE(Shown(m->messageParent));
        Seconds(fade->duration + 0.5);
        EXPECT_LT(fade->value(), 0.01f);
        m->DisableMessage();
        EXPECT_FALSE(Shown(m->messageParent));
    }
}
