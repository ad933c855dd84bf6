/*
 * Picks the game to offer after the one just played, shows it on the suggestion button and raises
 * that button's click itself after ten seconds. Suggest filters the games and hands the choice to
 * SetSuggestedGame, which fills the button and starts Countdown. The button carries one action at
 * a time, which SetOffer swaps, so a press and the countdown run the same thing. A dance takes the
 * button over without a countdown and then gives it back to the game.
 */
#include "shell/suggestion/GameSuggestionManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/video/VideoPlayerManager.h"
#include "localization/I18n.h"
#include "localization/LocaleHelper.h"
#include "localization/packs/ContentPackLoader.h"
#include "shell/menu/GameLocks.h"
#include "shell/suggestion/SuggestionRule.h"
#include "shell/video/StreamVideo.h"

namespace {

constexpr float COUNTDOWN_TIME = 10;
constexpr float RESTART_BUTTON_ASIDE = -118;  // Without a suggestion it has the middle of the screen.

}  // namespace

void GameSuggestionManager::ShowGameSuggestion(int wrongAnswerCounter) {
    if (gm->currentGameSettings) Suggest(*gm->currentGameSettings, wrongAnswerCounter);
}

void GameSuggestionManager::Suggest(const GameSettings& played, int wrongAnswerCounter) {
    if (!IsActiveAndEnabled()) return;
    std::vector<GameSettings*> offered =
        gm->appSettings->currentLanguageSettings->GetAllCurrentLanguageGameSettings();
    // Locked games go before the rule sees the list, so they can't crowd out a playable one by a
    // shared keyword.
    std::erase_if(offered, [](const GameSettings* game) { return GameLocks::IsLocked(*game); });
    // After suggestions A and then B, previousGameSettings is A; a child who has just played B is
    // offered neither of them.
    const SuggestionCandidates candidates =
        FindSuggestionCandidates(offered, played, previousGameSettings, wrongAnswerCounter);
    gameSuggestionContainer->SetActive(!candidates.games.empty());
    if (candidates.games.empty()) return;
    gm->RestartGameBtn->position.x = RESTART_BUTTON_ASIDE;
    SetSuggestedGame(Random::Pick(candidates.games));
    if (gm->appSettings->isDevTestModeEnabled) ShowDevInfo(!candidates.sharesKeyword);
}

void GameSuggestionManager::SetSuggestedGame(GameSettings* game) {
    previousGameSettings = std::exchange(currentGameSettings, game);
    SetGameOffer(I18n::GetText("SuggestionPlayNext"), game);
    // Brought back here because taking a dance hides it.
    danceButton->SetActive(OffersDances());
    // A countdown left from an earlier suggestion would run beside the new one and press the
    // button too early.
    countdownRoutine.Stop();
    countdownRoutine = StartRoutine(Countdown());
}

void GameSuggestionManager::SetOffer(std::string caption, Picture icon, std::function<void()> action) {
    gameSuggestionButtonText->text = std::move(caption);
    gameSuggestionIcon->picture = std::move(icon);
    // Without this the earlier action would still run beside the new one.
    gameSuggestionBtn->onClick.Clear();
    gameSuggestionBtn->onClick.Add(this, std::move(action));
}

void GameSuggestionManager::SetGameOffer(std::string caption, GameSettings* game) {
    SetOffer(std::move(caption), game->GetIcon(gm->appSettings->currentLanguageSettings->language),
             [this, game] { gm->StartSuggestedGame(game); });
}

bool GameSuggestionManager::OffersDances() const {
    return !LocaleHelper::IsIndian(*gm->appSettings) && !gm->appSettings->isDevTestModeEnabled;
}

void GameSuggestionManager::SetKuvoDanceVideo(GameSettings* gamesettings) {
    if (!OffersDances()) return;
    UserInteracted();
    danceButton->SetActive(false);
    // No value means still loading, an empty list means that there is no dance to show, and
    // otherwise there is something to pick from. The second callback sets the empty list.
    loadedVideos.reset();
    ContentPackLoader::LoadAssetList(
        *this, {StreamVideo::DANCES_LABEL},
        [this](const ContentAssets& assets) {
            Log::Info("Assets loaded for {}", gm->GetCurrentGameName());
            loadedVideos = assets;
        },
        [this] { loadedVideos.emplace(); }, true);
    SetOffer(I18n::GetText("SuggestionDance"), Picture("videos/dances"),
             [=, this] { PlayDanceVideo(gamesettings); });
}

// When there is no dance to be had, the child still gets to the game.
void GameSuggestionManager::PlayDanceVideo(GameSettings* gamesettings) {
    // A press while the videos load does nothing, and the offer stays for another try.
    if (!loadedVideos) return;
    // Changed before the video starts, so the next press leads to the game whether or not a dance
    // was played.
    SetGameOffer(I18n::GetText("SuggestionPlayAfterDance"), gamesettings);
    if (loadedVideos->empty()) return;
    gm->vpm->PlayVideo(Random::Pick(*loadedVideos).File(), VideoPlayerManager::Controls::Faint, this, [] {});
    FirebaseEventLogger::LogPlayVideo();
}

// It waits while a grown-up reads the information.
Routine GameSuggestionManager::Countdown() {
    // The ring shows what is left: after 2.5 seconds the share is 0.75.
    for (float elapsed = 0; elapsed < COUNTDOWN_TIME; elapsed += infoView->IsActive() ? 0 : Time::Delta()) {
        showCountdown(1 - elapsed / COUNTDOWN_TIME);
        co_await NextFrame{};
    }
    gameSuggestionBtn->onClick.Raise();
}

void GameSuggestionManager::ShowDevInfo(bool isRandomSuggestion) {
    const GameSettings& game = *currentGameSettings;
    devInfo->text = fmt::format("{}\nisRandom: {}\nDifficulty: {}\n", game.sceneName,
                                isRandomSuggestion ? "True" : "False", game.difficulty);
    devInfo->text += game.DescribeKeywords();
}

void GameSuggestionManager::UserInteracted() {
    countdownRoutine.Stop();
    showCountdown(0);
}

// The countdown has to stop as well, or it would go on to start a game behind the hidden
// container.
void GameSuggestionManager::Hide() {
    UserInteracted();
    gameSuggestionContainer->SetActive(false);
    infoView->SetActive(false);
}

void GameSuggestionManager::OpenInfoDisplay() {
    gm->sm->BubblePopSound();
    personalisedLearningPathsImage->picture =
        gm->appSettings->mainSceneLocaleSettings.pesonalisedLearningPaths;
    infoView->SetActive(true);
    if (gm->appSettings->appLocale == AppLocale::Estonian) gm->sm->PlaySpeech(infoViewAudio);
}

void GameSuggestionManager::ExitInfo() {
    gm->sm->BubblePopSound();
    infoView->SetActive(false);
}
