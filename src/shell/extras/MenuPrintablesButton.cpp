/*
 * Builds the printables button and its popup and leads to the sheets. The popup can be opened from
 * the menu's button or from the settings, and OpenPopup remembers which, so that OnPrintClick
 * knows whether to ask the parental lock before OpenLink.
 */
#include "shell/extras/MenuPrintablesButton.h"

#include "framework/gate/ParentalLockYear.h"
#include "framework/utils/OutsideLinks.h"
#include "localization/I18n.h"
#include "shell/extras/Prompt.h"

bool MenuPrintablesButton::IsOffered(AppLocale edition) {
    using enum AppLocale;
    return IsOneOf(edition, {Estonian, Lithuania, Latvia, Ukraine, Sweden, Denmark});
}

MenuPrintablesButton& MenuPrintablesButton::Build(Object& root, MainGameManager& gm) {
    Button& button = Kit::RoundButton(*gm.frontCanvas, "printables", Picture("emoji/printer"),
                                      Kit::Corner(Anchor::BOTTOM_RIGHT));
    auto& printables = button.object().Add<MenuPrintablesButton>();
    button.onClick.Add(&printables, [&printables] { printables.OpenPopup(true); });
    // The popup hangs below root and not below the button, so the settings can show it whether or
    // not the button is visible.
    const Prompt prompt(root, "Printables", I18n::GetText("SettingsPrintables"), Picture("emoji/printer"),
                        I18n::GetText("PrintablesText"), I18n::GetText("PrintablesPrint"));
    printables.popup = prompt.root;
    prompt.close.onClick.Add(&printables, &MenuPrintablesButton::ClosePopup);
    prompt.accept.onClick.Add(&printables, &MenuPrintablesButton::OnPrintClick);
    return printables;
}

void MenuPrintablesButton::OnEnabled() {
    // Whatever switches the button on, it switches itself off again in an edition without
    // printables.
    object().SetActive(IsOffered(MainGameManager::Instance->appSettings->appLocale));
}

void MenuPrintablesButton::OpenPopup(bool withChildLock) {
    useChildLock = withChildLock;
    popup->SetActive(true);
    const MainGameManager& gm = *MainGameManager::Instance;
    // The intro is spoken only in Estonian, and never over speech that is already playing.
    if (gm.appSettings->appLocale == AppLocale::Estonian && !gm.sm->speechAudioSource->IsPlaying()) {
        gm.sm->PlaySpeech(Speech("printables.intro"));
    }
}

void MenuPrintablesButton::OnPrintClick() {
    if (!useChildLock) return OpenLink();
    // Only OpenLink closes the popup, so it stays open while the lock is asking.
    MainGameManager::Instance->parentalLock->Ask(this, [this] { OpenLink(); });
}

void MenuPrintablesButton::OpenLink() {
    OutsideLinks::Open("MenuPrintablesLink");
    ClosePopup();
}
