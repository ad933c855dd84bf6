// How a game comes by its language's content and reaches Setup.
#include "framework/BaseSessionedGameManager.h"
#include "framework/utils/IListExtensions.h"
#include "localization/LocaleHelper.h"
#include "localization/packs/ContentPackLoader.h"

namespace {

constexpr const char* LOGGER_PREFIX = "BaseSessionedGameManager ";

// Assets that hold no clip are left out, so games are handed only playable entries.
std::vector<AudioClip> ClipsOf(const ContentAssets& assets) {
    std::vector<AudioClip> clips;
    for (const ContentAsset& asset : assets) {
        if (asset.Clip()) clips.push_back(asset.Clip());
    }
    return clips;
}

}  // namespace

void BaseSessionedGameManager::OnCreated() {
    // Registered before any loading starts, so leaving while content is still on its way already
    // closes the game.
    gm->onMenuLoad.Add(this, &BaseSessionedGameManager::OnLeft);
    DeactivateObject(credits);
    DeactivateObject(gameContainer);
    if (ShouldLoadAssets()) LoadAssets();
    if (gm->appSettings->appLocale == AppLocale::Lithuania) RemoveUnwantedCheeringClips();
}

// The way to Setup for editions that load nothing. With loading, SetupWhenLoaded takes over, and
// only there is SetsUpWhenLoaded asked.
void BaseSessionedGameManager::OnFirstFrame() {
    if (!ShouldLoadAssets()) Setup();
}

bool BaseSessionedGameManager::ShouldLoadAssets() const {
    return LocaleHelper::ShouldLoadAssets(*gm->appSettings);
}

std::vector<std::string> BaseSessionedGameManager::GetAssetLabels() const {
    return gameSettings->contentPackLabels;
}

// Makes two separate requests, the game's own pack and the cheers. The code doesn't rely on which
// finishes first: each callback sets its flag and then tries SetupWhenLoaded.
void BaseSessionedGameManager::LoadAssets() {
    using Callback = void (BaseSessionedGameManager::*)(const std::vector<AudioClip>&);
    const auto load = [this](std::vector<std::string> labels, Callback onLoaded) {
        ContentPackLoader::LoadAssetList(
            *this, ContentPackLoader::InCurrentLanguage(std::move(labels)),
            [this, onLoaded](const ContentAssets& assets) { (this->*onLoaded)(ClipsOf(assets)); }, true);
    };
    load(GetAssetLabels(), &BaseSessionedGameManager::OnAssetsLoadedBase);
    load({"CheeringClips"}, &BaseSessionedGameManager::OnAssetsLoadedBaseCheeringClips);
}

void BaseSessionedGameManager::OnAssetsLoaded(const std::vector<AudioClip>&) {
    Log::Info("{}Assets loaded for {}", LOGGER_PREFIX, gameSettings->gameName);
}

void BaseSessionedGameManager::OnAssetsLoadedBase(const std::vector<AudioClip>& assets) {
    Log::Info("{}Base assets loaded for {}", LOGGER_PREFIX, gameSettings->gameName);
    try {
        OnAssetsLoaded(assets);
    } catch (const Kuvo::Utils::IListExtensions::AssetError& error) {
        // `areAssetsLoaded` stays false, so the arrival of the cheers can't start Setup
        // afterwards. Other exception types are not caught here.
        return FailLoading(error.what());
    }
    areAssetsLoaded = true;
    SetupWhenLoaded();
}

void BaseSessionedGameManager::OnAssetsLoadedBaseCheeringClips(const std::vector<AudioClip>& assets) {
    Log::Info("{}Base cheering assets loaded for {}", LOGGER_PREFIX, gameSettings->gameName);
    cheeringClips = assets;
    // The sound for a wrong answer comes in the same pack as the cheers. It is taken out before
    // the list is copied to gameEndClips, or it could be picked as praise. If the pack lacks it,
    // incorrectSound becomes empty, whatever it held before.
    incorrectSound = std::erase(cheeringClips, Speech("nope")) > 0 ? Speech("nope") : AudioClip();
    gameEndClips = cheeringClips;
    areCheeringClipsLoaded = true;
    SetupWhenLoaded();
}

// Called after each of the two loads; the first call finds the other flag still false and returns.
void BaseSessionedGameManager::SetupWhenLoaded() {
    if (!SetsUpWhenLoaded() || !areAssetsLoaded || !areCheeringClipsLoaded || hasFailedLoading || HasBeenLeft())
        return;
    // The exchange lets this path run Setup once at most, even if a callback came again.
    if (!std::exchange(isGameSetup, true)) Setup();
}

void BaseSessionedGameManager::FailLoading(const std::string& why) {
    Log::Error("{}{} can't be played: {}", LOGGER_PREFIX, gameSettings->gameName, why);
    // Every failure is logged, but the notice is raised only for the first, and not once the child
    // is on the way to the menu. The flag is set in either case.
    if (std::exchange(hasFailedLoading, true) || HasBeenLeft()) return;
    ContentPackLoader::LoadFailed.Raise();
}

void BaseSessionedGameManager::RemoveUnwantedCheeringClips() {
    Log::Info("removing clips");
    const auto isUnwanted = [](const AudioClip& clip) {
        // With the suffix added, the test matches the end of the clip's name: "very nice" becomes
        // "very nice.lit" and goes, while "nicely" stays. Upper and lower case count as different.
        const std::string name = clip.Name() + ".lit";
        const bool unwanted = name.ends_with("nice.lit") || name.ends_with("doing great.lit");
        if (unwanted) Log::Info("removing{}", name);
        return unwanted;
    };
    std::erase_if(cheeringClips, isUnwanted);
    std::erase_if(gameEndClips, isUnwanted);
}
