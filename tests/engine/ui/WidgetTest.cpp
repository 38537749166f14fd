// Widgets: alpha along the tree, anchors at any window size, labels measured from the font, sprite
// fills as the renderer will draw them, sliders, text input and what the draw list hands the renderer.
#include "UiFixture.h"

#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiDrawList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace uitest;

namespace {

// Checks what widgets compute against numbers worked out by hand, using small trees built in code
// and the UiSandbox scene. Anchored positions, label sizes written back to the widget, and touch
// or typed input are checked after Frames has run the interface. Effective alpha, label layouts,
// sprite meshes and the draw list are asked for directly, with no frame between the change and the
// check. Keep that split when adding a check, since a missing Frames(1) would compare against the
// state before the change.
class Widgets : public UiFixture {};

TEST_F(Widgets, EffectiveAlphaIsTheProductAlongTheParents) {
    LoadScene("UiSandbox");
    auto* menu = Get<Panel>("/UI Root/Menu");
    auto* cards = Get<Panel>("/UI Root/Menu/Cards");
    auto* card = Get<Sprite>("/UI Root/Menu/Cards/Grid/Card1");
    auto* caption = Get<Label>("/UI Root/Menu/Cards/Grid/Card1/Caption");
    struct Case {
        float menu, cards, card, caption, expected;
    };
    // The third case multiplies 0.5 * 1 * 0.5 * 0.5 = 0.125. The last one shows that a single zero
    // at the top hides everything below it.
    for (Case c :
         {Case{1, 1, 1, 1, 1}, {0.5f, 0.5f, 1, 1, 0.25f}, {0.5f, 1, 0.5f, 0.5f, 0.125f}, {0, 1, 1, 1, 0}}) {
        menu->alpha = c.menu;
        cards->alpha = c.cards;
        card->alpha = c.card;
        caption->alpha = c.caption;
        // No frame runs after the four assignments, so finalAlpha has to reflect a parent's new
        // alpha at once.
        EXPECT_FLOAT_EQ(caption->finalAlpha(), c.expected);
    }
}

TEST_F(Widgets, AnchorsFollowTheScreenEdges) {
    GameObject* bar = Scene::Current().Create("Bar", Root()->transform());
    auto* w = bar->AddComponent<Sprite>();
    w->height = 60;
    w->pivot = Pivot::Top;
    // An anchor is a target, a fraction along it and an offset in units. Left at 0 + 10 and right
    // at 1 - 10 together set the width: at 1280 x 720 it is 1280 - 20 = 1260.
    w->leftAnchor = {AnchorTarget::Screen, 0, 10};
    w->rightAnchor = {AnchorTarget::Screen, 1, -10};
    w->topAnchor = {AnchorTarget::Screen, 1, -5};
    GameObject* badge = Scene::Current().Create("Badge", bar->transform());
    auto* b = badge->AddComponent<Sprite>();
    b->width = b->height = 40;
    b->rightAnchor = {AnchorTarget::Parent, 1, 0};
    for (vec2 screen : {vec2(1280, 720), vec2(960, 720), vec2(1920, 720)}) {
        UIRoot::SetScreenSize(screen);
        Frames(1);
        // The interface is 720 units high here and its width follows the aspect ratio, so 960 x
        // 720 gives 960 units.
        float unitsWide = 720 * screen.x / screen.y;
        EXPECT_FLOAT_EQ(w->width, unitsWide - 20);
        // With the pivot at the top, the position is that of the top edge: half of 720, less the
        // offset of 5.
        EXPECT_FLOAT_EQ(bar->transform()->localPosition.y, 355);
        EXPECT_FLOAT_EQ(w->height, 60) << "one edge keeps the size";
        // The child sits at its parent's right edge, laid out after it in the same pass.
        EXPECT_FLOAT_EQ(badge->transform()->position().x * 360, unitsWide / 2 - 10 - 20);
    }
}

TEST_F(Widgets, LabelsMeasureFromTheFontAndKeepToTheirBox) {
    // Stops the test here if the default font is absent, because the widths below are compared as
    // glyph widths.
    ASSERT_TRUE(FontMetrics::For(nullptr).hasFont()) << "content/Fonts/DejaVuSans.ttf";
    GameObject* g = Scene::Current().Create("Text", Root()->transform());
    auto* label = g->AddComponent<Label>();
    label->fontSize = 30;
    label->overflow = TextOverflow::ResizeFreely;
    label->text = "WWW";
    Frames(1);
    // Copied out because the next frame overwrites the label's width with that of the new text.
    float wide = label->width;
    label->text = "iii";
    Frames(1);
    EXPECT_GT(wide, 2 * label->width) << "widths come from the glyphs";
    EXPECT_NEAR(label->height, 30, 1) << "one line is the font size high";

    const std::string text = "The quick brown fox jumps over the lazy dog again and again";
    label->text = text;
    label->width = 200;
    label->overflow = TextOverflow::ResizeHeight;
    Frames(1);
    const TextLayout& l = label->layout();
    ASSERT_GT(l.lines.size(), 2u);
    // Joining the lines with single spaces rebuilds the sentence only if each break swallowed
    // exactly one space and no word was split or dropped.
    std::string joined;
    for (auto& line : l.lines) {
        EXPECT_LE(line.width, 200.001f) << line.text;
        joined += (joined.empty() ? "" : " ") + line.text;
    }
    EXPECT_EQ(joined, text) << "wrapping breaks at spaces and loses no words";
    // ResizeHeight keeps the width of 200 and writes the height of the wrapped text back to the
    // widget.
    EXPECT_FLOAT_EQ(label->height, l.size.y);

    label->overflow = TextOverflow::ClampContent;
    // Lines are about 30 high, so 70 has room for two (60) but not for a third (90), and the
    // layout reports the rest as clipped.
    label->height = 70;
    EXPECT_EQ(label->layout().lines.size(), 2u);
    EXPECT_TRUE(label->layout().clipped);
    label->height = -40; // anchors that cross leave no room: the first line still shows
    EXPECT_EQ(label->layout().lines.size(), 1u);
    // Dividing 1e30 by a line height gives a count that no 64-bit integer can hold, so this covers
    // a box too tall for its line count to be stored that way.
    label->height = 1e30f;
    EXPECT_FALSE(label->layout().clipped);
    label->height = 70;

    label->overflow = TextOverflow::ShrinkContent;
    EXPECT_LT(label->layout().fontSize, 30);
    EXPECT_LE(label->layout().size.y, 70.001f) << "shrunk until it fits";
    // More than two lines inside 70 units means the text shrank and still wraps, instead of being
    // cut to the two lines that fit at size 30.
    EXPECT_EQ(label->layout().lines.size() > 2, true);
}

TEST_F(Widgets, RadialFillShowsItsShareClockwiseFromTheTop) {
    const WidgetRect square{{-50, -50}, {50, 50}};
    // The square's half side of 50 is the circle's radius. The ring is 10 thick, so its inner
    // radius is 40.
    const float circle = std::numbers::pi_v<float> * 50 * 50;
    const float ring = circle - std::numbers::pi_v<float> * 40 * 40;
    for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        SpriteGeometry g{SpriteShape::Circle, square, 0, 10, FillType::Radial360, amount, false, 256};
        // Triangles have straight edges and only approximate the curve, hence a tolerance of 1% of
        // the full shape instead of equality.
        EXPECT_NEAR(BuildSpriteMesh(g).Area(), amount * circle, 0.01f * circle) << amount;
        g.shape = SpriteShape::Ring;
        EXPECT_NEAR(BuildSpriteMesh(g).Area(), amount * ring, 0.01f * ring) << amount;
    }
    // A quarter, clockwise from 12 o'clock, is the top-right quadrant; inverted, the top-left.
    SpriteGeometry quarter{SpriteShape::Rectangle, square, 0, 0, FillType::Radial360, 0.25f, false};
    SpriteMesh m = BuildSpriteMesh(quarter);
    // A quarter of the 100 x 100 square is 2500. The area alone would not tell which quarter, so
    // the corner positions are checked as well.
    EXPECT_NEAR(m.Area(), 2500, 1e-2f);
    EXPECT_TRUE(std::all_of(m.positions.begin(), m.positions.end(),
                            [](vec2 p) { return p.x >= -1e-4f && p.y >= -1e-4f; }));
    quarter.invertFill = true;
    m = BuildSpriteMesh(quarter);
    EXPECT_TRUE(std::all_of(m.positions.begin(), m.positions.end(),
                            [](vec2 p) { return p.x <= 1e-4f && p.y >= -1e-4f; }));
    // Arc angles are degrees clockwise from the top: a quarter runs from there to 90, while the
    // inverted quarter starts at 270 and ends back at the top.
    EXPECT_EQ(VisibleArc(0.25f, false).end, 90.0f);
    EXPECT_EQ(VisibleArc(0.25f, true).start, 270.0f);

