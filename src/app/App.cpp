/*
 * Turns the options of one run into a platform and an engine, makes sure the edition's JSON text
 * can be read, then registers the scenes and loads Main.
 */
#include "app/App.h"

#include "app/MainScene.h"
#include "app/SceneList.h"
#include "localcloud/LocalCloud.h"

namespace {

PlatformOptions PlatformOptionsFor(const AppOptions& options) {
    PlatformOptions result{
        options.dataFolder, options.configFile, options.headless, {"--edition", options.edition}};
    // Both paths become absolute, so that a relaunch from another working folder still finds them.
    for (const auto& [flag, path] :
         {std::pair{"--data", options.dataFolder}, {"--config", options.configFile}}) {
        if (path.empty()) continue;
        result.relaunchArguments.emplace_back(flag);
        result.relaunchArguments.push_back(std::filesystem::absolute(path));
    }
    return result;
}

}  // namespace

App::App(const AppOptions& options)
    : platform(PlatformOptionsFor(options)),
      engine({.seed = options.seed, .screenSize = options.screenSize, .virtualClock = options.headless}) {
    if (!Assets::TryReadText("editions/" + options.edition + ".json")) {
        throw std::runtime_error("the edition " + options.edition + " is unknown or has not been built");
    }
    LocalCloud::Attach(platform, Assets::Folder() / "packs");
    RegisterScenes(engine.world);
    // The lambda copies the edition, since a reference into options could dangle once the
    // constructor has returned.
    engine.world.Register("Main",
                          [edition = options.edition](Scene& scene) { BuildMainScene(scene, edition); });
    engine.world.Load("Main");
}
