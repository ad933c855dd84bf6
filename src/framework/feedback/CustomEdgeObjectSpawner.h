#pragma once

#include "engine/Game.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Explodable.h"

// From its creation, makes objects appear along a line for a while; they stay on as its children.
class CustomEdgeObjectSpawner final : public Component {
public:
    std::function<Object&(Object& parent)> spawnableTemplate;
    std::vector<Picture> sprites;  // Each copy shows one of these, if there are any.
    Ref<Object> minPoint, maxPoint;
    Ref<AudioSource> audioSource;
    float spawnRate = 1;  // Objects a second.
    float duration = 1;
    bool useAudioClipDuration = false;
    std::vector<Ref<Explodable>> explodables;
    int shardLimit = 1;

    // Splits the explodables ahead of time, into shards that will fall and come to rest.
    void UpdateShards();

private:
    void OnCreated() override;
    Routine Spawn();
};
