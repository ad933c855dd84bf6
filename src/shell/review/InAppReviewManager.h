#pragma once

#include "engine/Game.h"

class MainGameManager;

// Counts the app's starts and, on the chosen ones, asks for a review. A desktop has no store dialog, so
// the app shows its own, which leads through the parental gate to the store's page.
class InAppReviewManager final : public Component {
public:
    Ref<Object> inAppReviewWindow;
    int appOpensCountToShowInAppReviewFirstTime = 7;
    // Later starts ask again only if this is greater than the first count.
    int appOpensCountToShowInAppReviewEveryNextTime = 7;

    explicit InAppReviewManager(MainGameManager& gm);

    // Adds the manager with its hidden window.
    static InAppReviewManager& Build(Object& root, MainGameManager& gm);

    void StartInAppReview();

private:
    void PrepareInAppReview();
    void ShowRateUs(int count);
    void OpenStorePage();

    Ref<MainGameManager> gm;
};
