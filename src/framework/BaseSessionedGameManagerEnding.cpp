// A game's end screen: praise, the time, balloons, a call to action, and what to play next.
#include "framework/BaseSessionedGameManager.h"
#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/feedback/CallToActionManager.h"
#include "framework/feedback/GameTimeDisplay.h"

// Ends the game after the last round, or at any moment from the developer panel.
void BaseSessionedGameManager::EndGame() {
    if (HasBeenLeft()) return;
    FirebaseEventLogger::LogGameInteraction("End_game");
    isGameEnded = true;
    // Ended in the middle of a round's clip, the game would otherwise be opened for play behind
    // its end screen.
    pendingSetCanPlay.Stop();
    DeactivateObject(gm->soundReplayButton);
    CloseGameSession();
    PlayAudioClipWithKuvo(gameEndClip, kuvoThumbsUp);
    StartRoutine(ShowTimeDisplay());
}

void BaseSessionedGameManager::CloseGameSession() {
    // Taken and cleared before the check below, so that a status can't carry over into the next
    // game even when no statistics are kept. A status that nobody set counts as Finished.
    const GameSessionStatus status =
        std::exchange(gm->currentGameSessionStatus, GameSessionStatus::Undefined);
    if (!gm->appSettings->profileLocaleSettings.hasDataCollectionEnabled || !gm->ppdm->HasActiveProfileData())
        return;
    gm->ppdm->SortAndSaveWrongAnswersList(incorrectAnswerList);
    gm->ppdm->EndGameSession(status == GameSessionStatus::Undefined ? GameSessionStatus::Finished : status);
}

Routine BaseSessionedGameManager::ShowTimeDisplay() {
    co_await Seconds{ENDGAME_DISPLAY_DELAY};
    DeactivateObject(gameContainer);
    if (gameSettings->difficulty == 0 || isTimerDisabled) {
        Log::Info("no TIMER with current settings");
        ShowBalloons();
    } else {
        // The time display decides when the balloons come. AddOnce keeps a later showing from
        // calling this game again.
        gm->gameTimeDisplay->finishedEvent.AddOnce(this, &BaseSessionedGameManager::ShowBalloons);
        gm->gameTimeDisplay->Show();
    }
}

void BaseSessionedGameManager::ShowBalloons() {
    // Needed although OnLeft stops the routines: the call may come from the display's event.
    if (HasBeenLeft()) return;
    DeactivateObject(gameContainer);
    ActivateObject(balloonManager);
    for (const Ref<Animator>& mascot : {kuvo, kuvoThumbsUp}) {
        if (mascot) mascot->object().SetActive(false);
    }
    StartRoutine(CallToAction());
    StartRoutine(ShowRestartButton());
}

Routine BaseSessionedGameManager::CallToAction() {
    // Starts early enough to end on the delay: with 10 s and a clip of 4 s it waits 6 s.
    co_await Seconds{CALL_TO_ACTION_DELAY - sm->GetSpeechPlayTime(callToAction)};
    sm->PlaySpeech(callToAction);
    --gm->cta->timeTillNextSound;
}

// Counts from the balloons alongside CallToAction. With both delays at 10 s, the button appears as
// the call to action ends. The played time stays visible until then.
Routine BaseSessionedGameManager::ShowRestartButton() {
    co_await Seconds{RESTART_DISPLAY_DELAY};
    ActivateObject(credits);
    gm->RestartGameBtn->position = {};
    ActivateObject(gm->RestartGameBtn);
    gm->ActivateProfileStatsBtn();
    gm->gameTimeDisplay->Hide();
    if (!disableRestartButtonDimmer) ActivateObject(gm->dimmer);
    if (gm->appSettings->hasGameSuggestions) gm->ShowGameSuggestion(wrongAnswerCounter);
}
