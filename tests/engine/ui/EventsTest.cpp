// Touches: which widget takes them, what a disabled one lets through, the order of press, drag and
// click, several fingers at once, and the last touch position in pixels and world coordinates.
#include "UiFixture.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Panel.h"

using namespace uitest;

namespace {

// A behaviour that takes clicks by registered method name rather than through UIEventHandler.
struct NamedClicks : Behaviour {
    int clicks = 0;
    void OnClick() { ++clicks; }
    // Registers the method under the name by which the event is delivered; without this entry the
    // click would have nothing to find.
    static void Describe(TypeInfo<NamedClicks>& t) { t.Method("OnClick", &NamedClicks::OnClick); }
};

class Events : public UiFixture {
protected:
    void RegisterTypes(TypeRegistry& r) override {
        UiFixture::RegisterTypes(r);
        r.Register<NamedClicks>("NamedClicks");
    }
};

TEST_F(Events, ClickGoesToTheTopmostAcceptingWidget) {
    // Three boxes stacked at the same point; each case changes one thing about them.
    struct Case {
        const char* what;
        // Applied after all three boxes are built and before the tap. Panelled is the child of the
        // panel object, not the panel itself.
        void (*change)(GameObject* low, GameObject* high, GameObject* panelled);
        const char* clicked;
    };
    // Unchanged, Panelled has widget depth 9 in a panel of depth -1, High has 5 and Low has 1.
    // High wins, since panel depth is compared before widget depth.
    const Case cases[] = {
        {"higher depth wins", [](GameObject*, GameObject*, GameObject*) {}, "High"},
        {"a higher panel depth beats widget depth",
         [](GameObject*, GameObject*, GameObject* p) {
             p->transform()->parent()->gameObject()->GetComponent<Panel>()->depth = 1;
         },
         "Panelled"},
        {"equal depth: later in the tree",
         [](GameObject* low, GameObject*, GameObject*) {
             low->GetComponent<Sprite>()->depth = 5;
             // Low was created before High, so at equal depth it would lose without this move to
             // the end of its siblings.
             low->transform()->SetAsLastSibling();
         },
         "Low"},
        {"a disabled button lets the touch through",
         [](GameObject*, GameObject* high, GameObject*) { high->AddComponent<Button>()->isEnabled = false; },
         "Low"},
        {"a disabled click area lets it through",
         [](GameObject*, GameObject* high, GameObject*) {
             high->GetComponent<ClickArea>()->SetEnabled(false);
         },
         "Low"},
        {"an inactive object lets it through",
         [](GameObject*, GameObject* high, GameObject*) { high->SetActive(false); }, "Low"},
        {"a transparent widget lets it through",
         [](GameObject*, GameObject* high, GameObject*) { high->GetComponent<Sprite>()->alpha = 0; }, "Low"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty scene and log, so neither a change nor an event carries
        // over to the next.
        Scene::ResetAll();
        log.clear();
        GameObject* panel = Scene::Current().Create("Layer", Root()->transform());
        panel->AddComponent<Panel>()->depth = -1; // below, though its box has the highest widget depth
        GameObject* panelled = Box("Panelled", {0, 0}, {100, 100}, 9, panel);
        GameObject* low = Box("Low", {0, 0}, {200, 200}, 1);
        // Spans -40 to 60 across, so the tap at 0 is inside all three boxes and only depth, order
        // or state decides.
        GameObject* high = Box("High", {10, 0}, {100, 100}, 5);
        c.change(low, high, panelled);
        int calledBefore = 0;
        // Only the disabled-button case gives High a Button. The counter shows that its binding
        // stays silent while Low takes the click.
        if (Button* b = high->GetComponent<Button>())
            b->onClick.push_back(UIBinding::Call([&] { ++calledBefore; }));
        Tap(Px({0, 0}));
        // One tap logs press, release and click for a single widget. The assertion also guards the
        // index into the log below.
        ASSERT_EQ(log.size(), 3u) << testing::PrintToString(log);
        EXPECT_EQ(log[2], std::string(c.clicked) + ":click");
        EXPECT_EQ(calledBefore, 0) << "a disabled button calls nothing";
        // The next round resets the scene, so the fixture must not hand out this round's root
        // again.
        ForgetRoot();
    }
}

TEST_F(Events, PressDragAndDragEndInOrderWithDeltas) {
    Box("Knob", {0, 0}, {100, 100});
    vec2 p = Px({0, 0});
    UIEvents::Touch(0, TouchPhase::Began, p);
    UIEvents::Touch(0, TouchPhase::Moved, p + vec2(3, 0)); // under the drag threshold
    // The first drag reports the whole way from the press, including the 3 pixels held back
    // before: (20,-4). The next adds (10,0), which makes the (30,-4) of the full movement.
    UIEvents::Touch(0, TouchPhase::Moved, p + vec2(20, -4));
    UIEvents::Touch(0, TouchPhase::Moved, p + vec2(30, -4));
    UIEvents::Touch(0, TouchPhase::Ended, p + vec2(30, -4));
    Frames(1);
    const std::vector<std::string> expected = {"Knob:press",      "Knob:dragstart", "Knob:drag(20,-4)",
                                               "Knob:drag(10,0)", "Knob:dragend",   "Knob:release"};
    EXPECT_EQ(log, expected) << "a drag is no click, and the deltas add up to the movement";
}

TEST_F(Events, ClickNeedsReleaseOverThePressedWidget) {
    Box("A", {-200, 0}, {100, 100});
    Box("B", {200, 0}, {100, 100});
    // The slide between the boxes is about 400 pixels, far below this, so what prevents the click
    // is the release over another widget and not a drag.
    UIEvents::dragThreshold = 1000; // a slide without a drag
    UIEvents::Touch(0, TouchPhase::Began, Px({-200, 0}));
    UIEvents::Touch(0, TouchPhase::Ended, Px({200, 0}));
    Frames(1);
    // The threshold is static and shared with the other tests, so it is put back before anything
    // is checked.
    UIEvents::dragThreshold = 5;
    EXPECT_EQ(log, (std::vector<std::string>{"A:press", "A:release"})) << "B never pressed, A not clicked";
}

TEST_F(Events, EachFingerKeepsItsOwnWidget) {
    Box("Gas", {400, 0}, {100, 100});
    Box("Steer", {-400, 0}, {100, 100});
    UIEvents::Touch(0, TouchPhase::Began, Px({400, 0}));
    UIEvents::Touch(1, TouchPhase::Began, Px({-400, 0}));
    // 20 units are enough to start a drag, so Steer gets no click on release, while Gas, held
    // still by the other finger, does.
    UIEvents::Touch(1, TouchPhase::Moved, Px({-380, 0}));
    UIEvents::Touch(1, TouchPhase::Ended, Px({-380, 0}));
    Frames(1);
    // Finger 1 has come and gone, yet finger 0 still holds its own widget.
    EXPECT_EQ(UIEvents::pressedObject(0)->name, "Gas");
    EXPECT_EQ(UIEvents::pressedObject(1), nullptr);
    UIEvents::Touch(0, TouchPhase::Ended, Px({400, 0}));
    Frames(1);
    const std::vector<std::string> expected = {"Gas:press",        "Steer:press",   "Steer:dragstart",
                                               "Steer:drag(20,0)", "Steer:dragend", "Steer:release",
                                               "Gas:release",      "Gas:click"};
    EXPECT_EQ(log, expected);
    // The last event handled was the release of finger 0.
    EXPECT_EQ(UIEvents::currentTouchID, 0);
}

TEST_F(Events, LastTouchPositionInPixelsAndWorldAtAnyWindowSize) {
    // The second size doubles the first; the third has another aspect ratio, which shows that only
    // the height sets the scale.
    for (vec2 screen : {vec2(1280, 720), vec2(2560, 1440), vec2(1000, 800)}) {
        SCOPED_TRACE(testing::PrintToString(std::vector<float>{screen.x, screen.y}));
        UIRoot::SetScreenSize(screen);
        GameObject* box = Box("Box", {300, 100}, {50, 50});
        // The box's centre in pixels: interface units scaled by the window height.
        vec2 px = screen * 0.5f + vec2(300, 100) * (screen.y / 720);
        // At 2560 by 1440 the scale is 2, so the point is (1280,720) + (600,200) = (1880,920).
        UIEvents::Touch(0, TouchPhase::Began, px);
        UIEvents::Touch(0, TouchPhase::Ended, px);
        Frames(1);
        EXPECT_EQ(log.back(), "Box:click");
        // Exact equality, as the position is kept in the pixels that were sent, with no
        // conversion.
        EXPECT_EQ(UIEvents::lastTouchPosition, px);
        // The root maps 720 units onto world height 2.
        EXPECT_NEAR(UIEvents::lastWorldPosition.x, 300 / 360.0f, 1e-5f);
        EXPECT_NEAR(UIEvents::lastWorldPosition.y, 100 / 360.0f, 1e-5f);
        // Removed at once so that the next size has a single box under the touch.
        Scene::Current().DestroyImmediate(box);
        log.clear();
    }
}

TEST_F(Events, TouchesAndTheMouseComeFromTheInputModule) {
    Box("Gas", {400, 0}, {100, 100});
    auto& q = Input::queue();
    // The left mouse button is touch 0 until a real touch arrives.
    q.Push(InputEvent::Mouse(InputEvent::Type::MouseDown, Px({400, 0})));
    Frames(1);
    EXPECT_EQ(UIEvents::pressedObject(0)->name, "Gas");
    q.Push(InputEvent::Mouse(InputEvent::Type::MouseUp, Px({400, 0})));
    Frames(2);
    // The touch keeps its own id, 3, and is looked up by it below.
    q.Push(InputEvent::TouchEvent(InputEvent::Type::TouchDown, 3, Px({400, 0})));
    Frames(1);
    EXPECT_EQ(UIEvents::pressedObject(3)->name, "Gas");
    q.Push(InputEvent::TouchEvent(InputEvent::Type::TouchUp, 3, Px({400, 0})));
    Frames(2);
    // Mouse and finger produce the same sequence, so widgets need not tell them apart.
    EXPECT_EQ(log, (std::vector<std::string>{"Gas:press", "Gas:release", "Gas:click", "Gas:press",
                                             "Gas:release", "Gas:click"}));
}

TEST_F(Events, BehavioursWithoutTheInterfaceGetEventsByName) {
    GameObject* g = Box("Named", {0, 0}, {100, 100});
    auto* named = g->AddComponent<NamedClicks>();
    Tap(Px({0, 0}));
    EXPECT_EQ(named->clicks, 1);
    named->SetEnabled(false);
    Tap(Px({0, 0}));
    EXPECT_EQ(named->clicks, 1) << "a disabled behaviour gets nothing";
}

TEST_F(Events, DirectEventsRefuseWhatAPlayerCouldNotTouch) {
    GameObject* g = Box("Target", {0, 0}, {100, 100});
    auto* button = g->AddComponent<Button>();
    int clicks = 0;
    button->onClick.push_back(UIBinding::Call([&] { ++clicks; }));
    // An empty string means the event was delivered; otherwise the text gives the reason for the
    // refusal.
    EXPECT_EQ(UIEvents::Click(g), "");
    EXPECT_EQ(clicks, 1);
    button->isEnabled = false;
    EXPECT_NE(UIEvents::Click(g).find("disabled"), std::string::npos);
    button->isEnabled = true;
    // The button is enabled again first, so the click area is the only cause left for the refusal.
    g->GetComponent<ClickArea>()->SetEnabled(false);
    EXPECT_NE(UIEvents::Press(g).find("click area"), std::string::npos);
    EXPECT_EQ(clicks, 1);
    // The log holds just the first click, which shows that a direct Click sends press and release
    // as well.
    EXPECT_EQ(log, (std::vector<std::string>{"Target:press", "Target:release", "Target:click"}))
        << "refused events send nothing";
}

} // namespace
