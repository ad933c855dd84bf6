#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Object.h"

namespace Kuvo::Localization::UI {

// Offers to download one set of content, and shows only while some of it is still to be fetched.
class UILanguageAssetsDownloadButton final : public Component {
public:
    static inline Event<> onDownloadCompleted;

    Ref<Object> downloadButton;  // A child, so that the component goes on while it is hidden.
    bool addEventListeners = true;

    // A tile gives its product id, and an entry of the language list its language's code.
    void Init(std::vector<std::string> labels, std::string tileProductId = {}, std::string languageCode = {});
    void SetLabels(std::vector<std::string> labels) { assetLabels = std::move(labels); }
    void UpdateDownloadButton();
    void DownloadAssets();

private:
    void OnEnabled() override;
    void OnDisabled() override { onDownloadCompleted.Remove(this); }

    std::vector<std::string> GetAssetLabelsWithCurrentLanguage() const;
    void OnGetDownloadSizeAsyncCompleted(std::int64_t size);
    void OnDownloadComplete();

    std::vector<std::string> assetLabels, lastLabels;
    std::string productId, selectedLanguageOverrideCode;
    float downloadableContentSizeMB = 0;  // In megabytes of 1,000,000 bytes.
};

}  // namespace Kuvo::Localization::UI

using Kuvo::Localization::UI::UILanguageAssetsDownloadButton;
