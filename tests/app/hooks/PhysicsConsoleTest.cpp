// The console's `hash` takes the rigid bodies' velocities from physics: a change of velocity alone
// changes the hash.
#include "app/hooks/PhysicsConsole.h"
#include "engine/console/Console.h"
#include "tests/engine/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class PhysicsConsoleTest : public PhysicsFixture {
protected:
    void TearDown() override {
        Console::ClearHooks();
        PhysicsFixture::TearDown();
    }
};

TEST_F(PhysicsConsoleTest, HashSeesAChangeOfVelocityAlone) {
    Rigidbody* a = BoxBody({0, 10, 0});
    Steps(10);
    app::InstallPhysicsConsoleHooks();
    Console console;
    auto before = console.Execute("hash");
    a->SetVelocity(a->velocity() + vec3(0.001f, 0, 0));
    EXPECT_NE(console.Execute("hash"), before);
}

} // namespace
