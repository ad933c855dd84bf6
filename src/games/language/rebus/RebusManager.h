#pragma once

#include "framework/BaseSessionedGameManager.h"

class Keyboard;
class RebusElementInteraction;

// The picture rebus: a word stands as a row of slots, each with a picture whose name begins with the
// slot's letter, and the child spells it on the keyboard. Enter checks the whole word.
class RebusManager final : public BaseSessionedGameManager {
public:
    static constexpr const char* CHRISTMAS_FLAG = "is_rebus_game_christmas";

    struct RebusWordSet {
        std::string word;  // In upper case; it begins and ends with a letter.
        AudioClip audioClip;
    };

    struct PicturesLetterCouple {
        std::string letter;
        std::vector<Picture> pictures;

        int GetRandomSprite() const;  // An index into `pictures`.
    };

    // Builds one slot under `parent`: the scene's templates.
    using ElementTemplate = std::function<RebusElementInteraction&(Object& parent, int index)>;
    using SpaceTemplate = std::function<void(Object& parent)>;

    AudioClip jeeKuvoSound;
    AudioClip buttonClickSound;
    std::vector<RebusWordSet> christmasRebusWordsSets;
    std::vector<RebusWordSet> defaultRebusWordsSets;
    std::vector<RebusWordSet> rebusWordsSets;  // Those still to be played in this game.
    Ref<RebusElementInteraction> currentRebusElement;
    std::vector<PicturesLetterCouple> pictureLetterCouples;
    Ref<Keyboard> keyboard;
    Ref<Object> enterButton;
    Ref<Object> rebusContainer;
    ElementTemplate rebusFirstElementTemplate, rebusElementTemplate, rebusLastElementTemplate;
    SpaceTemplate spaceTemplate;
    Ref<Sprite> backGround;
    Picture winterBg;
    AudioClip winterBgMusic;
    AudioClip winterCorrectSound;
    Ref<StarsCelebration> winterStarsParticleSystem;
    bool isFirstRound = false;
    RebusWordSet currentRebusWordSet;
    Color greenColor{0.23f, 0.61f, 0.05f, 1};
    Color grayColor{0.7f, 0.7f, 0.7f, 1};
    std::vector<Ref<RebusElementInteraction>> rebusElements;
    float enterReload = 0;
    float soundTimeRemain = 0;

    bool IsChristmas() const { return isChristmas; }
    // True from a right Enter until the next round: nothing more is typed or checked.
    bool IsSolved() const { return isSolved; }

    void OnLetterClick(const std::string& letter);
    void BackSpace();
    void Enter();

private:
    std::vector<std::string> GetAssetLabels() const override { return {}; }
    void OnAssetsLoaded(const std::vector<AudioClip>&) override {}
    // Everything comes with the scene, in every language.
    bool ShouldLoadAssets() const override { return false; }
    void Setup() override;
    void StartNewSession() override;
    void SetCanPlay() override;
    void OnDisabled() override;
    void FixedUpdate() override;

    void SetDevMode();
    void GenerateRebus();
    void GenerateRebus(const std::string& word);
    const PicturesLetterCouple& ConvertCharIntoPictureLetterCouple(const std::string& c) const;
    void SetRebusElement(RebusElementInteraction& element);
    void ShiftInputCursor(bool right);
    void CheckAndSetEnterColor();
    bool CheckWin() const;
    Routine EndSessionWithDelay();
    // Seconds that a clip takes; none for one that is absent.
    float SpeechTime(const AudioClip& clip) const;
    static float SoundTime(const AudioClip& clip);

    bool isChristmas = false;
    bool isSolved = false;
    float roundGap = 0;  // The scene's pause between rounds, which a long word stretches.
};
