// Tweeners: real-time playing while paused, restarts from the start value, ping-pong and loop timing,
// delays, reverse play, finishing, and curves.
#include "UiFixture.h"

#include "engine/core/Time.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"

using namespace uitest;

namespace {

class Tweeners : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadScene("UiSandbox");
    }
};

TEST_F(Tweeners, FadeInPlaysInRealTimeWhilePausedAndGameTimeOneWaits) {
    Time::timeScale = 0;
    auto* fader = Get<Panel>("/UI Root/Fader");
    auto* fade = Get<TweenAlpha>("/UI Root/Fader");
    auto* clock = Get<TweenAlpha>("/UI Root/GameClockFade");
    ASSERT_TRUE(fader && fade && clock);

    // What the game does to show a panel: alpha 0, then restart the tweener.
    fader->alpha = 0;
    fade->Restart();
    clock->Restart();
    Seconds(0.25);
    EXPECT_NEAR(fader->alpha, 0.5f, 1e-4f);
    Seconds(0.25);
    EXPECT_EQ(fader->alpha, 1.0f) << "reaches its end after its duration of real time";
    EXPECT_FALSE(fade->enabled()) << "a Once tweener switches itself off at the end";
    EXPECT_EQ(Get<Widget>("/UI Root/GameClockFade")->alpha, 0.0f) << "game time stands still at time scale 0";
    EXPECT_TRUE(clock->enabled());

    Time::timeScale = 1;
    Seconds(0.5);
    EXPECT_EQ(Get<Widget>("/UI Root/GameClockFade")->alpha, 1.0f);

    // Restarted after it finished: from 0 again.
    fade->Restart();
    EXPECT_EQ(fader->alpha, 0.0f);
    Seconds(0.5);
    EXPECT_EQ(fader->alpha, 1.0f);
}

TEST_F(Tweeners, RestartedScaleTweenerBeginsAgainFromItsFromValue) {
    GameObject* button = Find("/UI Root/Menu/PlayButton");
    auto* scale = button->GetComponent<TweenScale>();
    ASSERT_EQ(UIEvents::Click(button), "");
    EXPECT_EQ(button->transform()->localScale, vec3(1.2f, 1.2f, 1)) << "the click restarted it at once";
    Seconds(0.1);
    float mid = button->transform()->localScale.x;
    EXPECT_LT(mid, 1.2f);
    EXPECT_GT(mid, 1.0f);
    // Restarted in the middle of its run: back to the from value, and the full duration again.
    ASSERT_EQ(UIEvents::Click(button), "");
    EXPECT_EQ(button->transform()->localScale.x, 1.2f);
    Seconds(0.1);
    EXPECT_NEAR(button->transform()->localScale.x, mid, 1e-5f);
    Seconds(0.1);
    EXPECT_EQ(button->transform()->localScale, vec3(1, 1, 1));
    EXPECT_FALSE(scale->enabled());
    ASSERT_EQ(UIEvents::Click(button), "");
    EXPECT_EQ(button->transform()->localScale.x, 1.2f) << "and again after it finished";

    // Restarted by a touch during a frame: it holds its start value for the rest of that frame.
    Seconds(0.5);
    Tap(Px({-300, 120}));
    EXPECT_EQ(button->transform()->localScale.x, 1.2f);
    Seconds(0.2);
    EXPECT_EQ(button->transform()->localScale.x, 1.0f);
    EXPECT_FALSE(scale->enabled());
}

TEST_F(Tweeners, BeginPlaysOnceFromTheCurrentValueAndReusesTheTweener) {
    GameObject* g = Find("/UI Root/Menu/PlayButton");
    g->transform()->localPosition = {10, 0, 0};
    TweenPosition* move = TweenPosition::Begin(g, 1, {30, 0, 0});
    EXPECT_EQ(move->from, vec3(10, 0, 0));
    Seconds(0.5);
    EXPECT_NEAR(g->transform()->localPosition.x, 20, 1e-3f);
    // Begun again part-way: the same tweener, now from where the object is, in world space when asked.
    g->transform()->SetPosition({5, 5, 5});
    EXPECT_EQ(TweenPosition::Begin(g, 2, {0, 0, 0}, true), move);
    EXPECT_TRUE(move->worldSpace);
    EXPECT_NEAR(glm::length(move->from - vec3(5, 5, 5)), 0, 1e-4f);
    EXPECT_EQ(move->style, TweenStyle::Once);
    Seconds(2);
    EXPECT_NEAR(glm::length(g->transform()->position()), 0, 1e-4f);
    EXPECT_FALSE(move->enabled());
}

