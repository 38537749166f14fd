// Physics materials: shared by identity, combined by average into the sliding friction; and physics
// components read from content.
#include "PhysicsFixture.h"

#include "engine/content/Prefab.h"
#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/physics/WheelCollider.h"

using namespace physicstest;

namespace {

// Checks physics materials and components loaded from the fixture directory. Friction is measured
// rather than read: SlideDistance builds a scene, pushes a box and returns how far it went, and
// the tests compare that with the distance expected from the friction. Type registration is done
// once for the suite, while scene and resources are set up afresh around each test.
class MaterialContentTest : public PhysicsFixture {
protected:
    static void SetUpTestSuite() {
        auto& r = TypeRegistry::Global();
        RegisterCoreTypes(r);
        RegisterPhysicsTypes(r);
        InstallContentHooks();
    }
    void SetUp() override {
        PhysicsFixture::SetUp();
        Resources::Clear();
        Resources::SetRoot(PHYSICS_FIXTURE_DIR);
    }
    // The scene goes first, then the resources. Clearing them matters because a test may edit a
    // loaded asset, as one here does with the friction of ice.
    void TearDown() override {
        PhysicsFixture::TearDown();
        Resources::Clear();
    }
    // How far a box pushed at `speed` slides before it stops.
    static float SlideDistance(std::shared_ptr<PhysicMaterial> box, std::shared_ptr<PhysicMaterial> ground,
                               float speed = 5) {
        // Each call starts from an empty scene, so objects a test made earlier must not be used
        // after it.
        Scene::ResetAll();
        StaticBox({0, -0.5f, 0}, {200, 1, 20})->GetComponent<Collider>()->sharedMaterial = ground;
        Rigidbody* rb = BoxBody({0, 0.5f, 0}, 1, vec3(1));
        rb->GetComponent<Collider>()->sharedMaterial = box;
        // Lets the box settle on the ground, whose top is at y = 0, before it is pushed.
        Seconds(0.5f);
        rb->SetVelocity({speed, 0, 0});
        // Long enough for the most slippery pair used: at friction 0.1 the box slows by 0.981
        // m/s^2 and stops from 5 m/s after about 5.1 s.
        Seconds(6);
        // The box started at x = 0, so its position is the distance.
        return rb->transform()->position().x;
    }
};

TEST_F(MaterialContentTest, FrictionIsTheAverageOfBothMaterials) {
    auto ice = Resources::Load<PhysicMaterial>("PhysicMaterials/Ice");
    auto rubber = Resources::Load<PhysicMaterial>("PhysicMaterials/Rubber");
    ASSERT_TRUE(ice && rubber);
    struct Case {
        std::shared_ptr<PhysicMaterial> box, ground;
        float mu;
    } cases[] = {
        {ice, rubber, 0.5f}, {rubber, rubber, 0.9f}, {nullptr, nullptr, 0.6f}, {ice, nullptr, 0.35f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mu);
        // Stopping distance is v^2 / (2 mu g), with 25 as the square of the default speed 5. A
        // friction of 0.5 gives about 2.55 m and 0.9 about 1.42 m.
        float expected = 25 / (2 * c.mu * 9.81f);
        EXPECT_NEAR(SlideDistance(c.box, c.ground), expected, 0.1f * expected);
    }
}

TEST_F(MaterialContentTest, MaterialsAreComparedByIdentityAndEditedForEveryUser) {
    GameObject* sled = InstantiatePath("Rigs/Sled");
    ASSERT_TRUE(sled);
    auto ice = Resources::Load<PhysicMaterial>("PhysicMaterials/Ice");
    auto copy = Resources::Load<PhysicMaterial>("PhysicMaterials/IceCopy");
    Collider* hull = sled->GetComponent<Collider>();
    Collider* ski = sled->transform()->Find("Ski")->gameObject()->GetComponent<Collider>();
    EXPECT_EQ(hull->sharedMaterial, ice);
    EXPECT_EQ(ski->sharedMaterial, hull->sharedMaterial) << "one asset, one object";
    EXPECT_NE(copy, ice) << "equal numbers do not make the same material";
    // Dropped at z = -1.3 to strike the ski and not the hull, showing that a hit leads to the same
    // shared material.
    auto hit = Physics::Raycast({0, 5, -1.3f}, {0, -1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, ski);
    EXPECT_EQ(hit->collider->sharedMaterial.get(), ice.get());

    // Editing the shared asset changes how every collider that uses it slides.
    float before = SlideDistance(ice, ice);
    ice->dynamicFriction = 0.4f;
    float after = SlideDistance(ice, ice);
    // Distance goes as one over friction. Both surfaces use ice, so their average moves from 0.1
    // to 0.4 and the slide shrinks to a quarter, from about 12.7 m to 3.2 m.
    EXPECT_NEAR(after, before * 0.1f / 0.4f, 0.1f * after);
}

TEST_F(MaterialContentTest, ComponentsComeFromContentWithNestedCurves) {
    GameObject* sled = InstantiatePath("Rigs/Sled");
    ASSERT_TRUE(sled);
    Rigidbody* rb = sled->GetComponent<Rigidbody>();
    ASSERT_TRUE(rb);
    EXPECT_EQ(rb->mass, 40);
    EXPECT_EQ(rb->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(rb->collisionDetectionMode, CollisionDetectionMode::Continuous);
    auto* wheel = sled->transform()->Find("Runner")->gameObject()->GetComponent<WheelCollider>();
    ASSERT_TRUE(wheel);
    EXPECT_EQ(wheel->suspensionSpring.targetPosition, 0.4f);
    EXPECT_EQ(wheel->forwardFriction.extremumValue, 1.2f);
    EXPECT_EQ(wheel->forwardFriction.stiffness, 1.5f);
    EXPECT_EQ(wheel->sidewaysFriction.extremumSlip, 0.2f) << "fields not written keep their defaults";
    // The wheel sits on a child object, yet it belongs to the body on the sled's root.
    EXPECT_EQ(wheel->attachedRigidbody(), rb);
    const TypeInfoBase* t = TypeRegistry::Global().Find("WheelCollider");
    ASSERT_TRUE(t);
    // Reads the nested curve by field name through the registry, as a check on the reflected
    // getter as well as the loaded value.
    EXPECT_EQ(t->FindField("forwardFriction")->get(wheel)["asymptoteValue"], 0.7f);
    // Two box colliders, hull and ski, make the body: its centre of mass lies between them.
    Steps(1);
    EXPECT_LT(rb->centerOfMass().z, 0);
}

} // namespace
