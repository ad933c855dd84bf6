#pragma once

#include "framework/GameHost.h"
#include "framework/feedback/StarsCelebration.h"

// The base of every game. It runs SESSION_COUNT rounds ("sessions"), speaks through the mascot, counts
// answers and taps into the statistics, and shows the end screen. A game takes input only while
// `canPlay`, reports each answer, and calls EndSession when a round is done; it overrides the steps it
// needs and calls the base versions. AddGame (GameScene.h) builds one with all of its surroundings.
//
// Speech may come from a content pack, so ask no clip for its length before Setup.
class BaseSessionedGameManager : public GameManager {
public:
    static constexpr const char* TAG = "GameManager";

    // Tuning; delays are in seconds.
    int SESSION_COUNT = 10;
    float CALL_TO_ACTION_DELAY = 10;   // From the balloons to the end of the call to action.
    float RESTART_DISPLAY_DELAY = 10;  // From the balloons to the restart button.
    float ENDGAME_DISPLAY_DELAY = 5;   // From EndGame to the time display.
    float SESSION_START_DELAY = 5;     // From the end of a round to the next.
    int PLAY_END_CLIP_ON_SESSION = 4;  // The round after which sessionEndClip is spoken; -1 for all.

    bool isAutoStartDisabled = false;
    bool hideEndSessionStars = false;
    bool hideKuvoWithSessionClips = false;
    bool disableDimmer = false;
    bool disableRestartButtonDimmer = false;
    bool disableSoundReplayBtn = false;
    bool isTimerDisabled = false;
    bool isProgressBarDisabled = false;
    bool hideKuvoWithGameStartClip = false;
    bool hasWhiteBackButton = false;
    bool hideMainSceneKuvo = false;
    bool isRoundCounterDisabled = false;

    // Any of these may be absent.
    AudioClip gameStartClip, gameEndClip, sessionStartClip, sessionEndClip;
    AudioClip correctSound, incorrectSound, callToAction;
    std::vector<AudioClip> cheeringClips, gameEndClips;
    Ref<StarsCelebration> starParticleSystem;
    Ref<Object> balloonManager, gameContainer, credits;
    Ref<Animator> kuvo, kuvoThumbsUp;

    Event<> roundEnded;
    int sessionCounter = 0;  // The current round, from 1.
    bool canPlay = false;
    bool isGameEnded = false;

    // For the developer panel.
    void UpdateRoundCounter();
    void DevToolEndSession() { EndSession(); }
    void DevToolEndGame() { EndGame(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
    void Update() final;
    bool IsAtRest() const override;
    // What a game does every frame, if anything.
    virtual void UpdateGame();
    void OnDestroyed() override;

    virtual bool ShouldLoadAssets() const;
    virtual void LoadAssets();
    // The labels of the game's content pack; those of its tile unless overridden.
    virtual std::vector<std::string> GetAssetLabels() const;
    // The pack's clips are playable by their keys from now on, so few games need to look at them.
    virtual void OnAssetsLoaded(const std::vector<AudioClip>& assets);

    // Whether Setup runs once the content packs are in. A game that waits for its own start, such as a
    // level choice, still needs its set-up.
    virtual bool SetsUpWhenLoaded() const { return !isAutoStartDisabled; }
    virtual void Setup();
    virtual void StartGame();
    virtual void StartDataCollectionGameSession();
    // Names the part of the game being played, such as a letter group, in the statistics.
    virtual std::string GetSubGroupId() const { return {}; }
    virtual Routine StartNewSessionWithDelay(float delay);
    virtual void StartNewSession();
    virtual void SetCanPlay();
    // Opens a round whose clip is still being spoken, for an answer given meanwhile; the pending
    // SetCanPlay is cancelled. Does nothing once the round is open.
    void OpenRoundNow();
    virtual void EndSession();
    virtual void EndGame();

    // An element with Kit::AnswerFeedback hops or shakes. Add the missed item to incorrectAnswerList first.
    virtual void OnCorrectAnswer(Ref<Object> element = nullptr);
    virtual void OnIncorrectAnswer(Ref<Object> element = nullptr);

    virtual void OnKuvoAudioClipStart(Ref<Animator> animator);
    virtual Routine OnKuvoAudioClipEnd(Ref<Animator> animator, float delay);
    virtual Routine HideKuvo(Ref<Animator> animator, float delay);
    virtual Routine ShowTimeDisplay();
    virtual Routine ShowRestartButton();
    virtual void SetBackBtnColor();

    void PlayAudioClipWithKuvo(const AudioClip& clip) { PlayAudioClipWithKuvo(clip, kuvo); }
    void PlayAudioClipWithKuvo(const AudioClip& clip, Ref<Animator> animator);
    void SetReplayAudioButton(const AudioClip& clip);
    void ShowReplayOfRoundClip();
    void SetGameEndClip();
    // A cheer of the pack's, or no clip when it brought none.
    AudioClip RandomCheer() const;
    // Gives up on a game whose content can't be played (an asset missing or named twice): logs why and
    // shows the download failure notice, whose closing returns to the menu. Setup never runs. A game's
    // OnAssetsLoaded reaches this by letting an IListExtensions::AssetError escape.
    void FailLoading(const std::string& why);
    void ShowBalloons();
    Routine CallToAction();
    static void ActivateObject(Ref<Object> obj);
    static void DeactivateObject(Ref<Object> obj);

    // True from the moment the child leaves for the menu, while the scene still fades.
    bool HasBeenLeft() const { return gm->currentGameSettings != gameSettings; }

    const Ref<GameHost> gm = GameHost::Current();
    const Ref<MainSoundManager> sm = gm->sm;
    GameSettings* const gameSettings = gm->currentGameSettings;
    const bool isDevMode = gm->appSettings->isDevTestModeEnabled;

    int wrongAnswerCounter = 0;
    int incorrectAnswerCountForRound = 0;
    int correctAnswerCountForRound = 1;  // A game whose rounds hold several answers sets it.
    int roundTotalClicksCount = 0;
    bool ownUpdates = true;  // Until UpdateGame shows that the game leaves it as it is.
    std::vector<std::string> incorrectAnswerList;

private:
    void OnAssetsLoadedBase(const std::vector<AudioClip>& assets);
    void OnAssetsLoadedBaseCheeringClips(const std::vector<AudioClip>& assets);
    void SetupWhenLoaded();
    void RemoveUnwantedCheeringClips();
    void SpeakRoundClip(const AudioClip& clip);
    void CloseGameSession();
    void OnLeft();

    bool areAssetsLoaded = false;
    bool areCheeringClipsLoaded = false;
    bool isGameSetup = false;
    bool hasFailedLoading = false;
    bool isAwaitingPlay = false;  // The round has begun and SetCanPlay is still to come.
    RoutineHandle pendingSetCanPlay;
    RoutineHandle kuvoFallsSilent;
    Ref<Animator> speakingKuvo;
};
