// The demo scene in a real window, read back with tolerances: what a player must see is there.
#include "WindowFixture.h"

#include "engine/console/Console.h"
#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/os/QualitySettings.h"
#include "engine/os/Screen.h"
#include "engine/render/AmbientOcclusion.h"
#include "engine/render/Blur.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITexture.h"
#include "engine/ui/Widget.h"
#include "kits/sky/SkyController.h"

#include <SDL.h>
#include <stb_image.h>

#include <cmath>
#include <filesystem>

namespace rendertest {

using namespace engine;

class RenderDemoWindowTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadScene("RenderDemo");
        Frames(3);
    }
    // A widget's rectangle on screen, in pixels from the bottom-left corner.
    struct Rect {
        int x0, y0, x1, y1;
    };
    Rect ScreenRectOf(const std::string& path) {
        Widget* w = Find(path)->GetComponent<Widget>();
        vec2 lo(1e9f), hi(-1e9f);
        for (vec3 c : w->worldCorners()) {
            vec2 p = w->root()->WorldToScreen(c);
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
        return {int(std::ceil(lo.x)), int(std::ceil(lo.y)), int(std::floor(hi.x)), int(std::floor(hi.y))};
    }
    // Pixels in a rectangle that are close to a colour.
    static int CountNear(const Image& image, Rect r, Color c, float tolerance) {
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x)
                n += Distance(image.At(x, y), c) < tolerance;
        return n;
    }
    // The steepest step in brightness down a column of pixels around a world point.
    float Sharpness(const Image& image, vec3 world, int reach = 12) {
        vec3 p = Camera::main()->WorldToScreenPoint(world);
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        float sum = 0;
        for (int cx = x - 4; cx < x + 4; ++cx) {
            float steepest = 0;
            for (int cy = y - reach; cy < y + reach; ++cy) {
                Color a = image.At(cx, cy), b = image.At(cx, cy + 1);
                steepest = std::max(steepest, std::abs((a.r + a.g + a.b) - (b.r + b.g + b.b)) / 3);
            }
            sum += steepest;
        }
        return sum / 8;
    }
    // How sharp the red box's far top edge against the grey wall is: the steepest step in redness between
    // neighbouring pixels across it, averaged over a few columns.
    float EdgeContrast(const Image& image) {
        vec3 edge = Camera::main()->WorldToScreenPoint({0, 2, 1});
        int x = static_cast<int>(edge.x), y = static_cast<int>(edge.y);
        float sum = 0;
        for (int cx = x - 4; cx < x + 4; ++cx) {
            float steepest = 0;
            for (int cy = y - 12; cy < y + 12; ++cy) {
                Color a = image.At(cx, cy), b = image.At(cx, cy + 1);
                steepest = std::max(steepest, std::abs((a.r - a.g) - (b.r - b.g)));
            }
            sum += steepest;
        }
        return sum / 8;
    }
};

TEST_F(RenderDemoWindowTest, TheRedBoxInTheMiddleReadsRed) {
    Image image = Capture();
    Keep(image, "render-demo.png");
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    Color c = Patch(image, 630, 350, 650, 370).mean;
    EXPECT_GT(c.r, 0.35f);
    EXPECT_GT(c.r, 2.5f * c.g);
    EXPECT_GT(c.r, 2.5f * c.b);
}

TEST_F(RenderDemoWindowTest, AReducedRenderScaleFillsTheWindowAndKeepsTheInterfaceSharp) {
    Image full = Capture();
    QualitySettings::renderScale = 0.5f;
    Image half = Capture();
    QualitySettings::renderScale = 1;
    ASSERT_EQ(half.width, full.width);
    ASSERT_EQ(half.height, full.height);
    // The scene is stretched over the whole window: the red box and the sky where they were.
    EXPECT_LT(Distance(Patch(half, 630, 350, 650, 370).mean, Patch(full, 630, 350, 650, 370).mean), 0.08f);
    EXPECT_LT(Distance(Patch(half, 1096, 686, 1104, 694).mean, Patch(full, 1096, 686, 1104, 694).mean),
              0.05f);
    // The interface is drawn at full size on top: the title's strokes as bright as before.
    Rect title = ScreenRectOf("/UI Root/Menu/Title");
    int sharp = CountNear(full, title, Color::white(), 0.25f);
    EXPECT_NEAR(CountNear(half, title, Color::white(), 0.25f), sharp, sharp * 0.05f);
}

