#include "app/SceneList.h"

#include "engine/scene/World.h"

void RegisterScenes(World& world) {
    world.Register("Menu", [](Scene&) {});
}