    // Horizontal and vertical fills cut the shape, not its box.
    SpriteGeometry bar{SpriteShape::Triangle, square, 0, 0, FillType::Vertical, 0.5f, false};
    // The whole triangle is 100 * 100 / 2 = 5000. The upper half of its height is a similar
    // triangle with a quarter of that, 1250, which leaves 3750.
    EXPECT_NEAR(BuildSpriteMesh(bar).Area(), 3750, 1e-2f) << "the wide bottom half of a triangle";
    bar.fillType = FillType::Horizontal;
    bar.shape = SpriteShape::Rectangle;
    bar.invertFill = true;
    // Inverting a horizontal fill keeps the right half, so all x are at least 0 apart from
    // rounding.
    m = BuildSpriteMesh(bar);
    EXPECT_NEAR(m.Area(), 5000, 1e-2f);
    EXPECT_TRUE(std::all_of(m.positions.begin(), m.positions.end(), [](vec2 p) { return p.x >= -1e-4f; }));

    LoadScene("UiSandbox");
    auto* cooldown = Get<Sprite>("/UI Root/Menu/Cooldown");
    cooldown->fillAmount = 0.6f;
    // The outer radius is 50 and the inner 38, so 0.6 of the ring is about 1990. The margin of 40
    // allows for the straight edges.
    EXPECT_NEAR(cooldown->BuildMesh().Area(), 0.6f * (std::numbers::pi_v<float> * (2500 - 38 * 38)), 40);
}

