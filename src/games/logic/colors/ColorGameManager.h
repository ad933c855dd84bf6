#pragma once

#include <array>

#include "games/logic/common/NamedCardGame.h"

// Find the colour: four things are shown and Kuvo names a colour. At level 2 the four are of four
// different colours and the child taps the one asked for; at level 3 they come from five colours,
// colours may repeat, and the child taps every thing of the asked colour. No round asks for the colour
// of the round before.
class ColorGameManager final : public NamedCardGame {
public:
    static constexpr int COLOR_COUNT = 10;
    static constexpr int HOLDER_COUNT = 4;
    static constexpr int GROUP_SIZE = 5;
    static constexpr int PICTURES_PER_COLOR = 4;  // Those of a colour's list that the game shows.
    static constexpr std::array<const char*, COLOR_COUNT> colorNamesConst{
        "black", "gray", "orange", "pink", "white", "purple", "blue", "green", "red", "yellow"};
    // The colours of each of the five groups of level 3, by index in colorNamesConst.
    static constexpr std::array<std::array<int, GROUP_SIZE>, 5> LEVEL3_GROUPS{{
        {0, 1, 2, 3, 5},
        {6, 7, 8, 9, 0},
        {4, 5, 6, 7, 8},
        {2, 3, 4, 5, 6},
        {0, 1, 2, 3, 4},
    }};

    int gameDifficulty = 2;
    std::vector<PictureHolder> colorHolder;
    Ref<Animator> colorContainer;            // With the state "new_colors".
    std::vector<std::string> clipsNames;     // The keys of the colour questions in a pack, in colour order.
    std::vector<AudioClip> clips;            // The colour questions, in colour order.
    std::vector<std::string> ColorNameList;  // What a miss of each colour is filed as, in colour order.
    // The pictures of things of each colour, in colour order.
    std::array<std::vector<Picture>, COLOR_COUNT> colorObjects;
    std::string startClipName, callToActionName;  // Keys in a pack.
    float pictureSize = 0;                        // Level 2 fits each picture to this many units.

    void ColorTag(int lettertype);

    // For tests: the asked colour's name.
    const std::string& AskedColor() const { return nextColor; }
    int PicturesLeftToFind() const { return numberOFCorrectAnswers; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void StartGame() override;
    void RenewLayout() override;

    void GenerateRandomList();
    void GenerateRandomColors();
    void GenerateRandomColorsLevel3();
    void ChooseColorsArray();
    void GetNextClip(const std::string& color);
    void SetSessionStartClip(const AudioClip& clipToPlay);
    void GenerateLayout();
    void ShowColor(PictureHolder& holder, int colorIndex);
    static int IndexInTen(const std::string& color);

    Routine ColorTagDelay(int lettertype);

    int maxColors = COLOR_COUNT;
    std::vector<std::vector<Picture>> colorsArray;
    std::vector<std::string> colorNames;
    std::vector<int> finishedList;
    std::string nextColor, nextAudioString, previousAudioString, correctAnswerString;
    int numberOFCorrectAnswers = 0;
    std::vector<std::string> colorList;
};
