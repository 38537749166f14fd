// The garage in a real window: the showroom behind the motorcycle reads as a lit room, with no dark hole
// in it, once the opening fade has ended.
#include "WindowFixture.h"

#include "app/types/AllTypes.h"

namespace rendertest {

using namespace engine;

class GarageWindowTest : public WindowFixture {
protected:
    // The garage needs the game's types, not only the renderer's.
    void RegisterTypes(TypeRegistry& r) override { app::RegisterAllTypes(r); }
};

TEST_F(GarageWindowTest, TheRoomBehindTheMotorcycleIsLitWithNoDarkHoleInIt) {
    if (HasFatalFailure()) return;
    LoadScene("MainGarage");
    Frames(90); // the opening fade
    Image image = Capture();
    ASSERT_EQ(image.width, 1280);
    ASSERT_EQ(image.height, 720);
    // The band of the back of the room between the motorcycle's name and its top (rows from the bottom),
    // in blocks the size of a small panel: each is lit, and together they are no murky backdrop.
    float sum = 0;
    int blocks = 0;
    for (int x = 0; x + 40 <= 1280; x += 40)
        for (int y = 420; y + 40 <= 570; y += 40) {
            Color c = Patch(image, x, y, x + 40, y + 40).mean;
            float luma = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
            EXPECT_GT(luma, 0.08f) << "a dark block at x " << x << ", y " << y << " from the bottom left";
            sum += luma;
            ++blocks;
        }
    EXPECT_GT(sum / static_cast<float>(blocks), 0.18f);
    if (HasFailure()) ADD_FAILURE() << "see " << Keep(image, "garage-room.png");
}

} // namespace rendertest
