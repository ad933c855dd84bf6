#pragma once

#include "engine/ui/Toggle.h"
#include "framework/BaseSessionedGameManager.h"
#include "games/creative/storydice/DiceGameTutorialManager.h"
#include "games/creative/storydice/DiceManager.h"
#include "voice/AudioRecorderManager.h"
#include "voice/RecordingStore.h"

// Story dice: after a grown-up's answer about recordings, the child rolls five dice and tells a story
// about them. The recorder works only while all five lie still. The game never ends by itself.
class StoryDiceGameManager final : public BaseSessionedGameManager {
public:
    Ref<DiceGameTutorialManager> diceGameTutorialManager;
    Ref<AudioRecorderManager> voiceRecording;
    std::vector<Ref<DiceManager>> dices;
    Ref<Object> termsPopup;
    Ref<Toggle> agreeToggle;
    Ref<Sprite> backgroundRenderer;
    std::vector<Picture> backgroundSprites;
    AudioClip termsCallToActionClip;
    float restartCooldown = 2;

    void Roll(DiceManager& die);
    // The popup's answer counts only once the parental gate is passed.
    void ShowChildLockConfirmation();

protected:
    bool ShouldLoadAssets() const override { return false; }
    void Setup() override;
    void StartGame() override;

private:
    void CheckTermsAndProceed();
    void OnSaveButtonClick();
    void StartTutorial();
    void PrepareGame();
    void UpdateRecordingButtonInteractability();
    void RestartDices();
    void SetRandomBackground();
    Routine FadeBackground(Picture newBackground);
    void SaveTake(const AudioClip& take);
    DiceGameState GetCurrentGameState() const;
    Button& RestartButton() const;

    RoutineHandle restarting;
};
