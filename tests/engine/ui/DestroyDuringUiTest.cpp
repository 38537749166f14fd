// Interface walks whose handlers destroy what comes later at once: layout, an event going to each
// component of an object, hover and selection moving on, touches forgotten mid-gesture and a
// tweener that ends. The walk skips what is gone, reads no freed memory and goes on with the rest.
#include "UiFixture.h"

#include "engine/ui/Tweener.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <utility>

using namespace uitest;

namespace {

std::vector<std::string> g_log;

// Runs a strike once; the strike may destroy whoever holds it.
void StrikeOnce(std::function<void()>& strike) {
    if (auto s = std::exchange(strike, nullptr)) s();
}

// Notes the events it hears as "<id>:<event>"; at one of them runs its strike.
struct Noter : Behaviour, UIEventHandler {
    std::string id;
    std::string at;
    std::function<void()> strike;
    void Note(const char* event) {
        g_log.push_back(id + ":" + event);
        if (at == event) StrikeOnce(strike);
    }
    void OnPress(bool p) override { Note(p ? "press" : "release"); }
    void OnClick() override { Note("click"); }
    void OnDragStart() override { Note("dragstart"); }
    void OnDrag(vec2) override { Note("drag"); }
    void OnDragEnd() override { Note("dragend"); }
    void OnHover(bool over) override { Note(over ? "hover" : "unhover"); }
    void OnSelect(bool selected) override { Note(selected ? "select" : "unselect"); }
};

// A widget that notes its layout and may strike from it.
struct LayoutNoter : Widget {
    std::function<void()> strike;
    void UpdateLayout() override {
        Widget::UpdateLayout();
        g_log.push_back(gameObject()->name + ":layout");
        StrikeOnce(strike);
    }
};

// A short tweener that notes its end and may destroy its own object there.
struct EndingTween : Tweener {
    bool destroyAtEnd = false;

protected:
    void OnUpdate(float, bool finished) override {
        if (!finished) return;
        g_log.push_back(gameObject()->name + ":end");
        if (destroyAtEnd) Scene::Current().DestroyImmediate(gameObject());
    }
};

class UiWalks;

struct Case {
    const char* name;
    void (*run)(UiWalks& f); // builds, then triggers the walk
    std::vector<std::string> expected;
};

class UiWalks : public UiFixture, public testing::WithParamInterface<Case> {
public:
    using UiFixture::Box;
    using UiFixture::Frames;
    using UiFixture::Px;
    using UiFixture::Root;
    using UiFixture::Tap;