TEST_F(Tweeners, PingPongOfThreeSecondsIsBackAfterSix) {
    auto* pulse = Get<TweenPosition>("/UI Root/Pulse");
    pulse->Restart();
    struct Step {
        double seconds;
        float y;
    };
    // from y -300 to -100 with a symmetric ease-in-out: the middle of each leg is halfway.
    for (Step s : {Step{1.5, -200}, {1.5, -100}, {1.5, -200}, {1.5, -300}, {3, -100}}) {
        Seconds(s.seconds);
        EXPECT_NEAR(pulse->transform()->localPosition.y, s.y, 1e-2f) << "at " << Time::unscaledTime << " s";
        EXPECT_EQ(pulse->transform()->localPosition.x, -560.0f);
    }
}

TEST_F(Tweeners, LoopWrapsAndKeepsGoing) {
    auto* spin = Get<TweenRotation>("/UI Root/Spinner");
    spin->Restart();
    Seconds(2.5);
    EXPECT_NEAR(spin->tweenFactor(), 0.25f, 1e-4f);
    EXPECT_NEAR(spin->transform()->localEulerAngles().z, 270, 1e-2f); // -90 degrees
    EXPECT_TRUE(spin->enabled());
}

TEST_F(Tweeners, DelayReverseAndFinishedBindings) {
    GameObject* g = Find("/UI Root/Pulse");
    auto* t = g->AddComponent<TweenAlpha>();
    t->from = 0;
    t->to = 1;
    t->duration = 0.5f;
    t->delay = 0.25f;
    int finished = 0;
    float alphaAtFinish = -1;
    t->onFinished.push_back(UIBinding::Call([&] {
        ++finished;
        alphaAtFinish = g->GetComponent<Widget>()->alpha;
        EXPECT_EQ(Tweener::current.get(), t);
    }));
    t->Restart();
    Seconds(0.25);
    EXPECT_NEAR(t->tweenFactor(), 0.0f, 1e-6f) << "nothing moves during the delay";
    Seconds(0.5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(alphaAtFinish, 1.0f);
    Seconds(1);
    EXPECT_EQ(finished, 1) << "once";

    // Reverse from the end: the delay again, then back to the from value.
    t->PlayReverse();
    t->ResetToBeginning();
    EXPECT_EQ(g->GetComponent<Widget>()->alpha, 1.0f) << "the beginning of a reverse run is the to value";
    Seconds(0.75);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(g->GetComponent<Widget>()->alpha, 0.0f);
}

TEST_F(Tweeners, ACurveShapesTheEasedProgress) {
    auto* pulse = Get<TweenPosition>("/UI Root/Pulse");
    // A curve after the easing: up and back down, flat outside its keys.
    TweenCurve bump{{{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}}};
    EXPECT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_NEAR(bump.Evaluate(0.25f), 0.5f, 1e-6f);
    EXPECT_EQ(bump.Evaluate(2), 0.0f);
    EXPECT_EQ(TweenCurve{}.Evaluate(0.3f), 0.3f);

    // On a tweener: there and back in one run, after the easing.
    pulse->curve = bump;
    pulse->easing = Easing::Linear;
    pulse->style = TweenStyle::Once;
    pulse->Restart();
    Seconds(1.5);
    EXPECT_NEAR(pulse->transform()->localPosition.y, -100, 1e-2f);
    Seconds(1.5);
    EXPECT_NEAR(pulse->transform()->localPosition.y, -300, 1e-2f);
}

} // namespace
