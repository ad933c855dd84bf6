/*
 * Opens and closes the list of languages, and after a choice fetches the free content in that
 * language. OnChangeLanguage tells the listeners, starts a size check and closes the list. The
 * answer arrives in DownloadFreeAssets, which reports an unreachable store, stops if nothing is
 * left to fetch, or loads the pack and then has the download buttons check again.
 */
#include "shell/language/UILanguageSelector.h"

#include <fmt/format.h>

#include "localization/LocaleHelper.h"
#include "localization/packs/ContentPackLoader.h"
#include "shell/MainGameManager.h"
#include "shell/language/UILanguageAssetsDownloadButton.h"

namespace Kuvo::Localization::UI {
namespace {

constexpr const char* LOGGER_PREFIX = "LOCALIZATION LANGUAGE SELECTOR";

}  // namespace

void UILanguageSelector::OnFirstFrame() {
    open.AddOnce(this, &UILanguageSelector::Open);
    MainGameManager::Instance->onGameLoad.AddOnce(this, &UILanguageSelector::Close);
}

void UILanguageSelector::OnChangeLanguage() {
    MainSoundManager::Get().BubblePopSound();
    onLanguageChange.Raise();
    // A second event, for listeners that must run after all those of the first have finished.
    onPostLanguageChange.Raise();
    CheckFreeAssetsDownload();
    Close();
}

void UILanguageSelector::CheckFreeAssetsDownload() {
    if (!LocaleHelper::ShouldLoadAssets(*MainGameManager::Instance->appSettings)) return;
    const auto labels = ContentPackLoader::InCurrentLanguage({"FreeGame"});
    Log::Info("{}Checking free content download size for : {}", LOGGER_PREFIX, fmt::join(labels, ", "));
    // The labels are copied into the callback, so that the download fetches what was measured even
    // if the language changes meanwhile.
    ContentPackLoader::CheckDownloadSize(
        *this, labels, [this, labels](std::int64_t size) { DownloadFreeAssets(labels, size); });
}

void UILanguageSelector::DownloadFreeAssets(std::vector<std::string> labels, std::int64_t size) {
    Log::Info("{}Free asset pack download size is {}", LOGGER_PREFIX, size);
    // A negative size stands for a store that could not be reached, and must be told apart from 0,
    // which means that everything is already here.
    if (size < 0) return storeUnreachable.Raise();
    if (size == 0) return Log::Info("{}Free asset pack already downloaded!", LOGGER_PREFIX);
    ContentPackLoader::LoadAssetList(
        *this, std::move(labels), [this](const ContentAssets&) { OnDownloadComplete(); }, true);
}

void UILanguageSelector::OnDownloadComplete() {
    Log::Info("{}Free asset pack download success!", LOGGER_PREFIX);
    UILanguageAssetsDownloadButton::onDownloadCompleted.Raise();
}

}  // namespace Kuvo::Localization::UI