    Noter* AddNoter(GameObject* g, const char* id, const char* at = "", std::function<void()> strike = {}) {
        auto* n = g->AddComponent<Noter>();
        n->id = id;
        n->at = at;
        n->strike = std::move(strike);
        return n;
    }
    GameObject* LayoutWidget(const char* name, GameObject* parent) {
        GameObject* g = Scene::Current().Create(name, parent->transform());
        g->AddComponent<LayoutNoter>();
        return g;
    }
    static std::function<void()> DestroyAtOnce(Object* o) {
        return [target = Ref<Object>(o)] { Scene::Current().DestroyImmediate(target.get()); };
    }

protected:
    void SetUp() override {
        UiFixture::SetUp();
        Frames(1); // the mouse position is read once, so it queues no hover of its own later
        g_log.clear();
    }
};

const Case kCases[] = {
    {"LayoutDestroysADeeperWidget",
     [](UiWalks& f) {
         GameObject* a = f.LayoutWidget("A", f.Root());
         GameObject* b = f.LayoutWidget("B", f.Root());
         GameObject* c = f.LayoutWidget("C", b);
         f.LayoutWidget("D", b);
         a->GetComponent<LayoutNoter>()->strike = UiWalks::DestroyAtOnce(c);
         f.Frames(1);
     },
     {"A:layout", "B:layout", "D:layout"}},
    {"ClickBindingDestroysAnEarlierComponent",
     [](UiWalks& f) {
         GameObject* x = f.Box("X", {0, 0}, {100, 100});
         Noter* v = f.AddNoter(x, "v");
         Button* button = x->AddComponent<Button>();
         f.AddNoter(x, "w");
         button->onClick.push_back(UIBinding::Call(UiWalks::DestroyAtOnce(v)));
         f.Tap(UiWalks::Px({0, 0}));
     },
     {"v:select", "w:select", "v:press", "w:press", "v:release", "w:release", "v:click", "w:click"}},
    {"ClickHandlerDestroysItself",
     [](UiWalks& f) {
         GameObject* x = f.Box("X", {0, 0}, {100, 100});
         Noter* s = f.AddNoter(x, "s", "click");
         s->strike = UiWalks::DestroyAtOnce(s);
         f.AddNoter(x, "w");
         f.Tap(UiWalks::Px({0, 0}));
     },
     {"s:select", "w:select", "s:press", "w:press", "s:release", "w:release", "s:click", "w:click"}},
    {"LeavingHoverDestroysTheNewlyHovered",
     [](UiWalks& f) {
         GameObject* a = f.Box("A", {-200, 0}, {100, 100});
         GameObject* b = f.Box("B", {200, 0}, {100, 100});
         f.AddNoter(a, "a", "unhover", UiWalks::DestroyAtOnce(b));
         f.AddNoter(b, "b");
         UIEvents::MouseMove(UiWalks::Px({-200, 0}));
         f.Frames(1);
         UIEvents::MouseMove(UiWalks::Px({200, 0}));
         f.Frames(1);
         EXPECT_EQ(UIEvents::hoveredObject(), nullptr);
     },
     {"a:hover", "a:unhover"}},
    {"LosingSelectionDestroysTheNewlySelected",
     [](UiWalks& f) {
         GameObject* a = f.Box("A", {-200, 0}, {100, 100});
         GameObject* b = f.Box("B", {200, 0}, {100, 100});
         f.AddNoter(a, "a", "unselect", UiWalks::DestroyAtOnce(b));
         f.AddNoter(b, "b");
         f.Tap(UiWalks::Px({-200, 0}));
         f.Tap(UiWalks::Px({200, 0}));
         EXPECT_EQ(UIEvents::selectedObject(), nullptr);
     },
     {"a:select", "a:press", "a:release", "a:click", "a:unselect"}},
    {"DragStartForgetsEveryTouch",
     [](UiWalks& f) {
         // Released 50 pixels away with no move between: the release drags first.
         f.AddNoter(f.Box("A", {0, 0}, {300, 300}), "a", "dragstart", [] { UIEvents::Reset(); });
         vec2 at = UiWalks::Px({0, 0});
         UIEvents::Touch(0, TouchPhase::Began, at);
         UIEvents::Touch(0, TouchPhase::Ended, at + vec2(50, 0));
         f.Frames(1);
         EXPECT_EQ(UIEvents::pressedObject(0), nullptr);
     },
     {"a:select", "a:press", "a:dragstart"}},
    {"TweenerEndsByDestroyingItsObject",
     // A tweener gone at its end runs no onFinished; the other one ending that frame still does.
     [](UiWalks& f) {
         for (const char* name : {"T1", "T2"}) {
             GameObject* g = Scene::Current().Create(name, f.Root()->transform());
             auto* t = g->AddComponent<EndingTween>();
             t->duration = 0.05f;
             t->destroyAtEnd = name == std::string("T1");
             t->onFinished.push_back(
                 UIBinding::Call([name] { g_log.push_back(std::string(name) + ":finished"); }));
         }
         f.Frames(10);
     },
     {"T1:end", "T2:end", "T2:finished"}},
};

} // namespace

TEST_P(UiWalks, SkipWhatIsGoneAndGoOn) {
    const Case& c = GetParam();
    c.run(*this);
    EXPECT_EQ(g_log, c.expected);
    Frames(2); // the interface still runs
}

INSTANTIATE_TEST_SUITE_P(Handlers, UiWalks, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });
