// Render textures in content: their own documents, named by texture fields too, with errors that say
// where; and captured pictures written as PNG files the right way up.
#include "engine/render/RenderTexture.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderTypes.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Writes small JSON documents to a folder of its own, points the resource loader there and checks
// what loads, what is refused and which key the error names. The last test writes a picture as PNG
// and decodes it again with stb_image. The loader's root and loaded assets are global, so the
// fixture clears them around each test and then sets the root to the build's content folder.
class RenderTextureTest : public testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running side by side apart. Tests in one process
        // share the name, so each relies on the previous TearDown having removed the folder.
        dir = fs::temp_directory_path() / ("moto-rt-" + std::to_string(::getpid()));
        fs::create_directories(dir / "Textures");
        RegisterRenderTypes(TypeRegistry::Global());
        Resources::Clear();
        Resources::SetRoot(dir.string());
    }
    void TearDown() override {
        Resources::Clear();
        Resources::SetRoot(MOTO_CONTENT_DIR);
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    fs::path dir;
};

TEST_F(RenderTextureTest, ATextureFieldNamingARenderTextureGetsTheSameOne) {
    Write("Textures/Mirror.json",
          R"({ "asset": "RenderTexture", "width": 320, "height": 180, "depth": 16 })");
    Write("Textures/Paint.json", R"({ "asset": "Material", "shader": "Standard" })");
    auto rt = Resources::Load<RenderTexture>("Textures/Mirror");
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->width, 320);
    EXPECT_EQ(rt->height, 180);
    EXPECT_EQ(rt->depth, 16);
    // Compares pointers: both loads must give one object, since a separate copy would not show
    // what is drawn into the first.
    EXPECT_EQ(Resources::Load<Texture>("Textures/Mirror"), rt);
    // Other documents beside textures are not textures.
    EXPECT_EQ(Resources::Load<Texture>("Textures/Paint"), nullptr);
    EXPECT_EQ(Resources::LoadAll<Texture>("Textures").size(), 1u);
}

TEST_F(RenderTextureTest, BadDocumentsSayWhichKeyIsWrong) {
    struct Case {
        const char* text;
        const char* pointer;
    };
    for (auto [text, pointer] : {Case{R"({ "asset": "RenderTexture", "width": 0, "height": 8 })", "/width"},
                                 Case{R"({ "asset": "RenderTexture", "depth": 8 })", "/depth"},
                                 Case{R"({ "asset": "RenderTexture", "size": 8 })", "/size"}}) {
        // Every case reuses one file name, so without this a result kept from an earlier case
        // could be returned.
        Resources::Clear();
        Write("Textures/Bad.json", text);
        try {
            Resources::Load<RenderTexture>("Textures/Bad");
            // Reached only when the load did not throw.
            ADD_FAILURE() << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(pointer), std::string::npos) << e.what();
        }
    }
}

TEST_F(RenderTextureTest, APictureIsWrittenTopRowFirst) {
    Image image;
    image.width = 2;
    image.height = 2;
    // Bottom row red, top row blue, as a screen is read from the bottom-left corner.
    image.rgba = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    // Row 1 is the upper one, as rows count from the bottom. At returns channels as 0 to 1, so
    // byte 255 reads as 1.
    EXPECT_EQ(image.At(0, 1).b, 1);
    std::string error;
    std::string file = (dir / "shot.png").string();
    ASSERT_TRUE(image.WritePng(file, error)) << error;
    int w = 0, h = 0, n = 0;
    // This stb_image setting is global; turned off, rows arrive in file order.
    stbi_set_flip_vertically_on_load(0);
    // The final 4 asks for RGBA whatever the file holds, so px[0] is red and px[2] is blue.
    unsigned char* px = stbi_load(file.c_str(), &w, &h, &n, 4);
    ASSERT_TRUE(px);
    EXPECT_EQ(px[2], 255); // first pixel in the file: top-left, blue
    EXPECT_EQ(px[0], 0);
    stbi_image_free(px);
    // A default image has no pixels and must report failure.
    EXPECT_FALSE(Image{}.WritePng(file, error));
}

} // namespace
