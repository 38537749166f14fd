// One headless frame of a busy interface screen: 500 widgets (450 touchable sprites, 50 labels),
// 200 running tweeners, layout and the hit test of one touch. The design budget is under 0.5 ms.
#include "bench/BenchRatio.h"
#include "engine/content/Resources.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Scene.h"
#include "engine/ui/ClickArea.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UIEvents.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UiSystem.h"

using namespace engine;

namespace {

// Builds the screen once, then times single frames that each carry one touch event. The scene and
// the frame hooks are global, so they are cleared both before and after.
void BM_InterfaceFrame(benchmark::State& state) {
    Scene::ResetAll();
    FrameLoop::ClearHooks();
    FrameLoop::SetClock(std::make_unique<FixedStepClock>(1.0 / 60.0));
    Resources::SetRoot(MOTO_CONTENT_DIR);
    InstallUi();
    Scene& scene = Scene::Current();
    GameObject* root = scene.Create("UI Root");
    root->AddComponent<UIRoot>();
    int tweeners = 0;
    for (int i = 0; i < 500; ++i) {
        GameObject* g = scene.Create("W", root->transform());
        // A grid of 25 columns and 20 rows, x from -600 to 600 and y from -340 to 306; widget 26
        // lands at (-550, -306).
        g->transform()->localPosition = vec3(-600 + (i % 25) * 50, -340 + (i / 25) * 34, 0);
        if (i % 10 == 9) {
            auto* l = g->AddComponent<Label>();
            l->text = "SCORE 1,234";
            l->overflow = TextOverflow::ResizeFreely;
        } else {
            auto* s = g->AddComponent<Sprite>();
            s->width = 44;
            s->height = 30;
            s->depth = i % 7;
            g->AddComponent<ClickArea>();
        }
        // Two widgets in every five reach exactly 200. Their last digits are 0, 1, 5 or 6, never
        // the 9 of a label, so only sprites are tweened, split almost evenly among the three
        // kinds.
        if (tweeners < 200 && i % 5 < 2) {
            ++tweeners;
            Tweener* t = nullptr;
            if (i % 3 == 0)
                t = g->AddComponent<TweenAlpha>();
            else if (i % 3 == 1)
                t = g->AddComponent<TweenScale>();
            else
                t = g->AddComponent<TweenPosition>();
            // Ping-pong tweens keep running back and forth, so the load does not fade however many
            // frames are timed.
            t->style = TweenStyle::PingPong;
            t->duration = 1.5f;
        }
    }
    // The first frame runs untimed, so its one-off work stays out of the result.
    FrameLoop::RunFrame();
    // The nearest grid position is (50, 0), that of widget 263, a touchable sprite without a
    // tweener.
    const vec2 touch = UIRoot::Main()->LocalToScreen({30, 10});
    bool down = false;
    for (auto _ : state) {
        // Presses and releases alternate, so a full tap takes two iterations and the mean covers
        // both kinds of frame.
        UIEvents::Touch(0, down ? TouchPhase::Ended : TouchPhase::Began, touch);
        down = !down;
        FrameLoop::RunFrame();
    }
    Scene::ResetAll();
    FrameLoop::ClearHooks();
}
BENCHMARK(BM_InterfaceFrame);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The key must match the registered benchmark's name; if a filter left it out, no summary is
    // printed. Nanoseconds divided by 1e6 give milliseconds, so 400,000 reads as 0.400.
    if (auto it = reporter.nanos.find("BM_InterfaceFrame"); it != reporter.nanos.end())
        std::printf("interface frame of 500 widgets and 200 tweeners: %.3f ms (budget: under 0.5 ms)\n",
                    it->second / 1e6);
    benchmark::Shutdown();
    return 0;
}
