#pragma once

#include "engine/draw/Text.h"
#include "shell/language/UILanguageAssetsDownloadButton.h"

namespace Kuvo::Localization::UI {

// Names the current language in the menu of the Indian edition, and opens the list of them.
class UIMenuSelectedLanguageLabel final : public Component {
public:
    Ref<Object> button;
    Ref<Text> language;
    Ref<UILanguageAssetsDownloadButton> downloadButton;

    void UpdateInfo();
    void Show() { button->SetActive(true); }
    void Hide() { button->SetActive(false); }
    void OpenLanguageSelection();

private:
    void OnFirstFrame() override;
};

}  // namespace Kuvo::Localization::UI
