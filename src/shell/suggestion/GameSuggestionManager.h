#pragma once

#include "engine/draw/Line.h"
#include "shell/MainGameManager.h"

// Offers the next game on the end screen, and starts it when its countdown has run out. While its
// object is hidden, as the settings can make it, it offers nothing.
class GameSuggestionManager final : public Component {
public:
    Ref<Object> gameSuggestionContainer, infoView;
    Ref<Button> gameSuggestionBtn;
    Ref<Sprite> gameSuggestionIcon, personalisedLearningPathsImage;
    Ref<Text> gameSuggestionButtonText, devInfo;
    std::function<void(float share)> showCountdown;
    AudioClip infoViewAudio;

    void ShowGameSuggestion(int wrongAnswerCounter);
    // The same for any game, whether or not it was just played.
    void Suggest(const GameSettings& played, int wrongAnswerCounter);
    // Stops the countdown.
    void UserInteracted();
    void Hide();

    void OpenInfoDisplay();
    void ExitInfo();

    // The game suggested last.
    GameSettings* currentGameSettings = nullptr;

private:
    void SetSuggestedGame(GameSettings* game);
    void ShowDevInfo(bool isRandomSuggestion);
    Routine Countdown();

    const Ref<MainGameManager> gm = MainGameManager::Instance;
    GameSettings* previousGameSettings = nullptr;
    RoutineHandle countdownRoutine;
};

GameSuggestionManager& BuildGameSuggestion(Object& root);
