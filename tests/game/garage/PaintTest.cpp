// The colour editors on the real garage scene: their prices by class, the slider percentages, what each
// confirmation saves and charges, the saved look after back, the window tint's starting point, the
// keyboard, and every paid change read back from the save file after a restart.
#include "engine/content/Asset.h"
#include "engine/input/Key.h"
#include "engine/render/Projector.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "game/garage/GarageFormat.h"
#include "game/garage/MetallicButton.h"
#include "game/garage/SliderSetters.h"
#include "game/garage/TuningColorSetter.h"
#include "game/state/SavedKeys.h"
#include "game/vehicle/CarKeeper.h"
#include "tests/game/garage/GarageFixture.h"

#include <filesystem>
#include <functional>
#include <memory>

using namespace engine;
namespace keys = game::keys;
using game::CustomizeType;
using game::TheManager;
using M = game::MainGarageManager;

namespace {

const char* const kEditor = "/UI Root/Visual/EditorCorner/Editor";
const char* const kYes = "/UI Root/BuyConfirmation/Pivot/YesButton";

using Open = void (M::*)();
using MaterialRef = std::shared_ptr<Material>;

// An editor of one part: how it opens, the menu it opens from, the material it previews and its keys.
struct Part {
    const char* name;
    Open menu, editor;
    MaterialRef* material;
    const game::CarKey<Color>* colour;
    const game::CarKey<float>* softness;
    const game::CarKey<float>* metallic;
};

const Part kPaint[] = {
    {"body", &M::OpenPaint, &M::OpenFullPaint, &TheManager::carMainMaterial, &keys::CurrentBodyColor,
     &keys::CurrentBodySoftness, &keys::CurrentBodyMetallic},
    {"rims", &M::OpenPaint, &M::OpenRimPaint, &TheManager::rimMat, &keys::CurrentRimColor,
     &keys::CurrentRimSoftness, &keys::CurrentRimMetallic},
    {"calipers", &M::OpenPaint, &M::OpenCaliperPaint, &TheManager::caliperMat, &keys::CurrentCaliperColor,
     &keys::CurrentCaliperSoftness, &keys::CurrentCaliperMetallic},
    {"stripe", &M::OpenPaint, &M::OpenHoodPaint, &TheManager::hoodMat, &keys::CurrentHoodColor,
     &keys::CurrentHoodSoftness, &keys::CurrentHoodMetallic},
    {"accents", &M::OpenPaint, &M::OpenRoofPaint, &TheManager::roofMat, &keys::CurrentRoofColor,
     &keys::CurrentRoofSoftness, &keys::CurrentRoofMetallic},
    {"belly pan", &M::OpenPaint, &M::OpenSpoilerPaint, &TheManager::spoilerMat, &keys::CurrentSpoilerColor,
     &keys::CurrentSpoilerSoftness, &keys::CurrentSpoilerMetallic},
};

const Part kMetal[] = {
    {"body", &M::OpenMetal, &M::OpenFullMetal, &TheManager::carMainMaterial, &keys::CurrentBodyColor,
     &keys::CurrentBodySoftness, &keys::CurrentBodyMetallic},
    {"rims", &M::OpenMetal, &M::OpenRimMetal, &TheManager::rimMat, &keys::CurrentRimColor,
     &keys::CurrentRimSoftness, &keys::CurrentRimMetallic},
    {"stripe", &M::OpenMetal, &M::OpenHoodMetal, &TheManager::hoodMat, &keys::CurrentHoodColor,
     &keys::CurrentHoodSoftness, &keys::CurrentHoodMetallic},
    {"accents", &M::OpenMetal, &M::OpenRoofMetal, &TheManager::roofMat, &keys::CurrentRoofColor,
     &keys::CurrentRoofSoftness, &keys::CurrentRoofMetallic},
    {"belly pan", &M::OpenMetal, &M::OpenSpoilerMetal, &TheManager::spoilerMat, &keys::CurrentSpoilerColor,
     &keys::CurrentSpoilerSoftness, &keys::CurrentSpoilerMetallic},
    {"calipers", &M::OpenMetal, &M::OpenCaliperMetal, &TheManager::caliperMat, &keys::CurrentCaliperColor,
     &keys::CurrentCaliperSoftness, &keys::CurrentCaliperMetallic},
};

bool Near(Color a, Color b) {
    auto close = [](float x, float y) { return std::abs(x - y) < 1e-3f; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

class Paint : public GarageFixture {
protected:
    // The first run writes the first motorcycle's look; then the test's own keys, and the garage again.
    void OpenOn(const std::string& id, int32_t cash = 1000000, const std::function<void()>& keysOfTest = {}) {
        keys::Cash.Set(cash);
        keys::MainGarageOpenedNew.Set(10); // past the opening that asks for a rating
        if (keys::GameStatus.Get() == 0) {
            ASSERT_TRUE(OpenGarage());
        }
        keys::CurrentCarID.Set(id);
        keys::CarOwned(id).Set(1);
        if (keysOfTest) keysOfTest();
        keys::MainGarageOpenedNew.Set(10);
        ASSERT_TRUE(OpenGarage());
        ASSERT_EQ(gm()->currentCarID, id);
        gm()->OpenVisual();
        ASSERT_EQ(gm()->currentMenu, "Visual");
    }
    // From the customisation menu into one editor.
    void Enter(Open menu, Open editor) {
        (gm()->*menu)();
        (gm()->*editor)();
        Frames(2);
    }
    GameObject* Widget(const std::string& rest) const { return Find(std::string(kEditor) + rest); }
    // A press at the middle of the hue strip, as the player makes it: the hue becomes 0.5 (cyan).
    void PickHue() {
        GameObject* strip = Widget("/ColorSetter/Strip");
        ASSERT_TRUE(strip);
        ASSERT_EQ(UIEvents::Press(strip), "");
        ASSERT_EQ(UIEvents::Release(strip), "");
        Frames(1);
    }
    void ChooseFinish(const char* name) {
        ASSERT_EQ(Click(Ref<GameObject>(Widget(std::string("/MetalSelector/") + name))), "");
        Frames(1);
    }
    // The install button, then yes, as clicks.
    void Install() {
        ASSERT_EQ(Click(gm()->installButton), "");
        Frames(1);
        ASSERT_TRUE(gm()->confirmationOpen());
        ASSERT_EQ(Click(Ref<GameObject>(GameObject::Find(kYes))), "");
        Frames(2);
    }
    static game::TuningColorSetter& tcs() { return *gm()->tuningColorSetter; }
};

TEST_F(Paint, EveryEditorIsPricedByTheClassOfTheMotorcycle) {
    struct Case {
        Open menu, editor;
        int32_t base;
    };
    const Case colour[] = {{&M::OpenPaint, &M::OpenFullPaint, 500},
                           {&M::OpenPaint, &M::OpenRimPaint, 300},
                           {&M::OpenPaint, &M::OpenCaliperPaint, 50},
                           {&M::OpenPaint, &M::OpenHoodPaint, 100},
                           {&M::OpenPaint, &M::OpenRoofPaint, 100},
                           {&M::OpenPaint, &M::OpenSpoilerPaint, 100},
                           {nullptr, &M::OpenLeds, 500},
                           {nullptr, &M::OpenWindowTint, 200}};
    // The finishes' base by editor; gold is 14 times it.
    const Case metal[] = {{&M::OpenMetal, &M::OpenFullMetal, 50},   {&M::OpenMetal, &M::OpenRimMetal, 15},
                          {&M::OpenMetal, &M::OpenHoodMetal, 10},   {&M::OpenMetal, &M::OpenRoofMetal, 10},
                          {&M::OpenMetal, &M::OpenSpoilerMetal, 7}, {&M::OpenMetal, &M::OpenCaliperMetal, 4}};
    for (auto [id, level] : {std::pair{"010", 1}, std::pair{"040", 3}}) {
        SCOPED_TRACE(id);
        Prefs::OpenMemory();
        OpenOn(id);
        for (const Case& c : colour) {
            if (c.menu) (gm()->*c.menu)();
            (gm()->*c.editor)();
            EXPECT_EQ(gm()->currentCustomizationPrice, c.base * level);
            EXPECT_EQ(gm()->customizationCostLabel->text, game::WithThousands(int64_t{c.base * level}));
            gm()->BackButton();
            if (c.menu) gm()->BackButton();
        }
        for (const Case& c : metal) {
            Enter(c.menu, c.editor);
            auto* gold = Widget("/MetalSelector/Gold")->GetComponent<game::MetallicButton>();
            ASSERT_EQ(gold->priceMultiplier, 14);
            EXPECT_EQ(gold->priceLabel->text, "$ " + game::WithThousands(int64_t{c.base * 14 * level}));
            ChooseFinish("Gold");
            EXPECT_EQ(gm()->currentCustomizationPrice, c.base * 14 * level);
            gm()->BackButton();
            gm()->BackButton();
        }
    }
}

TEST_F(Paint, SliderPercentagesReadFromZeroAtTheirLowEndToOneHundredAtTheTop) {
    struct Case {
        float saved;
        const char* label;
    };
    // Glossiness fills its slider from 0.75 to 1; the tint slider's top is an alpha of 1 / 1.1.
    for (Case c : {Case{0.75f, "% 0"}, Case{0.97f, "% 88"}, Case{1.0f, "% 100"}}) {
        OpenOn("010", 1000, [&] { keys::CurrentBodySoftness("010").Set(c.saved); });
        Enter(&M::OpenPaint, &M::OpenFullPaint);
        EXPECT_EQ(Widget("/SoftnessSlider/SoftnessPercentage")->GetComponent<Label>()->text, c.label)
            << c.saved;
    }
    for (Case c : {Case{0.0f, "% 0"}, Case{0.5f, "% 55"}, Case{1 / 1.1f, "% 100"}}) {
        OpenOn("010", 1000, [&] { keys::CurrentWindowColor("010").Set(Color{0.1f, 0.1f, 0.1f, c.saved}); });
        gm()->OpenWindowTint();
        EXPECT_EQ(Widget("/TintSlider/TransparencyPercentage")->GetComponent<Label>()->text, c.label)
            << c.saved;
    }
}

TEST_F(Paint, BodyPaintUnderAVinylTintsTheVinylAndWithoutOneTakesAPlatingOff) {
    const Color body{0.3f, 0.3f, 0.3f, 1}, vinylTint{1, 1, 1, 1};
    for (const char* vinyl : {"002", "000"}) {
        SCOPED_TRACE(vinyl);
        Prefs::OpenMemory();
        OpenOn("010", 1000000, [&] {
            keys::CurrentVinylType("010").Set("Camouflage");
            keys::CurrentVinylName("010").Set(vinyl);
            keys::CurrentVinylColor("010").Set(vinylTint);
            keys::CurrentBodyColor("010").Set(body);
            keys::CurrentBodySoftness("010").Set(0.8f);
            keys::CurrentBodyMetallic("010").Set(1.0f); // a plated body
        });
        Enter(&M::OpenPaint, &M::OpenFullPaint);
        PickHue();
        const Color picked = tcs().rgba();
        Install();
        if (std::string(vinyl) != "000") {
            EXPECT_TRUE(Near(keys::CurrentVinylColor("010").Get(), picked));
            EXPECT_TRUE(Near(keys::CurrentBodyColor("010").Get(), body));
            EXPECT_FLOAT_EQ(keys::CurrentBodySoftness("010").Get(), 0.8f);
            EXPECT_FLOAT_EQ(keys::CurrentBodyMetallic("010").Get(), 1.0f);
        } else {
            EXPECT_TRUE(Near(keys::CurrentBodyColor("010").Get(), picked));
            EXPECT_FLOAT_EQ(keys::CurrentBodyMetallic("010").Get(), 0.0f);
            EXPECT_TRUE(Near(keys::CurrentVinylColor("010").Get(), vinylTint));
        }
        EXPECT_EQ(keys::Cash.Get(), 1000000 - 500);
        EXPECT_EQ(gm()->currentCustomizationMenu, "PaintMain");
    }
}

TEST_F(Paint, LeavingAnEditorUnpaidPutsTheSavedLookBack) {
    OpenOn("010");
    const std::string id = "010";
    for (const Part& p : kPaint) {
        SCOPED_TRACE(p.name);
        const Color saved = (*p.colour)(id).Get();
        Enter(p.menu, p.editor);
        PickHue();
        ASSERT_FALSE(Near((*p.material)->color, saved)); // the preview shows the new colour
        gm()->BackButton();
        EXPECT_TRUE(Near((*p.material)->color, saved));
        EXPECT_FLOAT_EQ((*p.material)->GetFloat("_Glossiness"),
                        (*p.softness)(id).Get() *
                            (p.material == &TheManager::rimMat ? 1 : TheManager::softnessMultiplier));
        gm()->BackButton();
    }
    for (const Part& p : kMetal) {
        SCOPED_TRACE(p.name);
        const Color saved = (*p.colour)(id).Get();
        Enter(p.menu, p.editor);
        ChooseFinish("Gold");
        ASSERT_FLOAT_EQ((*p.material)->GetFloat("_Metallic"), 1.0f);
        gm()->BackButton();
        EXPECT_TRUE(Near((*p.material)->color, saved));
        EXPECT_FLOAT_EQ((*p.material)->GetFloat("_Metallic"), (*p.metallic)(id).Get());
        gm()->BackButton();
    }
    // The underglow shows while it is edited and goes again, the blob shadow at its own strength.
    auto* shadow = gm()->carKeeper->shadowProjector->GetComponent<Projector>();
    const float shadowAlpha = shadow->material->color.a;
    ASSERT_NE(shadowAlpha, 0.1f);
    gm()->OpenLeds();
    PickHue();
    EXPECT_TRUE(Shown(gm()->carKeeper->ledProjector));
    EXPECT_FLOAT_EQ(shadow->material->color.a, 0.1f);
    gm()->BackButton();
    EXPECT_FALSE(Shown(gm()->carKeeper->ledProjector));
    EXPECT_FLOAT_EQ(shadow->material->color.a, shadowAlpha);
    const Color window = keys::CurrentWindowColor(id).Get();
    gm()->OpenWindowTint();
    PickHue();
    gm()->BackButton();
    EXPECT_TRUE(Near(TheManager::windowMat->color, window));
    EXPECT_EQ(keys::Cash.Get(), 1000000);
    EXPECT_EQ(gm()->currentCustomizationMenu, "Main");
}

TEST_F(Paint, TheTintEditorStartsFromTheSavedTintAndAHueChangeKeepsItsStrength) {
    // 0.95 is above what the slider can give: opening the editor still keeps it.
    for (float alpha : {0.5f, 0.95f}) {
        SCOPED_TRACE(alpha);
        Prefs::OpenMemory();
        const Color saved{0.1f, 0.6f, 0.2f, alpha};
        OpenOn("010", 1000000, [&] { keys::CurrentWindowColor("010").Set(saved); });
        // The body paint editor leaves its colour in the setter; the tint editor does not start from it.
        Enter(&M::OpenPaint, &M::OpenFullPaint);
        gm()->BackButton();
        gm()->BackButton();
        for (int round = 0; round < 3; ++round) {
            gm()->OpenWindowTint();
            EXPECT_TRUE(Near(tcs().colorToSet, keys::CurrentWindowColor("010").Get()));
            EXPECT_NEAR(tcs().transparency, alpha, 1e-5f);
            PickHue();
            Install();
            EXPECT_NEAR(keys::CurrentWindowColor("010").Get().a, alpha, 1e-5f) << "round " << round;
        }
    }
}

TEST_F(Paint, NothingIsChargedThatIsNotSavedAndTheWalletShowsEveryCharge) {
    OpenOn("010", 10000);
    // A kind with nothing to save is confirmed free.
    Enter(&M::OpenPaint, &M::OpenFullPaint);
    gm()->currentCustomizationName = CustomizeType::INTERIOR_PAINT;
    Install();
    EXPECT_EQ(keys::Cash.Get(), 10000);
    // The direct yes of the panel refreshes the wallet too.
    gm()->OpenCaliperPaint();
    PickHue();
    gm()->ConfirmationAskCustomization();
    ASSERT_TRUE(gm()->confirmationOpen());
    gm()->BuyCustomizationYes();
    EXPECT_EQ(keys::Cash.Get(), 10000 - 50);
    EXPECT_EQ(gm()->cashLabel->text, game::WithThousands(int64_t{10000 - 50}));
    // The wallet is read again at yes: a balance that fell meanwhile is not charged below zero.
    gm()->OpenHoodPaint();
    gm()->ConfirmationAskCustomization();
    ASSERT_TRUE(gm()->confirmationOpen());
    keys::Cash.Set(20);
    gm()->ConfirmYes();
    EXPECT_EQ(keys::Cash.Get(), 20);
    EXPECT_FALSE(gm()->confirmationOpen());
}

TEST_F(Paint, AnInstallConfirmsOnlyWhatTheVisibleButtonShows) {
    OpenOn("010");
    // A metal editor has nothing to install before a finish is chosen, from the keyboard neither.
    Enter(&M::OpenMetal, &M::OpenRimMetal);
    EXPECT_FALSE(Shown(gm()->installButton));
    gm()->ConfirmationAskCustomization();
    Key(Key::Enter);
    EXPECT_FALSE(gm()->confirmationOpen());
    // Back in the list of metal parts the last editor's kind is not for sale.
    ChooseFinish("Chrome");
    gm()->BackButton();
    gm()->ConfirmationAskCustomization();
    EXPECT_FALSE(gm()->confirmationOpen());
    // The price the panel showed is the price charged, whatever changes behind it.
    gm()->OpenSpoilerMetal();
    ChooseFinish("Chrome");
    const int32_t shown = gm()->currentCustomizationPrice;
    Key(Key::Enter);
    ASSERT_TRUE(gm()->confirmationOpen());
    EXPECT_EQ(gm()->buyPriceLabel->text, game::WithThousands(int64_t{shown}));
    gm()->currentCustomizationPrice = 1;
    Key(Key::Enter); // Enter answers yes
    EXPECT_EQ(keys::Cash.Get(), 1000000 - shown);
    EXPECT_FLOAT_EQ(keys::CurrentSpoilerMetallic("010").Get(), 1.0f);
    // Esc walks back a level at a time.
    EXPECT_EQ(gm()->currentCustomizationMenu, "MetalMain");
    Key(Key::Escape);
    EXPECT_EQ(gm()->currentCustomizationMenu, "Main");
    Key(Key::Escape);
    EXPECT_EQ(gm()->currentMenu, "Garage");
}

TEST_F(Paint, EveryPaidChangeIsThereAfterARestart) {
    const std::string save = (std::filesystem::path(::testing::TempDir()) / "paint_restart.db").string();
    std::filesystem::remove(save);
    ASSERT_TRUE(Prefs::OpenFile(save));
    OpenOn("010");

    std::vector<std::pair<const Part*, Color>> painted;
    int32_t spent = 0;
    for (const Part& p : kPaint) {
        Enter(p.menu, p.editor);
        tcs().SetHue(0.1f + 0.12f * static_cast<float>(painted.size()));
        painted.emplace_back(&p, tcs().rgba());
        spent += gm()->currentCustomizationPrice;
        Install();
        gm()->BackButton();
    }
    // Plating after paint: the rims and the accents end up gold.
    for (const Part* p : {&kMetal[1], &kMetal[3]}) {
        Enter(p->menu, p->editor);
        ChooseFinish("Gold");
        spent += gm()->currentCustomizationPrice;
        Install();
        gm()->BackButton();
    }
    gm()->OpenLeds();
    PickHue();
    const Color led = tcs().rgba();
    spent += gm()->currentCustomizationPrice;
    Install();
    gm()->OpenWindowTint();
    tcs().transparency = 0.3f;
    PickHue();
    const Color tint = tcs().rgba();
    spent += gm()->currentCustomizationPrice;
    Install();
    ASSERT_EQ(keys::Cash.Get(), 1000000 - spent);

    // The game quits and starts again on the same save file.
    LoadScene("Sandbox");
    Prefs::Close();
    ASSERT_TRUE(Prefs::OpenFile(save));
    for (auto* m : {&TheManager::carMainMaterial, &TheManager::hoodMat, &TheManager::caliperMat})
        if (*m) (*m)->color = Color::black();
    ASSERT_TRUE(OpenGarage());
    EXPECT_EQ(keys::Cash.Get(), 1000000 - spent);
    const Color gold = Widget("/MetalSelector/Gold")->GetComponent<game::MetallicButton>()->metallicColor;
    for (auto [p, colour] : painted) {
        SCOPED_TRACE(p->name);
        const bool plated = p->material == &TheManager::rimMat || p->material == &TheManager::roofMat;
        const Color shown = plated ? gold : colour;
        EXPECT_TRUE(Near((*p->colour)("010").Get(), shown));
        EXPECT_TRUE(Near((*p->material)->color, shown));
        EXPECT_FLOAT_EQ((*p->material)->GetFloat("_Metallic"), plated ? 1.0f : 0.0f);
    }
    EXPECT_EQ(keys::CarLedEnabled("010").Get(), 1);
    EXPECT_TRUE(Near(TheManager::carLedMat->color, led));
    EXPECT_TRUE(Near(TheManager::windowMat->color, tint));
    EXPECT_NEAR(keys::CurrentWindowColor("010").Get().a, 0.3f, 1e-5f);

    // The ride's colour pass shows the painted parts too, not only the garage's.
    TheManager::hoodMat->color = Color::black();
    TheManager::caliperMat->color = Color::black();
    TheManager::SetPartColors();
    EXPECT_TRUE(Near(TheManager::hoodMat->color, painted[3].second));
    EXPECT_TRUE(Near(TheManager::caliperMat->color, painted[2].second));
    LoadScene("Sandbox");
    Prefs::Close();
    std::filesystem::remove(save);
}

} // namespace

namespace {

TEST_F(Paint, PartsTheMotorcycleDoesNotHaveAreOfferedGreyedOut) {
    const std::string rows = "/UI Root/Visual/RowsCorner/Rows";
    auto enabled = [&](const std::string& button) {
        return Find(rows + button)->GetComponent<Button>()->isEnabled;
    };
    // The naked starter has no accents, belly pan or windscreen; the sport bike has all of them.
    for (auto [id, hasFairing] : {std::pair{"010", false}, std::pair{"040", true}}) {
        SCOPED_TRACE(id);
        Prefs::OpenMemory();
        OpenOn(id);
        EXPECT_EQ(enabled("/VisualButtonsPivot/Tint"), hasFairing);
        for (const char* part : {"Body", "Rims", "Calipers", "Stripe"}) {
            EXPECT_TRUE(enabled(std::string("/PaintButtonsPivot/PaintButtons/") + part)) << part;
            EXPECT_TRUE(enabled(std::string("/MetalButtonsPivot/MetalButtons/") + part)) << part;
        }
        EXPECT_EQ(enabled("/PaintButtonsPivot/PaintButtons/BellyPan"), hasFairing);
        EXPECT_EQ(enabled("/MetalButtonsPivot/MetalButtons/Accents"), hasFairing);
    }
    // A greyed button opens nothing.
    Prefs::OpenMemory();
    OpenOn("010");
    gm()->OpenPaint();
    EXPECT_NE(Click(Ref<GameObject>(Find(rows + "/PaintButtonsPivot/PaintButtons/Accents"))), "");
    EXPECT_EQ(gm()->currentCustomizationMenu, "PaintMain");
}

} // namespace
