// Type registration and frame hooks of the interface toolkit.
#include "engine/ui/UiSystem.h"

#include "engine/content/RequiredResources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/FrameLoop.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/DragScrollView.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenColor.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/UiLayout.h"

namespace engine {

// Joins the interface toolkit to the engine in two steps: one makes its enums, value types and
// components known to the type registry by name, the other puts its work into the frame loop. Enum
// values go in as pairs of a string and an enumerator, so the text TopLeft can stand for
// Pivot::TopLeft. In a frame, the Events hook dispatches pending interface events, and the Tweens
// hook advances the tweeners and then lays out the widgets. The hook ids live in function statics,
// which lets a second install take the place of the first.
void RegisterUiTypes(TypeRegistry& r) {
    // The string is tied to the enumerator itself, so reordering Pivot changes nothing here, while
    // changing a string breaks whatever text still uses the old one.
    r.Enum<Pivot>("Pivot", {{"TopLeft", Pivot::TopLeft},
                            {"Top", Pivot::Top},
                            {"TopRight", Pivot::TopRight},
                            {"Left", Pivot::Left},
                            {"Center", Pivot::Center},
                            {"Right", Pivot::Right},
                            {"BottomLeft", Pivot::BottomLeft},
                            {"Bottom", Pivot::Bottom},
                            {"BottomRight", Pivot::BottomRight}});
    r.Enum<AnchorTarget>(
        "AnchorTarget",
        {{"None", AnchorTarget::None}, {"Parent", AnchorTarget::Parent}, {"Screen", AnchorTarget::Screen}});
    r.Enum<TextAlignment>(
        "TextAlignment",
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    r.Enum<TextOverflow>("TextOverflow", {{"ShrinkContent", TextOverflow::ShrinkContent},
                                          {"ClampContent", TextOverflow::ClampContent},
                                          {"ResizeFreely", TextOverflow::ResizeFreely},
                                          {"ResizeHeight", TextOverflow::ResizeHeight}});
    r.Enum<LabelEffect>(
        "LabelEffect",
        {{"None", LabelEffect::None}, {"Shadow", LabelEffect::Shadow}, {"Outline", LabelEffect::Outline}});
    r.Enum<SpriteShape>("SpriteShape", {{"Rectangle", SpriteShape::Rectangle},
                                        {"RoundedRectangle", SpriteShape::RoundedRectangle},
                                        {"Circle", SpriteShape::Circle},
                                        {"Ring", SpriteShape::Ring},
                                        {"Triangle", SpriteShape::Triangle},
                                        {"Arrow", SpriteShape::Arrow}});
    r.Enum<FillType>("FillType", {{"None", FillType::None},
                                  {"Horizontal", FillType::Horizontal},
                                  {"Vertical", FillType::Vertical},
                                  {"Radial360", FillType::Radial360}});
    r.Enum<FillDirection>("FillDirection", {{"LeftToRight", FillDirection::LeftToRight},
                                            {"RightToLeft", FillDirection::RightToLeft},
                                            {"BottomToTop", FillDirection::BottomToTop},
                                            {"TopToBottom", FillDirection::TopToBottom}});
    r.Enum<ScrollMovement>("ScrollMovement", {{"Horizontal", ScrollMovement::Horizontal},
                                              {"Vertical", ScrollMovement::Vertical},
                                              {"Unrestricted", ScrollMovement::Unrestricted}});
    r.Enum<DragEffect>("DragEffect", {{"None", DragEffect::None},
                                      {"Momentum", DragEffect::Momentum},
                                      {"MomentumAndSpring", DragEffect::MomentumAndSpring}});
    r.Enum<TweenStyle>(
        "TweenStyle",
        {{"Once", TweenStyle::Once}, {"Loop", TweenStyle::Loop}, {"PingPong", TweenStyle::PingPong}});
    RegisterTweenTypes(r); // the easing names tweeners use

    // A plain struct, not a component: Widget::Describe exposes four fields of this type, and
    // WidgetAnchor::Describe gives their target, relative and absolute values.
    r.Register<WidgetAnchor>("WidgetAnchor");
    r.Register<CurveKey>("CurveKey");
    r.Register<TweenCurve>("TweenCurve");

    // Bases before the types that name them with Base<>().
    r.Register<UIRoot>("UIRoot");
    // UITexture::Describe names Widget as its base, so this line has to stay above the one for
    // UITexture.
    r.Register<Widget>("Widget");
    r.Register<Panel>("Panel");
    r.Register<Label>("Label");
    r.Register<Sprite>("Sprite");
    r.Register<UITexture>("UITexture");
    r.Register<ClickArea>("ClickArea");
    r.Register<Button>("Button");
    r.Register<ProgressBar>("ProgressBar");
    r.Register<Slider>("Slider");
    r.Register<ScrollView>("ScrollView");
    r.Register<CenterOnChild>("CenterOnChild");
    r.Register<DragScrollView>("DragScrollView");
    r.Register<TextInput>("TextInput");
    r.Register<Tweener>("Tweener");
    r.Register<TweenAlpha>("TweenAlpha");
    r.Register<TweenPosition>("TweenPosition");
    r.Register<TweenScale>("TweenScale");
    r.Register<TweenRotation>("TweenRotation");
    r.Register<TweenColor>("TweenColor");

    RequiredResources::Add<Font>(FontMetrics::defaultFontPath, "engine/ui");
}

// Removes the hooks of an earlier call by their saved ids, clears the event state and adds both
// hooks again, so two calls still leave one dispatch and one layout per frame.
void InstallUi() {
    // Zero stands for no hook yet, which relies on AddHook not handing out 0 as an id.
    static int eventsHook = 0, tweensHook = 0;
    // The saved id outlives FrameLoop::ClearHooks, so it may name a hook that is already gone, and
    // RemoveHook has to accept that.
    if (eventsHook) FrameLoop::RemoveHook(eventsHook);
    if (tweensHook) FrameLoop::RemoveHook(tweensHook);
    // Done before the new hooks exist, so their first dispatch starts without state from an
    // earlier run.
    UIEvents::Reset();
    // Neither hook captures anything: both reach their state through static functions, so no
    // object has to outlive them.
    eventsHook = FrameLoop::AddHook(FramePhase::Events, [] { UIEvents::DispatchPending(); });
    tweensHook = FrameLoop::AddHook(FramePhase::Tweens, [] {
        // Tweeners go first so that layout sees the sizes and positions they set in this frame.
        // The other way round, anchored children would trail an animated parent by a frame.
        Tweener::AdvanceAll();
        // Layout has the last word: an anchored axis overwrites localPosition, so a value a
        // tweener has just put there is lost.
        UiLayout::Run();
    });
}

} // namespace engine