TEST_F(Widgets, SliderFollowsTheTouchAndReportsChanges) {
    LoadScene("UiSandbox");
    GameObject* g = Find("/UI Root/Menu/Volume");
    auto* slider = g->GetComponent<Slider>();
    auto* fill = Get<Sprite>("/UI Root/Menu/Volume/Fill");
    auto* status = Get<Label>("/UI Root/Menu/Status");
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.5f) << "the content value is drawn from the start";
    // The bar spans 400 units around x = -100: a touch at 3/4 of it.
    vec2 at = Px({-100 + 100, 20});
    // The bar runs from -300 to 100, so x = 0 is 300 of its 400 units along, or 0.75.
    UIEvents::Touch(0, TouchPhase::Began, at);
    UIEvents::Touch(0, TouchPhase::Ended, at);
    Frames(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.75f);
    EXPECT_EQ(status->text, "VOLUME") << "onChange ran";
    // The thumb's position is relative to the middle of the bar: (0.75 - 0.5) * 400 = 100.
    EXPECT_NEAR(Find("/UI Root/Menu/Volume/Thumb")->transform()->localPosition.x, 100, 1e-3f);

    // Cleared so that another run of onChange would show up as "VOLUME" again.
    status->text = "";
    slider->SetValue(0.75f);
    EXPECT_EQ(status->text, "") << "no change, no onChange";
    // Five steps are the values 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25. Values beyond the
    // range are clamped, as 7 is to 1.
    slider->numberOfSteps = 5;
    slider->SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    slider->SetValue(7);
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(Widgets, TextInputTakesTypedTextWhenSelected) {
    LoadScene("UiSandbox");
    GameObject* g = Find("/UI Root/Menu/Name");
    auto* input = g->GetComponent<TextInput>();
    auto* shown = Get<Label>("/UI Root/Menu/Name/Text");
    EXPECT_EQ(shown->text, "YOUR NAME");
    // Typed and given a frame before the click, so text that was kept back instead of dropped
    // would turn up in the value later.
    UIEvents::TypeText("ignored");
    Frames(1);
    EXPECT_EQ(input->value, "") << "not selected yet";
    ASSERT_EQ(UIEvents::Click(g), "");
    // Without the newline, the first 12 code points are "Rider Zoë Ü " with its trailing space,
    // and Backspace removes that space. Counting bytes would stop earlier, since ë and Ü take two
    // bytes each in UTF-8.
    UIEvents::TypeText("Rider\n Zoë Ü 1234567");
    UIEvents::Key(UIKey::Backspace);
    Frames(1);
    EXPECT_EQ(input->value, "Rider Zoë Ü")
        << "no control characters, at most 12 code points, then one erased";
    EXPECT_EQ(shown->text, input->value);
}