TEST_F(RenderDemoWindowTest, TheSkyReadsTheSkyColourOfTheHour) {
    const int x = 1100, y = 690; // top right: sky, away from the interface and the sun
    Color previous;
    for (float hour : {16.5f, 21.5f, 7.0f}) {
        kits::SkyController::Instance->SetHour(hour);
        Image image = Capture();
        vec3 dir = Camera::main()->ScreenPointToDirection({float(x), float(y)});
        Color expected = RenderSettings::SkyColorAt(dir);
        // The sky's haze band over the horizon, as the sky shader adds it.
        float haze = std::pow(1 - std::abs(dir.y), 12.0f) * 0.85f * (RenderSettings::fog ? 1.0f : 0.0f);
        expected = Lerp(expected, RenderSettings::fogColor, haze);
        Color seen = Patch(image, x - 4, y - 4, x + 4, y + 4).mean;
        EXPECT_LT(Distance(seen, expected), 0.05f) << "hour " << hour;
        if (hour != 16.5f) {
            EXPECT_GT(Distance(seen, previous), 0.1f) << "hour " << hour << " looks like the last";
        }
        previous = seen;
    }
}

TEST_F(RenderDemoWindowTest, ALabelDrawsItsTextInsideItsRectangle) {
    Image image = Capture();
    Rect title = ScreenRectOf("/UI Root/Menu/Title");
    Rect blank = {title.x0, title.y0 - 60, title.x1, title.y1 - 60}; // the panel just below, behind the rule
    int bright = CountNear(image, title, Color::white(), 0.25f);
    EXPECT_GT(bright, 150);                                               // the glyphs' strokes
    EXPECT_LT(bright, (title.x1 - title.x0) * (title.y1 - title.y0) / 2); // not a filled box
    EXPECT_EQ(CountNear(image, blank, Color::white(), 0.25f), 0);
}

TEST_F(RenderDemoWindowTest, APanelAtAlphaZeroDrawsNothing) {
    Rect r = ScreenRectOf("/UI Root/Hidden");
    const Color magenta{1, 0, 1, 1};
    EXPECT_EQ(CountNear(Capture(), r, magenta, 0.2f), 0);
    // The same panel shown, to know the test looks at the right place.
    Find("/UI Root/Hidden")->GetComponent<Panel>()->alpha = 1;
    int area = (r.x1 - r.x0) * (r.y1 - r.y0);
    EXPECT_GT(CountNear(Capture(), r, magenta, 0.2f), area * 9 / 10);
}

// A clear sprite over the whole screen (a touch area) is not drawn: on a software renderer it would be a
// blended full-screen pass every frame for no pixel changed. Its faint twin still draws.
TEST_F(RenderDemoWindowTest, AClearSpriteSendsNoTriangles) {
    Camera::main()->gameObject()->SetActive(false); // the interface's triangles alone
    Frames(1);
    const int before = Graphics::backend().stats().triangles;
    GameObject* area = Scene::Current().Create("Touch Area", Find("/UI Root")->transform());
    auto* s = area->AddComponent<Sprite>();
    s->width = 1280;
    s->height = 720;
    s->color = Color(1, 1, 1, 0);
    Frames(1);
    EXPECT_EQ(Graphics::backend().stats().triangles, before);
    s->color.a = 0.01f;
    Frames(1);
    EXPECT_GE(Graphics::backend().stats().triangles, before + 2);
}

TEST_F(RenderDemoWindowTest, BlurSoftensEdgesMoreAsItsSizeGrows) {
    Blur* blur = Find("/Main Camera")->GetComponent<Blur>();
    float sharp = EdgeContrast(Capture());
    ASSERT_GT(sharp, 0.3f) << "no edge where the red box should end";
    blur->SetEnabled(true);
    blur->blurSize = 1;
    Image small = Capture();
    blur->blurSize = 4;
    Image large = Capture();
    Keep(large, "render-demo-blur.png");
    float a = EdgeContrast(small), b = EdgeContrast(large);
    EXPECT_LT(a, sharp * 0.9f);
    EXPECT_LT(b, a * 0.9f);
    // The lowest quality level runs no image effects.
    QualitySettings::SetQualityLevel(0);
    EXPECT_NEAR(EdgeContrast(Capture()), sharp, sharp * 0.25f);
}

