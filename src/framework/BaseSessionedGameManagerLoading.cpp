// How a game comes by its language's content and reaches Setup.
#include "framework/BaseSessionedGameManager.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr const char* LOGGER_PREFIX = "BaseSessionedGameManager ";

}  // namespace

void BaseSessionedGameManager::OnCreated() {
    gm->onMenuLoad.Add(this, &BaseSessionedGameManager::OnLeft);
    DeactivateObject(credits);
    DeactivateObject(gameContainer);
    if (ShouldLoadAssets()) LoadAssets();
    if (gm->appSettings->appLocale == AppLocale::Lithuania) RemoveUnwantedCheeringClips();
}

void BaseSessionedGameManager::OnFirstFrame() {
    if (!ShouldLoadAssets()) Setup();
}

bool BaseSessionedGameManager::ShouldLoadAssets() const {
    return false;
}

std::vector<std::string> BaseSessionedGameManager::GetAssetLabels() const {
    return gameSettings->contentPackLabels;
}

void BaseSessionedGameManager::LoadAssets() {}

void BaseSessionedGameManager::OnAssetsLoaded(const std::vector<AudioClip>&) {
    Log::Info("{}Assets loaded for {}", LOGGER_PREFIX, gameSettings->gameName);
}

void BaseSessionedGameManager::OnAssetsLoadedBase(const std::vector<AudioClip>& assets) {
    Log::Info("{}Base assets loaded for {}", LOGGER_PREFIX, gameSettings->gameName);
    OnAssetsLoaded(assets);
    areAssetsLoaded = true;
    SetupWhenLoaded();
}

void BaseSessionedGameManager::OnAssetsLoadedBaseCheeringClips(const std::vector<AudioClip>& assets) {
    Log::Info("{}Base cheering assets loaded for {}", LOGGER_PREFIX, gameSettings->gameName);
    cheeringClips = assets;
    incorrectSound = std::erase(cheeringClips, Speech("nope")) > 0 ? Speech("nope") : AudioClip();
    gameEndClips = cheeringClips;
    areCheeringClipsLoaded = true;
    SetupWhenLoaded();
}

void BaseSessionedGameManager::SetupWhenLoaded() {
    if (isAutoStartDisabled || !areAssetsLoaded || !areCheeringClipsLoaded || HasBeenLeft()) return;
    if (!std::exchange(isGameSetup, true)) Setup();
}

void BaseSessionedGameManager::RemoveUnwantedCheeringClips() {
    Log::Info("removing clips");
    const auto isUnwanted = [](const AudioClip& clip) {
        const std::string name = clip.Name() + ".lit";
        const bool unwanted = name.ends_with("nice.lit") || name.ends_with("doing great.lit");
        if (unwanted) Log::Info("removing{}", name);
        return unwanted;
    };
    std::erase_if(cheeringClips, isUnwanted);
    std::erase_if(gameEndClips, isUnwanted);
}