TEST_F(Widgets, DrawListIsInDrawOrderWithAlphaAndClipping) {
    LoadScene("UiSandbox");
    Get<Panel>("/UI Root/Menu")->alpha = 0.5f;
    std::vector<UiDrawItem> items = CollectUiDrawList();
    ASSERT_FALSE(items.empty());
    EXPECT_TRUE(
        std::is_sorted(items.begin(), items.end(), [](auto& a, auto& b) { return a.order < b.order; }));
    // Returns the first item whose object has the name. The pointer leads into items, so the
    // vector must not change while it is in use.
    auto find = [&](const std::string& name) -> const UiDrawItem* {
        for (auto& i : items)
            if (i.widget->gameObject()->name == name) return &i;
        return nullptr;
    };
    EXPECT_EQ(find("Veil"), nullptr) << "the fader is at alpha 0";
    const UiDrawItem* background = find("Background");
    ASSERT_TRUE(background);
    EXPECT_EQ(items.front().widget, background->widget) << "depth -10 is drawn first";
    EXPECT_FLOAT_EQ(background->alpha, 0.5f);
    // The colour already carries the tree's alpha; multiplying it by the alpha field again would
    // give 0.25.
    EXPECT_FLOAT_EQ(background->color.a, 0.5f);
    EXPECT_EQ(background->screenCorners[0], vec2(0, 0));
    EXPECT_EQ(background->screenCorners[2], vec2(1280, 720));

    const UiDrawItem* caption = find("Caption");
    ASSERT_TRUE(caption && caption->label);
    EXPECT_EQ(caption->kind, UiDrawKind::Label);
    EXPECT_TRUE(caption->clipped);
    // At 1280 x 720 one unit is one pixel and the screen centre is (640, 360). The clipping area
    // is centred at (0, -220) with half sizes 450 and 120, so it spans (190, 20) to (1090, 260).
    EXPECT_EQ(caption->clipRect.min, vec2(640 - 450, 360 - 220 - 120));
    EXPECT_EQ(caption->clipRect.max, vec2(640 + 450, 360 - 220 + 120));
    const UiDrawItem* ring = find("Cooldown");
    ASSERT_TRUE(ring && ring->sprite);
    EXPECT_EQ(ring->sprite->shape, SpriteShape::Ring);
    // Sends the widget's local origin through its matrix; a position of (400, 20) from the centre
    // lands at pixel (1040, 380).
    vec4 centre = ring->localToScreen * vec4(0, 0, 0, 1);
    EXPECT_NEAR(centre.x, 640 + 400, 1e-3f);
    EXPECT_NEAR(centre.y, 360 + 20, 1e-3f);
}

} // namespace
