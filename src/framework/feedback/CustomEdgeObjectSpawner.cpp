/*
 * Spawns copies at random points along a horizontal line for a set time, and can separately split
 * explodables into shards that settle by themselves.
 */
#include "framework/feedback/CustomEdgeObjectSpawner.h"

#include "framework/feedback/CustomObjectShard.h"

void CustomEdgeObjectSpawner::OnCreated() {
    if (useAudioClipDuration) duration = audioSource->clip.Length();
    StartRoutine(Spawn());
}

Routine CustomEdgeObjectSpawner::Spawn() {
    // The test is inclusive and comes before each spawn, so a duration of 0 still gives one copy.
    for (const float startTime = Time::Now(); Time::Now() - startTime <= duration;) {
        Object& copy = spawnableTemplate(object());
        const Vec2 from = minPoint->WorldPosition();
        // Only x varies; the height is that of minPoint.
        copy.SetWorldPosition({Random::Range(from.x, maxPoint->WorldPosition().x), from.y});
        copy.z = -1;
        if (!sprites.empty()) {
            const Picture& picture = Random::Pick(sprites);
            for (Sprite* sprite : copy.AllBelow<Sprite>()) sprite->picture = picture;
        }
        co_await Seconds{1 / spawnRate};
    }
}

void CustomEdgeObjectSpawner::UpdateShards() {
    for (const Ref<Explodable>& explodable : explodables) {
        explodable->shardLimit = shardLimit;
        for (Object* fragment : explodable->Fragment()) fragment->Add<CustomObjectShard>();
    }
}
