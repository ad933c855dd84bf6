/*
 * Keeps the menu's language pill in step with the current language, shows it in the menu and hides
 * it during a game.
 */
#include "shell/language/UIMenuSelectedLanguageLabel.h"

#include "localization/LocaleHelper.h"
#include "localization/LocalizationService.h"
#include "shell/MainGameManager.h"
#include "shell/language/UILanguageSelector.h"

namespace Kuvo::Localization::UI {

void UIMenuSelectedLanguageLabel::OnFirstFrame() {
    MainGameManager& gm = *MainGameManager::Instance;
    // Leaves before subscribing, so that no event later reaches for the destroyed pill.
    if (!LocaleHelper::IsIndian(*gm.appSettings)) return button->Destroy();
    UILanguageSelector::onLanguageChange.AddOnce(this, &UIMenuSelectedLanguageLabel::UpdateInfo);
    gm.onMenuLoad.AddOnce(this, &UIMenuSelectedLanguageLabel::Show);
    gm.onGameLoad.AddOnce(this, &UIMenuSelectedLanguageLabel::Hide);
    UpdateInfo();
}

void UIMenuSelectedLanguageLabel::UpdateInfo() {
    language->text = LocalizationService::Instance().Current().name;
    // The language's name serves as the pack label too. With no code given, the button follows the
    // current language.
    if (downloadButton) downloadButton->Init({language->text});
}

void UIMenuSelectedLanguageLabel::OpenLanguageSelection() {
    MainSoundManager::Get().BubblePopSound();
    UILanguageSelector::open.Raise();
}

}  // namespace Kuvo::Localization::UI
