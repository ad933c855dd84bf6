/*
 * Drops a dynamic crate onto a static floor and follows its position together with the log of
 * contacts it reports. The log lives on the crate, so its entries name the other body, and enters
 * and exits are kept in order while stays are merely counted.
 */
#include "engine/physics/RigidBody.h"

#include "engine/input/Collider.h"
#include "support/EngineTest.h"

namespace {

struct ContactLog final : Component, CollisionHandler {
    std::vector<std::string> changes;
    int stays = 0;

    void OnCollisionEnter(Object& other) override { changes.push_back("enter " + other.name); }
    void OnCollisionStay(Object&) override { ++stays; }
    void OnCollisionExit(Object& other) override { changes.push_back("exit " + other.name); }
};

class RigidBodyTest : public EngineTest {
protected:
    Object& AddBody(std::string name, const Placement& placement, RigidBody::Type type,
                    float gravityScale = 0) {
        Object& object = root.AddChild(std::move(name), placement);
        object.Add<Collider>();
        object.Add<RigidBody>(type, gravityScale);
        return object;
    }

    Object& floor = AddBody("floor", {.at = {0, -50}, .size = {100, 20}}, RigidBody::Type::Static);
    // Members are built in the order they are declared, so the crate must come before the log that
    // is added to it.
    Object& crate = AddBody("crate", {.at = {0, 50}, .size = {20, 20}}, RigidBody::Type::Dynamic, 1);
    ContactLog& contacts = crate.Add<ContactLog>();
};

TEST_F(RigidBodyTest, FallsRestsAndDropsOnWhenItsSupportIsSwitchedOff) {
    Wait(1);
    // Free fall covers half of GRAVITY in the first second, starting from 50.
    EXPECT_NEAR(crate.position.y, 50 - RigidBody::GRAVITY / 2, 2);
    Wait(1);
    // The floor's top is at -50 + 10 = -40 and the crate's half height is 10, so it rests at -30.
    EXPECT_NEAR(crate.position.y, -30, 0.5f);
    contacts.stays = 0;
    Wait(1);
    // One stay is expected per fixed step, give or take one.
    EXPECT_NEAR(contacts.stays, 1 / FIXED_STEP, 1);

    floor.Get<Collider>().SetEnabled(false);
    Wait(1);
    EXPECT_LT(crate.position.y, -70);
    EXPECT_THAT(contacts.changes, testing::ElementsAre("enter floor", "exit floor"));
}

TEST_F(RigidBodyTest, SurvivesBeingMovedShrunkAndDestroyedInContact) {
    Wait(1);
    crate.position = {0, 50};
    Step(2);
    EXPECT_NEAR(crate.position.y, 50, 0.5f) << "being moved takes its speed away";

    Wait(2);
    // Shrinking to nothing ends the contact and growing back starts a second one. Destroying the
    // floor afterwards logs no further exit.
    crate.SetScale(0);
    Step(2);
    crate.SetScale(1);
    Step(2);
    floor.Destroy();
    Wait(1);
    EXPECT_THAT(contacts.changes, testing::ElementsAre("enter floor", "exit floor", "enter floor"));
}

}  // namespace
