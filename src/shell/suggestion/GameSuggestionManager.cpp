#include "shell/suggestion/GameSuggestionManager.h"

#include "localization/I18n.h"
#include "shell/menu/GameLocks.h"
#include "shell/suggestion/NextGame.h"

namespace {

constexpr float COUNTDOWN_TIME = 10;

}  // namespace

void GameSuggestionManager::ShowGameSuggestion(int wrongAnswerCounter) {
    if (gm->currentGameSettings) Suggest(*gm->currentGameSettings, wrongAnswerCounter);
}

void GameSuggestionManager::Suggest(const GameSettings& played, int wrongAnswerCounter) {
    if (!IsActiveAndEnabled()) return;
    std::vector<GameSettings*> offered = gm->appSettings->currentLanguageSettings->GetAllCurrentLanguageGameSettings();
    std::erase_if(offered, [this](const GameSettings* game) { return game == previousGameSettings || GameLocks::IsLocked(*game); });
    const NextGameCandidates candidates = FindNextGames(std::move(offered), played, wrongAnswerCounter);
    gameSuggestionContainer->SetActive(!candidates.games.empty());
    if (candidates.games.empty()) return;
    SetSuggestedGame(Random::Pick(candidates.games));
    if (gm->appSettings->isDevTestModeEnabled) ShowDevInfo(candidates.isRandomSuggestion);
}

void GameSuggestionManager::SetSuggestedGame(GameSettings* game) {
    previousGameSettings = std::exchange(currentGameSettings, game);
    gameSuggestionButtonText->text = I18n::GetText("SuggestionPlayNext");
    gameSuggestionIcon->picture = game->GetIcon(gm->appSettings->currentLanguageSettings->language);
    gameSuggestionBtn->onClick.Clear();
    gameSuggestionBtn->onClick.Add(this, [this, game] { gm->StartSuggestedGame(game); });
    countdownRoutine.Stop();
    countdownRoutine = StartRoutine(Countdown());
}

// It waits while a grown-up reads the information.
Routine GameSuggestionManager::Countdown() {
    for (float elapsed = 0; elapsed < COUNTDOWN_TIME; elapsed += infoView->IsActive() ? 0 : Time::Delta()) {
        showCountdown(1 - elapsed / COUNTDOWN_TIME);
        co_await NextFrame{};
    }
    gameSuggestionBtn->onClick.Raise();
}

void GameSuggestionManager::ShowDevInfo(bool isRandomSuggestion) {
    const GameSettings& game = *currentGameSettings;
    devInfo->text = fmt::format("{}\nisRandom: {}\nDifficulty: {}\n", game.sceneName, isRandomSuggestion ? "True" : "False", game.difficulty);
    for (const Keywords keyword : game.keywords) devInfo->text += fmt::format("{}, ", KEYWORD_NAMES[static_cast<int>(keyword)]);
}

void GameSuggestionManager::UserInteracted() {
    countdownRoutine.Stop();
    showCountdown(0);
}

void GameSuggestionManager::Hide() {
    UserInteracted();
    gameSuggestionContainer->SetActive(false);
    infoView->SetActive(false);
}

void GameSuggestionManager::OpenInfoDisplay() {
    gm->sm->BubblePopSound();
    personalisedLearningPathsImage->picture = gm->appSettings->mainSceneLocaleSettings.pesonalisedLearningPaths;
    infoView->SetActive(true);
    if (gm->appSettings->appLocale == AppLocale::Estonian) gm->sm->PlaySpeech(infoViewAudio);
}

void GameSuggestionManager::ExitInfo() {
    gm->sm->BubblePopSound();
    infoView->SetActive(false);
}
