#pragma once

#include <map>

#include "framework/BaseSessionedGameManager.h"
#include "localization/scripts/CharReplacerHindi.h"

using Kuvo::Localization::CharReplacerHindi;

// One word of the game.
struct WordSet {
    Picture sprite;
    std::string word;
    std::string letterAudioName;
    AudioClip letterAudio;  // The sound of the first letter.
    std::string wordAudioName;
    AudioClip wordAudio;

    WordSet() = default;
    WordSet(Picture sprite, std::string word, AudioClip letterAudio, AudioClip wordAudio)
        : sprite(std::move(sprite)),
          word(std::move(word)),
          letterAudioName(letterAudio.Name()),
          letterAudio(std::move(letterAudio)),
          wordAudioName(wordAudio.Name()),
          wordAudio(std::move(wordAudio)) {}
};

// The first-letter game: a picture is shown and its word spoken, and the child taps the letter that the
// word begins with. Three rounds, each with a word of its own.
class LetterStartManager final : public BaseSessionedGameManager {
public:
    // What the wrong letters are drawn from; chosen by edition at setup.
    std::vector<std::string> ALPHABET = {"A", "B", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
                                         "P", "R", "S", "Š", "Z", "Ž", "T", "U", "V", "Õ", "Ä", "Ö", "Ü"};
    // Letters that sound too much alike to stand beside each other.
    const std::map<std::string, std::string> LETTER_EXCLUSIONS = {{"K", "G"}, {"P", "B"}, {"T", "D"},
                                                                  {"G", "K"}, {"B", "P"}, {"D", "T"}};
    static constexpr int ROUNDS = 3;

    std::string gameStartClipName;
    Ref<Animator> objectSpriteContainer;  // Its trigger "switchState" brings in the next picture.
    Ref<Sprite> objectSprite;
    Ref<Animator> wordHolder;  // Its trigger "DoSlideIn" brings in the written word.
    // Each has an animator with the triggers "FlyIn" and "FlyOut"; its first Text is the letter, and the
    // second animator among it and its children plays the answer's feedback.
    std::vector<Ref<Object>> letterHolders;
    std::vector<Color> letterColors;
    std::vector<WordSet> demoWordSets;
    std::vector<WordSet> wordSets;
    std::vector<AudioClip> callToActions;
    bool isLetterAndWordMergedInAudio = false;

    WordSet correctSet;
    std::vector<WordSet> remainingWordSets;
    Ref<CharReplacerHindi> charReplace;

    void OnLetterSelect(Object& go);
    Text& WordText() const;

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartNewSession() override;

    void ChooseAlphabet();
    void InitWord();
    std::string GetRandomLetter(const std::vector<std::string>& exceptions) const;
    void GetFirstLettersOfTheWorlds();
    Routine ShowWord();
    Routine StartSessionWithDelay();

    Text& LetterText(const Object& holder) const;
    Animator& LetterAnimator(const Object& holder) const;

    float tunedStartDelay = 0;
};