TEST_F(RenderDemoWindowTest, SizesFarBeyondTheScreenStillDraw) {
    // Set at run time, these may be anything: the passes clamp them before they count pixels or passes.
    Blur* blur = Find("/Main Camera")->GetComponent<Blur>();
    blur->SetEnabled(true);
    blur->blurSize = 1e30f;
    Find("/UI Root/Menu/Background")->GetComponent<Sprite>()->cornerRadius = 1e30f;
    Image image = Capture();
    EXPECT_EQ(image.width, 1280);
}

TEST_F(RenderDemoWindowTest, DepthOfFieldBlursTheDistanceAndKeepsTheFocus) {
    Image before = Capture();
    auto* dof = Find("/Main Camera")->AddComponent<DepthOfField>();
    dof->focalDistance = 9.5f; // the red box
    dof->focalRange = 3;
    dof->maxBlurSize = 4;
    Image after = Capture();
    Keep(after, "render-demo-dof.png");
    const vec3 wallTop{-7, 2.5f, 9.7f}, boxEdge{0, 2, 1};
    EXPECT_LT(Sharpness(after, wallTop), Sharpness(before, wallTop) * 0.7f);
    EXPECT_GT(EdgeContrast(after), EdgeContrast(before) * 0.8f);
}

TEST_F(RenderDemoWindowTest, AmbientOcclusionDarkensWhereTheBoxMeetsTheGround) {
    vec3 foot = Camera::main()->WorldToScreenPoint({0.4f, 0.08f, -1.0f});
    auto at = [&](const Image& i) {
        Color c = Patch(i, int(foot.x) - 6, int(foot.y) - 2, int(foot.x) + 6, int(foot.y) + 2).mean;
        return c.r + c.g + c.b;
    };
    float plain = at(Capture());
    Find("/Main Camera")->AddComponent<AmbientOcclusion>()->intensity = 1.5f;
    Image shaded = Capture();
    Keep(shaded, "render-demo-ao.png");
    EXPECT_LT(at(shaded), plain * 0.93f);
}

TEST_F(RenderDemoWindowTest, ACameraDrawsIntoATextureThatTheInterfaceShows) {
    auto target = RenderTexture::Create(128, 96);
    GameObject* eye = GameObject::Create("Mirror Camera");
    auto* cam = eye->AddComponent<Camera>();
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = {0.1f, 0.8f, 0.3f, 1};
    cam->depth = -1;
    cam->targetTexture = target;
    eye->transform()->localPosition = {0, 30, 0};
    eye->transform()->localRotation = Euler(-80, 0, 0); // up at the empty sky: only the clear colour
    cam->clearFlags = CameraClearFlags::SolidColor;
    GameObject* shown = Scene::Current().Create("Monitor", Find("/UI Root")->transform());
    shown->transform()->localPosition = {420, -180, 0};
    auto* tex = shown->AddComponent<UITexture>();
    tex->mainTexture = target;
    tex->width = 200;
    tex->height = 150;
    EXPECT_EQ(Camera::main(), Find("/Main Camera")->GetComponent<Camera>()); // the window's camera stays main
    Image image = Capture();
    Rect r = ScreenRectOf("/UI Root/Monitor");
    Color seen = Patch(image, r.x0 + 10, r.y0 + 10, r.x1 - 10, r.y1 - 10).mean;
    EXPECT_LT(Distance(seen, cam->backgroundColor), 0.05f);
}

TEST_F(RenderDemoWindowTest, ManyCopiesOfOneMeshDrawWhereEachOfThemIs) {
    // Twelve copies of one mesh and material are drawn as one merged mesh; each must still be where its
    // own transform puts it, turned and scaled as it says.
    auto green = std::make_shared<Material>();
    green->shader = "Unlit";
    green->color = {0.1f, 0.9f, 0.2f, 1};
    auto box = Resources::Load<Mesh>("box");
    std::vector<vec3> spots;
    for (int i = 0; i < 12; ++i) {
        GameObject* g = GameObject::Create("Copy");
        vec3 at{-3.5f + 0.9f * i, 3.6f + 0.15f * (i % 3), 2}; // clear of the menu panel
        g->transform()->localPosition = at;
        g->transform()->localRotation = Euler(0, 30.0f * i, 0);
        g->transform()->localScale = vec3(0.5f);
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->sharedMaterials = {green};
        spots.push_back(at);
    }
    Image image = Capture();
    Keep(image, "render-demo-copies.png");
    for (vec3 at : spots) {
        vec3 p = Camera::main()->WorldToScreenPoint(at);
        Color c = Patch(image, int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2).mean;
        EXPECT_LT(Distance(c, green->color), 0.1f) << "the copy at x " << at.x;
    }
}

