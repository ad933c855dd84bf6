// A game's rounds; its loading and its end screen are in the two files beside this one.
#include "framework/BaseSessionedGameManager.h"

#include "framework/DevTestTool.h"
#include "framework/feedback/AudioReplayButtonGeneric.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/feedback/ProgressBarManager.h"
#include "localization/LocaleHelper.h"

namespace {

// Does nothing for a null element or one without an Animator, so games may report answers with no
// element.
void PlayState(Ref<Object> element, std::string_view state) {
    if (Animator* animator = element ? element->Find<Animator>() : nullptr) animator->Play(state);
}

}  // namespace

void BaseSessionedGameManager::Update() {
    // Counted before UpdateGame, so that a press with which the game ends its round there is still
    // in the figures that EndSession reports.
    if (Input().WasPressed()) ++roundTotalClicksCount;
    UpdateGame();
}

void BaseSessionedGameManager::UpdateGame() {
    // Reached when a game doesn't override UpdateGame. From then on IsAtRest holds except in
    // frames with a press, which Update still has to count.
    ownUpdates = false;
}

bool BaseSessionedGameManager::IsAtRest() const {
    return !ownUpdates && !Input().WasPressed();
}

void BaseSessionedGameManager::OnDestroyed() {
    gm->SetDimmerDefaultColor();
}

// Nothing more of the game may reach the shell, which already belongs to the menu.
void BaseSessionedGameManager::OnLeft() {
    canPlay = false;
    // Ends the waiting starts of rounds and the steps of the end screen. Calls that arrive by
    // other ways, such as events, are stopped by their own HasBeenLeft checks.
    StopAllRoutines();
}

// Runs once the content is there. SESSION_COUNT is handed to the progress bar here, so a game that
// wants another number of rounds must set it before calling this.
void BaseSessionedGameManager::Setup() {
    Log::Info("BaseSessionedGameManager Setuping game for{}", gameSettings->gameName);
    if (!isProgressBarDisabled) gm->pbm->InitializeProgressBar(SESSION_COUNT);
    // The panel must have the count before the first round: UpdateRoundCounter copies it back into
    // SESSION_COUNT, and a previous game's number would otherwise take over.
    if (isDevMode) gm->dtt->currentGameSessionCount = SESSION_COUNT;
    sm->natureSoundSource->UnPause();
    if (sm->natureSoundSource->clip != sm->InGameSoundtrack) sm->PlayIngameSoundtrack();
    gameSettings->allowedMistakeCounter = SESSION_COUNT;
    wrongAnswerCounter = 0;
    SetGameEndClip();
    if (LocaleHelper::IsIndian(*gm->appSettings)) SetBackBtnColor();
    if (!isAutoStartDisabled) StartGame();
}

void BaseSessionedGameManager::StartGame() {
    gm->gameTimeDisplay->Reset();
    DeactivateObject(credits);
    ActivateObject(gameContainer);
    DeactivateObject(gm->soundReplayButton);
    // StartNewSession adds one before anything reads it, so the first round is 1.
    sessionCounter = 0;
    isGameEnded = canPlay = false;
    if (gm->appSettings->profileLocaleSettings.hasDataCollectionEnabled) StartDataCollectionGameSession();

    // Without a start clip the first round begins at once. Otherwise it waits for the clip's
    // length, whether or not the mascot speaks it.
    if (!gameStartClip) return StartNewSession();
    if (hideKuvoWithGameStartClip) {
        sm->PlaySoundEffect(gameStartClip);
    } else {
        PlayAudioClipWithKuvo(gameStartClip);
    }
    StartRoutine(StartNewSessionWithDelay(sm->GetSpeechPlayTime(gameStartClip)));
}

void BaseSessionedGameManager::StartDataCollectionGameSession() {
    // There is no previous game at first; the statistics then get an empty product id.
    const GameSettings* previous = gm->previousGameSettings;
    gm->ppdm->StartGameSession(*gameSettings, previous ? previous->productId : "", gm->isRecommendedGame,
                               GetSubGroupId());
}

