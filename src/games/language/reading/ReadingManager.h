#pragma once

#include "framework/BaseSessionedGameManager.h"

// Reading: a picture with two written words under it, and the child taps the one that names it. Each
// round takes another word set, in a shuffled order without repeats.
class ReadingManager final : public BaseSessionedGameManager {
public:
    struct WordSet {
        std::string wordClipName;  // The key of the word's clip.
        std::string correctWord;
        std::string incorrectWord;
        Picture wordSprite;
        AudioClip wordClip;
        Vec2 imageScale{};  // The picture's scale; the zero vector keeps the one it has.
    };

    static constexpr int RIGHT_WORD = 1;
    static constexpr int WRONG_WORD = 2;

    // Entry 0 holds the picture; entries 1 and 2 the right and the wrong word. A word holder's first child is
    // the card that takes the taps, with the states "item_clicked2" and "clicked_reading", and that card's
    // first child is the word's text.
    std::vector<Ref<Object>> wordHolder;
    Ref<Animator> objectHolders;  // The picture and the words together, with the state "new_colors".
    std::vector<WordSet> wordSets;
    float nextRoundAnimationDelay = 2;  // From a right answer to the end of its round.
    AudioClip roundStartSound;          // Said at the first round, and by the replay button.
    AudioClip rightAnswerSound;         // Praise, which the word itself follows after a second.

    // Bound to the taps on the cards: RIGHT_WORD or WRONG_WORD, the holder's place.
    void WordTag(int wordType);

    const WordSet& CurrentSet() const { return wordSets.at(finishedList.at(sessionCounter)); }
    bool IsAudioPlaying() const { return isAudioPlaying; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    void EndSession() override;

    void GenerateRandomList();
    void GenerateRandomWords();
    void SwapObjects();
    void TakeWords();
    Text& WordText(int place) const;
    float WordHeardBy() const;
    Routine WordTagDelay(int wordType);
    Routine rightAnswerSoundDelay();
    Routine WordSpawn(std::string animName, float delayTime, int round);
    Routine EndSessionWithDelay();
    Routine AudioDelay(float delayTime);

    std::vector<Ref<Object>> words;  // The cards of word holders 1 and 2, taken again every round.
    std::vector<int> uniqueNumbers;
    std::vector<int> finishedList;  // Word sets by round; place 0 is never played.
    AudioClip wordAudio;
    float roundStartDelay = 0;  // The scene's SESSION_START_DELAY, which a long word stretches.
    bool isFirstRound = true;
    bool isAudioPlaying = false;
};