TEST_F(RenderDemoWindowTest, ShadowsFallOnlyAtTheHighestQuality) {
    // Ground just beside the red box, on the side away from the afternoon sun.
    vec3 p = Camera::main()->WorldToScreenPoint({1.6f, 0, 0.6f});
    auto ground = [&] {
        return Patch(Capture(), int(p.x) - 5, int(p.y) - 5, int(p.x) + 5, int(p.y) + 5).mean;
    };
    Color shadowed = ground();
    QualitySettings::SetQualityLevel(1);
    Color lit = ground();
    auto luma = [](Color c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; };
    EXPECT_LT(luma(shadowed), luma(lit) * 0.85f);
}

TEST_F(RenderDemoWindowTest, ManyCopiesOfOneMeshCastTheirShadowsToo) {
    // A row of small boxes in front of the crate, drawn as one merged mesh in the shadow map as well.
    auto box = Resources::Load<Mesh>("box");
    auto grey = Resources::Load<Material>("Materials/Demo/Concrete");
    std::vector<vec3> centres;
    for (int i = 0; i < 9; ++i) {
        GameObject* g = GameObject::Create("Post");
        vec3 c{-3.4f + 0.85f * i, 0.15f, -4};
        g->transform()->localPosition = c;
        g->transform()->localScale = vec3(0.3f);
        auto* r = g->AddComponent<MeshRenderer>();
        r->mesh = box;
        r->sharedMaterials = {grey};
        centres.push_back(c);
    }
    // Where the sun's ray through a box's centre meets the ground: in that box's shadow.
    vec3 toSun = kits::SkyController::Instance->SunDirection();
    auto grounds = [&] {
        Image image = Capture();
        std::vector<float> out;
        for (vec3 c : centres) {
            vec3 q = c - toSun * (c.y / toSun.y);
            vec3 p = Camera::main()->WorldToScreenPoint(q);
            Color m = Patch(image, int(p.x) - 2, int(p.y) - 2, int(p.x) + 2, int(p.y) + 2).mean;
            out.push_back(m.r + m.g + m.b);
        }
        return out;
    };
    std::vector<float> shadowed = grounds();
    QualitySettings::SetQualityLevel(1);
    std::vector<float> lit = grounds();
    for (size_t i = 0; i < centres.size(); ++i)
        EXPECT_LT(shadowed[i], lit[i] * 0.9f) << "no shadow behind the box at x " << centres[i].x;
}

TEST_F(RenderDemoWindowTest, AResizedWindowKeepsTheSceneAndInterfaceInPlace) {
    SDL_SetWindowSize(desktop->window().handle(), 1920, 1080);
    Frames(2);
    Image image = Capture();
    Keep(image, "render-demo-1080.png");
    ASSERT_EQ(image.width, 1920);
    ASSERT_EQ(image.height, 1080);
    EXPECT_EQ(Screen::width, 1920);
    Color c = Patch(image, 950, 530, 970, 550).mean;
    EXPECT_GT(c.r, 2.5f * c.g);
    // The interface scales with the height: the title sits where it did, one and a half times larger.
    Rect title = ScreenRectOf("/UI Root/Menu/Title");
    EXPECT_NEAR(title.x0, 1.5 * 35, 3);
    EXPECT_GT(CountNear(image, title, Color::white(), 0.25f), 150 * 2);
}

TEST_F(RenderDemoWindowTest, TheConsoleSavesAScreenshotOfTheWindow) {
    std::string file =
        (std::filesystem::path(MOTO_BINARY_DIR) / "test-pictures" / "console-shot.png").string();
    std::filesystem::create_directories(std::filesystem::path(file).parent_path());
    std::filesystem::remove(file);
    Console console;
    auto answer = console.Execute("screenshot " + file);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(console.lastOk()) << *answer;
    int w = 0, h = 0, n = 0;
    ASSERT_TRUE(stbi_info(file.c_str(), &w, &h, &n)) << file;
    EXPECT_EQ(w, 1280);
    EXPECT_EQ(h, 720);
}

} // namespace rendertest