Routine BaseSessionedGameManager::StartNewSessionWithDelay(float delay) {
    co_await Seconds{delay};
    StartNewSession();
}

void BaseSessionedGameManager::StartNewSession() {
    if (HasBeenLeft()) return;
    ++sessionCounter;
    incorrectAnswerCountForRound = roundTotalClicksCount = 0;
    // In test mode this may change SESSION_COUNT, so a count altered in the panel applies from
    // here on.
    if (isDevMode) UpdateRoundCounter();
    canPlay = false;
    if (sessionStartClip) {
        SpeakRoundClip(sessionStartClip);
        if (!disableSoundReplayBtn) SetReplayAudioButton(sessionStartClip);
    }
    DeactivateObject(gm->dimmer);
    isAwaitingPlay = true;
    // An opening still due from an earlier round is dropped, or it would let the child play while
    // this round's clip is being spoken.
    pendingSetCanPlay.Stop();
    pendingSetCanPlay = After(sm->GetSpeechPlayTime(sessionStartClip), [this] { SetCanPlay(); });
}

// The clock and the statistics' round start here and not in StartNewSession, so the time taken to
// speak the round's clip isn't counted as playing time.
void BaseSessionedGameManager::SetCanPlay() {
    canPlay = true;
    isAwaitingPlay = false;
    ShowReplayOfRoundClip();
    gm->gameTimeDisplay->StartTiming();
    gm->ppdm->StartGameSessionRound();
}

void BaseSessionedGameManager::OpenRoundNow() {
    pendingSetCanPlay.Stop();
    // The qualified name bypasses virtual dispatch: a game's own SetCanPlay override does not run
    // here, only the base steps. What such an override sets up must not be relied on after an
    // early answer.
    if (isAwaitingPlay) BaseSessionedGameManager::SetCanPlay();
}

void BaseSessionedGameManager::EndSession() {
    if (HasBeenLeft()) return;
    // A round solved while its clip was still being spoken is a round all the same.
    OpenRoundNow();

    if (!isProgressBarDisabled) gm->pbm->UpdateProgressBar(sessionCounter);
    gm->gameTimeDisplay->PauseTiming();
    // The correct count is not reset between rounds, unlike the other two: it stays 1, or what the
    // game last set.
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
    if (!disableDimmer) ActivateObject(gm->dimmer);
    // Has to come after OpenRoundNow, which may just have set it to true.
    canPlay = false;
    if (hideEndSessionStars || !starParticleSystem) {
        Log::Info("no stars");
    } else {
        starParticleSystem->ShowStars();
    }
    // Listeners still see the finished round's number in `sessionCounter`, and run before the end
    // screen or the wait for the next round begins.
    roundEnded.Raise();

    // At least, not equal, because the panel can lower the count below the current round: in round
    // 5 with a count of 3 the game ends. The last round returns here, so it never speaks
    // sessionEndClip, even with -1.
    if (sessionCounter >= SESSION_COUNT) return EndGame();
    if (PLAY_END_CLIP_ON_SESSION == -1 || PLAY_END_CLIP_ON_SESSION == sessionCounter)
        SpeakRoundClip(sessionEndClip);
    // The delay runs from the end of the round, whatever the length of sessionEndClip.
    StartRoutine(StartNewSessionWithDelay(SESSION_START_DELAY));
}

void BaseSessionedGameManager::OnCorrectAnswer(Ref<Object> element) {
    sm->PlaySoundEffect(correctSound);
    PlayState(element, "item_clicked1");
}

void BaseSessionedGameManager::OnIncorrectAnswer(Ref<Object> element) {
    // This counter spans the whole game and feeds the suggestion on the end screen; the next one
    // starts from 0 each round and goes to the statistics.
    ++wrongAnswerCounter;
    ++incorrectAnswerCountForRound;
    if (!sm->PlaySoundEffect(incorrectSound))
        Log::Error("incorrectSound not assigned in: {}", Scenes().Active().name);
    PlayState(element, "item_clicked2");
}

