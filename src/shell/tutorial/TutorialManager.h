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
    // The two music notes of the start page: the Indian edition's own ones on the very first start.
    static std::array<Picture, 2> NotePictures();

private:
    static bool ShowsProfilesAfterTutorial(const AppLocaleSettings& edition);
    void Show(bool show);
    static void SwitchNotes();

    const Ref<MainGameManager> gm = MainGameManager::Instance;
};

// Builds the tutorial's pages, hidden.
TutorialManager& BuildTutorial(Object& menuRoot, MenuManager& menu);
