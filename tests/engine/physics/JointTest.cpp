// The configurable joint as an inside-camera mount: it follows its body, sways within its limit on a
// spring, and settles back; without the automatic anchor it pulls to the anchor it was given.
#include "PhysicsFixture.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ConfigurableJoint.h"

using namespace physicstest;

namespace {

class JointTest : public PhysicsFixture {
protected:
    // A heavy body at the origin and a 1 kg mount 1 m above it, joined by a swaying joint.
    void Mount(bool autoAnchor) {
        Physics::SetGravity({0, 0, 0});
        bike = BoxBody({0, 0, 0}, 200, vec3(1), "Bike");
        bike->angularDrag = 0;
        GameObject* m = GameObject::Create("Mount");
        m->transform()->SetPosition({0, 1, 0});
        mount = m->AddComponent<Rigidbody>();
        joint = m->AddComponent<ConfigurableJoint>();
        joint->connectedBody = bike;
        joint->autoConfigureConnectedAnchor = autoAnchor;
        joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Limited;
        joint->linearLimit = 0.05f;
        joint->linearDrive = {400, 20};
    }
    vec3 Offset() const {
        return mount->transform()->position() - bike->transform()->TransformPoint({0, 1, 0});
    }
    void TearDown() override {
        Physics::SetGravity({0, -9.81f, 0});
        PhysicsFixture::TearDown();
    }
    Rigidbody* bike = nullptr;
    Rigidbody* mount = nullptr;
    ConfigurableJoint* joint = nullptr;
};

TEST_F(JointTest, MountFollowsSwaysWithinItsLimitAndSettles) {
    Mount(true);
    Steps(1);
    EXPECT_NEAR(joint->connectedAnchor.y, 1, 1e-4f) << "worked out from where the mount stood";
    float largest = 0;
    for (int i = 0; i < 50; ++i) {
        bike->AddForce({0, 0, 4000}); // 20 m/s^2 forward
        Steps(1);
        largest = std::max(largest, glm::length(Offset()));
    }
    EXPECT_GT(largest, 0.01f) << "the mount lags behind as the body pulls away";
    EXPECT_LT(largest, 0.05f + 0.01f) << "but no further than its limit";
    EXPECT_LT(Offset().z, 0) << "behind, not ahead";
    Seconds(3); // coasting: the spring brings it back
    EXPECT_LT(glm::length(Offset()), 0.005f);
    // It moves as a point of the body does (the body pitches a little from the mount's pull).
    vec3 carried = bike->GetPointVelocity(mount->transform()->position());
    EXPECT_LT(glm::length(mount->velocity() - carried), 0.05f);
}

TEST_F(JointTest, GivenAnchorPullsTheMountThere) {
    Mount(false);
    joint->connectedAnchor = {0, 1.03f, 0};
    joint->linearDrive = {2000, 60};
    Seconds(2);
    EXPECT_NEAR(mount->transform()->position().y, 1.03f, 0.005f);
}

} // namespace
