#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/puzzle/TouchTileRotate.h"
#include "localization/scripts/LanguageReplacer.h"

// Tile rotation: a picture cut into 9 tiles (4 at the first level) is scrambled by turning each tile a
// quarter, half or three-quarter turn, and the child taps tiles, a quarter turn a tap, until it is whole.
// Then the picture cheers, its name is shown and spoken, and the next picture slides in on the other set
// of tiles. No picture comes twice in a game, and the game counts no mistakes.
class PuzzleManager final : public BaseSessionedGameManager {
public:
    static constexpr int EASY_LEVEL = 1;  // The level of 4 tiles.

    struct PuzzleSet {
        std::vector<Picture> puzzleSprites;  // In tile order.
        AudioClip puzzleName;
        std::string puzzleString;  // Empty: the name is shown as puzzleStingImage.
        Picture puzzleStingImage;
    };
    using Tiles = std::vector<Ref<TouchTileRotate>>;

    int correctSet = 0;
    int gameDifficulty = 0;
    Tiles currentRoundImage;
    Ref<Animator> currentRoundImageContainer;  // With the boolean "isSecondRound", which slides it in.
    // The first round's tiles, then two sets that take turns, each in its container.
    Tiles imageRound1, imageRound2, imageRound3;
    Ref<Animator> round2ImageContainer, round3ImageContainer;
    float slideTime = 0;           // Seconds that the next picture takes to slide in.
    float timeBeforeRotation = 2;  // Seconds: the least wait before scrambling, and before the next picture.
    Ref<AudioSource> audioGameSource;
    bool isRandomRotaion = false;
    bool clickCheck = false;  // Taps turn tiles.
    Ref<Object> objectNameContainer;
    Ref<Sprite> objectNameImageContainer;
    Ref<Text> objectName;
    std::vector<PuzzleSet> puzzleSets;  // At least SESSION_COUNT.
    int maxNumbers = 0;
    std::vector<int> uniqueNumbers, finishedList;
    int numberOfTiles = 9;
    Ref<LanguageReplacer> charReplacer;
    std::string IndianEngFont;

    bool GetIsRandomRotaion() const { return isRandomRotaion; }
    void CheckToEndRound();
    void DisableNameContainer() { DeactivateObject(objectNameContainer); }

    // The scale that fits a picture into `scaleSize` of a canvas in both directions, never enlarged.
    static Vec2 GetScaleOfImageAndCanvas(Vec2 canvas, Vec2 objectToScale, float scaleSize);

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    void EndSession() override;
    void EndGame() override;

    void SetDevMode();
    void GenerateRandomList();
    void ChangePuzzleImage(const Tiles& roundImage);
    void RandomlyRotateTile(int i);
    void RoundCompleted();
    void ShowName();
    float NameTime() const;

    Routine WaitAndRandomlyRotateTiles();
    Routine DelayObjectSound();
    Routine MoveToNextRound();
    Routine PrepareForTheNextRound();
    Routine EndGameWithDelay();
};
