#pragma once

#include "framework/BaseSessionedGameManager.h"

// The letter sounds explorer: the child taps the letters of a row, one after another and as often as
// they like; each tap colours the letter, says it and the next of its clips, and shows its picture.
// Half-way Kuvo cheers, and once every letter has been visited the game ends. Nothing is wrong here,
// and the whole game is one round.
class AlphabetManager final : public BaseSessionedGameManager {
public:
    static constexpr const char* VISITED_TAG = "ItemTag";

    struct Clips {
        std::string clipName;
        AudioClip clip;
    };
    // A letter's name and the clips it says, one after another, on taps.
    struct LetterClips {
        LetterClips(AudioClip letterClip, const std::vector<AudioClip>& clips);

        std::string letterClipName;
        AudioClip letterClip;
        std::vector<Clips> clips;
    };
    // One letter as a content pack describes it.
    struct GeneralSetObject {
        AudioClip Audio;
        std::string Text;
        Picture Sprite;
        std::vector<AudioClip> Audios;
        Vec2 Position;  // Zero keeps the letter where the scene put it.
    };
    struct LocaleGeneralSetHolder {
        AudioClip introAudio;
        std::vector<AudioClip> calltoactAudios;
        std::vector<GeneralSetObject> scriptableSets;
    };

    // Scene values.
    std::string gameLevel;
    Ref<Animator> dummyAnimator;
    // Its children are the letters; a letter's first child carries its animator, and below it its text.
    Ref<Object> letterContainer;
    std::vector<LetterClips> builtInClips;           // By position, for the games that load no pack.
    std::vector<LocaleGeneralSetHolder> packedSets;  // What the content pack holds, for those that do.
    Ref<Object> objectContainer;                     // The picture panel; may be absent.
    Ref<Sprite> objectSprite;
    std::vector<Picture> objects;  // Each letter's picture; an empty one shows none.
    Ref<Animator> objectEmerge;
    // What analytics calls the letters by position, whatever they show; a letter past them goes unlogged.
    static inline const std::vector<std::string> letterNames = {"a", "i", "s", "e", "m", "l"};
    Color defaultColor{0.4f, 0.4f, 0.4f, 1};
    bool isEst = false;  // Says no letter names, and ends with the letter's last clip.

    void OnLetterClick(int letter);
    static void OnButtonDown(Animator& buttonAnimator);
    static void OnButtonUp(Animator& buttonAnimator);

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;

    void SetClips(const LetterClips& clips, int letter);
    void ShowObjectContainer(int letter);
    Routine HideObjectContainer(float delay);
    Routine PlayClipAndLetter();
    void CheckWinCondition(float delayTime);
    Routine PlayAudioClipWithDelay(float delayTime);
    void ResetCurrentItemState();
    void SetLetterSortingGroup(int letter);
    void EndTheGame();
    // How long the clips of the tap just made will speak.
    float SpeechTimeOfTap() const;

    int VisitedCount() const;
    int LetterCount() const { return letterContainer->ChildCount(); }
    Object& Letter(int letter) const { return letterContainer->Child(letter); }

    int currentLetter = 0;
    int currentLetterNextClipIndex = 0;
    int prevLetterAnimClipIndex = 0;
    std::vector<AudioClip> lettersAudioClips;
    std::vector<std::vector<AudioClip>> audioClips;
    Ref<Animator> currentLetterAnimator;
    std::vector<Color> trueColors;
    int clickToClip = 0;

    RoutineHandle pendingHide;  // The panel is still to hide, and that will open input again.
    bool isEnding = false;
    bool isCheering = false;  // From the half-way check to the end of Kuvo's cheer.
};
