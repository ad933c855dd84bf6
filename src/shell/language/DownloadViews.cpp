/*
 * Runs the views for downloading a language: the question beforehand, the progress bar and the
 * failure message. The last two follow ContentPackLoader's events, while the question is opened by
 * a caller who supplies what each answer does.
 */
#include "shell/language/DownloadViews.h"

#include "localization/packs/ContentPackLoader.h"
#include "shell/MainGameManager.h"

namespace Kuvo::Localization::UI {

void UILanguageContentLoadDialogue::OpenDialogue(float size, std::function<void()> download,
                                                 std::function<void()> cancel) {
    downloadCallback = std::move(download);
    cancelCallback = std::move(cancel);
    // Two decimals are always shown, so 12.5 reads "12.50MB".
    downloadSizeText->text = fmt::format("It can be more than {:.2f}MB", size);
    view->SetActive(true);
}

void UILanguageContentLoadDialogue::OnCreated() {
    // Loading a game hides the question without running either callback.
    MainGameManager::Instance->onGameLoad.Add(this, [this] { view->SetActive(false); });
}

void UILanguageContentLoadDialogue::Answer(const std::function<void()>& action) {
    MainSoundManager::Get().BubblePopSound();
    // The action must hold a function, since calling an empty std::function throws.
    action();
    view->SetActive(false);
}

void UILanguageContentLoader::OnCreated() {
    ContentPackLoader::LoadStarted.AddOnce(this, &UILanguageContentLoader::Show);
    ContentPackLoader::LoadProgress.AddOnce(this, &UILanguageContentLoader::UpdateLoadingBar);
    ContentPackLoader::LoadFinished.AddOnce(this, &UILanguageContentLoader::Close);
}

void UILanguageContentLoader::UpdateLoadingBar(float value) {
    loadingBar->fill = value;
    // Progress also shows the view, so the bar appears even if Show has not run.
    view->SetActive(true);
}

void UILanguageContentLoadFailed::OnCreated() {
    // Both kinds of failure lead to the same message.
    ContentPackLoader::LoadFailed.Add(this, &UILanguageContentLoadFailed::OnLoadFailed);
    ContentPackLoader::LoadFailedNoInternet.Add(this, &UILanguageContentLoadFailed::OnLoadFailed);
}

void UILanguageContentLoadFailed::Close() {
    MainSoundManager::Get().BubblePopSound();
    view->SetActive(false);
    if (MainGameManager::Instance->isInGame) MainGameManager::Instance->ReturnToMenu();
}

}  // namespace Kuvo::Localization::UI
