// The scroll view of cards: centring on a child, the momentum a flick carries (and zeroing it), and
// clipping of what lies outside the view.
#include "UiFixture.h"

#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

using namespace uitest;

namespace {

class Scrolling : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        LoadScene("UiSandbox");
        view = Get<ScrollView>("/UI Root/Menu/Cards");
        center = Get<CenterOnChild>("/UI Root/Menu/Cards/Grid");
        ASSERT_TRUE(view && center);
    }
    // A card's x in interface units from the screen centre.
    float X(int card) {
        return Find("/UI Root/Menu/Cards/Grid/Card" + std::to_string(card))->transform()->position().x * 360;
    }
    // Two frames of a finger moving left 150 pixels a frame on a card, then lifting.
    void Flick() {
        vec2 p = Px({0, -220});
        UIEvents::Touch(0, TouchPhase::Began, p);
        Frames(1);
        UIEvents::Touch(0, TouchPhase::Moved, p - vec2(150, 0));
        Frames(1);
        UIEvents::Touch(0, TouchPhase::Moved, p - vec2(300, 0));
        Frames(1);
        UIEvents::Touch(0, TouchPhase::Ended, p - vec2(300, 0));
        Frames(1);
    }
    ScrollView* view = nullptr;
    CenterOnChild* center = nullptr;
};

TEST_F(Scrolling, CenterOnBringsACardToTheMiddle) {
    int centred = 0;
    center->onCenter.push_back(UIBinding::Call([&] { ++centred; }));
    center->CenterOn(Find("/UI Root/Menu/Cards/Grid/Card3"));
    EXPECT_EQ(center->centeredObject->name, "Card3");
    Seconds(2);
    EXPECT_NEAR(X(3), 0, 0.5f);
    EXPECT_NEAR(X(4), 300, 0.5f);
    EXPECT_EQ(centred, 1);
    // The window stays where it was while the contents moved under it.
    EXPECT_NEAR(view->panel()->clipCenterWorld().x, 0, 1e-5f);
}

TEST_F(Scrolling, AFlickCarriesFurtherUnlessMomentumIsZero) {
    struct Case {
        float momentumAmount;
        int centred;
    };
    // The flick moves the cards 300 units: the nearest card is then Card2; with momentum they coast
    // on and the card nearest where they would stop is Card3.
    for (Case c : {Case{0, 2}, Case{35, 3}}) {
        SCOPED_TRACE(c.momentumAmount);
        view->ResetPosition();
        Frames(1);
        view->momentumAmount = c.momentumAmount;
        Flick();
        EXPECT_EQ(view->currentMomentum, vec3(0)) << "centring takes over from the momentum";
        ASSERT_TRUE(center->centeredObject);
        EXPECT_EQ(center->centeredObject->name, "Card" + std::to_string(c.centred));
        Seconds(2);
        EXPECT_NEAR(X(c.centred), 0, 0.5f);
    }
}

TEST_F(Scrolling, ZeroedMomentumStopsTheCoasting) {
    center->SetEnabled(false);
    view->restrictWithinPanel = false;
    Flick();
    ASSERT_LT(view->currentMomentum.x, -100);
    float before = X(1);
    Frames(2);
    EXPECT_LT(X(1), before - 5) << "coasting";
    view->currentMomentum = vec3(0);
    before = X(1);
    Frames(10);
    EXPECT_EQ(X(1), before);
}

TEST_F(Scrolling, CardsOutsideTheViewAreClippedFromTouches) {
    EXPECT_EQ(UIEvents::HitTest(Px({300, -220}))->name, "Card2");
    EXPECT_EQ(UIEvents::HitTest(Px({600, -220})), nullptr) << "Card3 lies beyond the clip's right edge (450)";
    center->CenterOn(Find("/UI Root/Menu/Cards/Grid/Card3"));
    Seconds(2);
    EXPECT_EQ(UIEvents::HitTest(Px({0, -220}))->name, "Card3");
}

} // namespace
