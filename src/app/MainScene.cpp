#include "app/MainScene.h"

#include "engine/scene/Scene.h"
#include "framework/utils/CoroutineController.h"
#include "framework/utils/MainThreadQueue.h"

void BuildMainScene(Scene& scene, const std::string&) {
    CoroutineController::CreateIn(scene.root);
    scene.root.Add<MainThreadQueue>();
}
