#pragma once

#include "shell/MainGameManager.h"

// On the very first start, puts narrated pages in the place of the menu's.
class TutorialManager final : public Component {
public:
    static inline Event<> OnTutorialExit;  // Also when no tutorial is needed.

    Ref<MenuManager> mm;
    Ref<Object> tutorialContainer;
    Ref<Object> tutorialBackground;

    bool showTutorial = false;

    void SetTutorial();
    void ExitTutorial();

private:
    void Show(bool show);

    const Ref<MainGameManager> gm = MainGameManager::Instance;
};

// Builds the tutorial's pages, hidden.
TutorialManager& BuildTutorial(Object& menuRoot, MenuManager& menu);
