#pragma once

#include "shell/MainGameManager.h"

// Offers sheets to print, in the editions that have them.
class MenuPrintablesButton final : public Component {
public:
    static bool IsOffered(AppLocale edition);
    // Builds the menu's button and the popup.
    static MenuPrintablesButton& Build(Object& root, MainGameManager& gm);

    // From the settings the grown-up has passed the gate already.
    void OpenPopup(bool withChildLock);
    void ClosePopup() { popup->SetActive(false); }
    void OnPrintClick();

private:
    void OnEnabled() override;
    void OpenLink();

    Ref<Object> popup;
    bool useChildLock = true;
};
