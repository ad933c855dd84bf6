/*
 * Counts starts of the app in the saved preferences and, at certain counts, opens a window that
 * asks for a rating. StartInAppReview waits a moment, then the count is raised and tested;
 * confirming the window leads through the parental lock to the store page. Loading a game hides
 * the window.
 */
#include "shell/review/InAppReviewManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/gate/ParentalLockYear.h"
#include "framework/kit/Notice.h"
#include "framework/utils/OutsideLinks.h"
#include "platform/Platform.h"
#include "shell/MainGameManager.h"

namespace {

constexpr const char* playerPrefsKey = "AppOpensCountToShowInAppReview";
constexpr float START_DELAY = 1.5f;
constexpr int WINDOW_ORDER = 70;

}  // namespace

InAppReviewManager::InAppReviewManager(MainGameManager& gm) : gm(gm) {}

InAppReviewManager& InAppReviewManager::Build(Object& root, MainGameManager& gm) {
    Object& holder = root.AddChild("review", {.stretch = {1, 1}, .order = WINDOW_ORDER});
    auto& manager = holder.Add<InAppReviewManager>(gm);
    const Kit::Notice window =
        Kit::AddNotice(holder, "Review", Picture("emoji/glowing-star"), "ReviewText", "SettingsRate");
    window.confirm->onClick.Add(&manager, &InAppReviewManager::OpenStorePage);
    manager.inAppReviewWindow = window.root;
    gm.onGameLoad.Add(&manager, [&root = window.root] { root.SetActive(false); });
    return manager;
}

void InAppReviewManager::StartInAppReview() {
    After(START_DELAY, [this] { PrepareInAppReview(); });
}

void InAppReviewManager::PrepareInAppReview() {
    Log::Info("PrepareInAppReview");
    if (!gm->appSettings->isInAppReviewEnabled) return;
    // Starts with the review switched off are not counted.
    const int count = Prefs().Increment(playerPrefsKey);
    Log::Info("{}: {}", playerPrefsKey, count);
    const int first = appOpensCountToShowInAppReviewFirstTime;
    const int period = appOpensCountToShowInAppReviewEveryNextTime;
    // With a first count of 7 and a period of 10 it asks at 7, 17, 27 and so on; with both at 7
    // only the seventh start qualifies, as 14 % 7 is 0. The test for a period above zero also
    // keeps the remainder from dividing by zero.
    if (count > 1 && (count == first || (period > 0 && count % period == first))) ShowRateUs(count);
}

void InAppReviewManager::ShowRateUs(int count) {
    Log::Info("ShowRateUs");
    // A game may have begun during the delay; the window then stays hidden.
    inAppReviewWindow->SetActive(!gm->isInGame);
    FirebaseEventLogger::LogEvent("review_api_dialog", "requested_Android", std::to_string(count));
    Log::Info("RequestReview");
}

void InAppReviewManager::OpenStorePage() {
    inAppReviewWindow->SetActive(false);
    gm->parentalLock->Ask(this, [] { OutsideLinks::Open("SettingsStoreLinkAndroid"); });
}
