#pragma once

#include "engine/draw/Line.h"
#include "localization/packs/ContentAsset.h"
#include "shell/MainGameManager.h"

// Offers the next game on the end screen, and starts it when its countdown has run out. While its
// object is hidden, as the settings can make it, it offers nothing.
class GameSuggestionManager final : public Component {
public:
    Ref<Object> gameSuggestionContainer, infoView, danceButton;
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

    bool OffersDances() const;
    // Offers one of the mascot's dances in place of the game, with no countdown; after it, the game.
    void SetKuvoDanceVideo(GameSettings* gamesettings);

    void OpenInfoDisplay();
    void ExitInfo();

    // The game suggested last.
    GameSettings* currentGameSettings = nullptr;

private:
    void SetSuggestedGame(GameSettings* game);
    void SetOffer(std::string caption, Picture icon, std::function<void()> action);
    void SetGameOffer(std::string caption, GameSettings* game);
    void PlayDanceVideo(GameSettings* gamesettings);
    void ShowDevInfo(bool isRandomSuggestion);
    Routine Countdown();

    const Ref<MainGameManager> gm = MainGameManager::Instance;
    GameSettings* previousGameSettings = nullptr;
    RoutineHandle countdownRoutine;
    std::optional<ContentAssets> loadedVideos;  // Nothing while they load.
};

GameSuggestionManager& BuildGameSuggestion(Object& root);
