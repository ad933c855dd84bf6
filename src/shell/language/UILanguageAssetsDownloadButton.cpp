/*
 * Shows a download button only while its content is not fully fetched, and runs the download when
 * it is tapped. UpdateDownloadButton turns the stored labels into a size request, and the answer
 * shows or hides the button. A tap leads through the question dialogue to the loader, and success
 * raises an event shared by all these buttons, so that those listening ask for their sizes again.
 * A button without labels stays hidden, so Init or SetLabels has to come first.
 */
#include "shell/language/UILanguageAssetsDownloadButton.h"

#include <fmt/format.h>

#include "framework/ui/UIClosableObject.h"
#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "localization/packs/ContentPackLoader.h"
#include "shell/MainGameManager.h"
#include "shell/language/DownloadViews.h"

namespace Kuvo::Localization::UI {
namespace {

constexpr double BYTES_PER_MB = 1'000'000;
// What the dialog shows for a download too small to reach a hundredth of a megabyte.
constexpr float SMALLEST_SHOWN_MB = 0.01f;

}  // namespace

void UILanguageAssetsDownloadButton::OnEnabled() {
    if (addEventListeners)
        onDownloadCompleted.AddOnce(this, &UILanguageAssetsDownloadButton::UpdateDownloadButton);
    // A list entry asks again whenever it is enabled, as it hears of no downloads that finish
    // while it is disabled.
    if (!selectedLanguageOverrideCode.empty()) UpdateDownloadButton();
}

void UILanguageAssetsDownloadButton::Init(std::vector<std::string> labels, std::string tileProductId,
                                          std::string languageCode) {
    assetLabels = std::move(labels);
    productId = std::move(tileProductId);
    selectedLanguageOverrideCode = std::move(languageCode);
    UpdateDownloadButton();
}

std::vector<std::string> UILanguageAssetsDownloadButton::GetAssetLabelsWithCurrentLanguage() const {
    std::vector<std::string> labels = assetLabels;
    const std::string& language = LocalizationService::Instance().Current().name;
    // A button without a language code follows the current language: {"FreeGame"} becomes
    // {"FreeGame", "Hindi"}, while {"Hindi"} stays as it is. A list entry already names its own
    // language.
    if (selectedLanguageOverrideCode.empty() && std::ranges::count(labels, language) == 0)
        labels.push_back(language);
    // Only a button with a product id asks for the content of one difficulty. That difficulty must
    // have a mapping, or at throws.
    if (!productId.empty())
        labels.emplace_back(LocaleHelper::difficultyCodeMappings.at(MainGameManager::Instance->difficulty));
    return labels;
}

void UILanguageAssetsDownloadButton::UpdateDownloadButton() {
    // Hidden first, so that the early returns below and the wait for an answer leave no stale
    // button on screen.
    downloadButton->SetActive(false);
    lastLabels.clear();
    const AppLocaleSettings& edition = *MainGameManager::Instance->appSettings;
    const bool usesPacks = LocaleHelper::ShouldLoadAssets(edition);
    // Where the edition loads no packs, only entries of the language list go on from here.
    if (assetLabels.empty() || (!usesPacks && selectedLanguageOverrideCode.empty())) return;
    // The edition's first language is in the app: a pack that only bears its name is not its content.
    if (selectedLanguageOverrideCode == edition.languageSettings.front().code) return;
    lastLabels = GetAssetLabelsWithCurrentLanguage();
    // The answer may come after the labels have changed. The request keeps its own copy, and an
    // answer to an older question no longer matches lastLabels and is dropped.
    ContentPackLoader::CheckDownloadSize(*this, lastLabels, [this, asked = lastLabels](std::int64_t size) {
        if (asked == lastLabels) OnGetDownloadSizeAsyncCompleted(size);
    });
}

void UILanguageAssetsDownloadButton::OnGetDownloadSizeAsyncCompleted(std::int64_t size) {
    Log::Info("LOCALIZATION {} Asset bundle download size for {} is:{}", object().name,
              fmt::join(lastLabels, ", "), size);
    // 2,500,000 bytes give 2.5 and 3,000 bytes give 0.01 instead of 0.003. Zero or a negative size
    // gives 0 and hides the button.
    downloadableContentSizeMB = std::max(static_cast<float>(static_cast<double>(size) / BYTES_PER_MB),
                                         size > 0 ? SMALLEST_SHOWN_MB : 0);
    downloadButton->SetActive(size > 0);
}

void UILanguageAssetsDownloadButton::DownloadAssets() {
    MainSoundManager::Get().BubblePopSound();
    // The answer to the dialogue may come after this button is gone, hence the check of the
    // reference. The labels are gathered on consent, so they follow the language and difficulty of
    // that moment.
    const auto download = [self = Ref(*this)] {
        if (!self) return;
        ContentPackLoader::LoadAssetList(
            *self, self->GetAssetLabelsWithCurrentLanguage(),
            [self](const ContentAssets&) { self->OnDownloadComplete(); }, true);
    };
    Scenes()
        .FindWithTag<UILanguageContentLoadDialogue>(UILanguageContentLoadDialogue::TAG)
        ->OpenDialogue(downloadableContentSizeMB, download, [] {});
}

void UILanguageAssetsDownloadButton::OnDownloadComplete() {
    Log::Info("LOCALIZATION {} Asset pack download success!", object().name);
    // The event is static, so it also reaches buttons whose labels share the content just fetched.
    onDownloadCompleted.Raise();
    Scenes().FindWithTag<UIClosableObject>(SUCCESS_VIEW_TAG)->Open();
}

}  // namespace Kuvo::Localization::UI
