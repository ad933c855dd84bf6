/*
 * Breaks a sprite into physical shards above a static floor, lets them land, then removes the
 * floor to see that they no longer move.
 */
#include "engine/input/Collider.h"
#include "engine/physics/RigidBody.h"
#include "framework/feedback/CustomEdgeObjectSpawner.h"
#include "support/EngineTest.h"

namespace {

using Shards = EngineTest;

TEST_F(Shards, FallOnceTheSpriteBreaksAndStayWhereTheyCameToRest) {
    Object& floor = root.AddChild("floor", {.at = {0, -60}, .size = {200, 20}});
    floor.Add<Collider>();
    floor.Add<RigidBody>(RigidBody::Type::Static);
    Object& vase = root.AddChild("vase", {.at = {0, 50}, .size = {40, 40}});
    vase.Add<Sprite>(Picture("emoji/amphora"));

    auto& spawner = root.AddChild("spawner", {.active = false}).Add<CustomEdgeObjectSpawner>();
    spawner.explodables = {vase.Add<Explodable>()};
    spawner.shardLimit = 5;
    // The spawner's object is inactive, so the shards are prepared by calling this directly.
    spawner.UpdateShards();
    Wait(2);
    vase.Get<Explodable>().Explode();
    Wait(3);
    floor.Destroy();
    Wait(1);

    const std::vector<RigidBody*> shards = vase.AllBelow<RigidBody>();
    EXPECT_THAT(shards, testing::SizeIs(4));
    // The floor's top was at -50, so shards still between -41 and -19 after it is gone have not
    // fallen on.
    for (const RigidBody* shard : shards) EXPECT_NEAR(shard->object().WorldPosition().y, -30, 11);
}

}  // namespace