void BaseSessionedGameManager::SpeakRoundClip(const AudioClip& clip) {
    // A null animator only keeps the mascot still; the clip is spoken all the same.
    PlayAudioClipWithKuvo(clip, hideKuvoWithSessionClips ? nullptr : kuvo);
}

// Speaks the clip and lets the mascot move for its play time. A missing clip, or a game already
// left, does nothing.
void BaseSessionedGameManager::PlayAudioClipWithKuvo(const AudioClip& clip, Ref<Animator> animator) {
    if (!clip || HasBeenLeft()) return;
    const float playTime = sm->PlaySpeech(clip);
    if (hideMainSceneKuvo || !animator) return;
    // The end of a clip that this one cuts off must not silence the mascot.
    if (std::exchange(speakingKuvo, animator) == animator) kuvoFallsSilent.Stop();
    OnKuvoAudioClipStart(animator);
    // If another mascot spoke before, its own end is still due and will quiet it. Only for the
    // same one was it stopped: a 5 s clip begun 3 s into one of 4 s would otherwise lose its
    // movement after 1 s.
    kuvoFallsSilent = StartRoutine(OnKuvoAudioClipEnd(animator, playTime));
}

void BaseSessionedGameManager::OnKuvoAudioClipStart(Ref<Animator> animator) {
    animator->SetBool("KuvoFlyIn", true);
    animator->SetBool("KuvoSpeaking", true);
}

Routine BaseSessionedGameManager::OnKuvoAudioClipEnd(Ref<Animator> animator, float delay) {
    co_await Seconds{delay};
    animator->SetBool("KuvoFlyIn", false);
    animator->SetBool("KuvoSpeaking", false);
}

Routine BaseSessionedGameManager::HideKuvo(Ref<Animator> animator, float delay) {
    co_await Seconds{delay};
    animator->SetBool("KuvoFlyIn", false);
}

// A round that opened with a clip can have it said again while it is played, unless the game turns that off;
// a button that the game has shown keeps the clip that the game gave it.
void BaseSessionedGameManager::ShowReplayOfRoundClip() {
    if (!sessionStartClip || disableSoundReplayBtn || isGameEnded || HasBeenLeft()) return;
    if (!gm->soundReplayButton->IsActive()) SetReplayAudioButton(sessionStartClip);
}

void BaseSessionedGameManager::SetReplayAudioButton(const AudioClip& clip) {
    if (HasBeenLeft()) return;
    // The clip is set before the button is shown, so the button can't appear with the clip of an
    // earlier round.
    gm->soundReplayButton->Get<AudioReplayButtonGeneric>().currentClip = clip;
    ActivateObject(gm->soundReplayButton);
}

void BaseSessionedGameManager::SetGameEndClip() {
    // Without clips to pick from, a gameEndClip that the game set itself stays.
    if (gameEndClips.empty()) return Log::Info("BASESESSIONEDGAMEMANAGER: GAME HAS NO END GAME SOUND!");
    gameEndClip = Random::Pick(gameEndClips);
}

AudioClip BaseSessionedGameManager::RandomCheer() const {
    return cheeringClips.empty() ? AudioClip() : Random::Pick(cheeringClips);
}

void BaseSessionedGameManager::SetBackBtnColor() {
    gm->SetBackBtnColor(hasWhiteBackButton);
}

void BaseSessionedGameManager::UpdateRoundCounter() {
    // A game with this flag also keeps its own SESSION_COUNT, so the panel's changes to the count
    // don't reach it.
    if (isRoundCounterDisabled) return;
    SESSION_COUNT = gm->dtt->currentGameSessionCount;
    gm->dtt->roundCounterObject->SetActive(true);
    gm->dtt->roundCounterText->text = fmt::format("{}/{}", sessionCounter, SESSION_COUNT);
}

void BaseSessionedGameManager::ActivateObject(Ref<Object> obj) {
    if (obj) obj->SetActive(true);
}

void BaseSessionedGameManager::DeactivateObject(Ref<Object> obj) {
    if (obj) obj->SetActive(false);
}
