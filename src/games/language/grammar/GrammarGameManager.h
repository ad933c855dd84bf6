#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/language/grammar/BackgroundScroller.h"

class KuvoWalkAnimation;

// The grammar walk: Kuvo walks through a landscape to a place, says where he is going, and three forms
// of the place's word are read out one by one; the child taps the one that fits. The game starts itself
// from its own first frame, with the first walk already under way while Kuvo greets the child.
class GrammarGameManager final : public BaseSessionedGameManager {
public:
    struct WordSet {
        Picture locationSprite;
        AudioClip locationAudio;  // Spoken after the praise for the right form.
        std::vector<std::string> answerStrings = std::vector<std::string>(3);
        std::vector<AudioClip> answerAudioClips = std::vector<AudioClip>(3);
        int correctAnswerIndex = 0;  // After the shuffle of a round, the right form's place on the screen.
    };

    struct AnswerData {
        std::string text;
        AudioClip clip;
        AnswerData(std::string text, AudioClip clip) : text(std::move(text)), clip(std::move(clip)) {}
    };

    Ref<BackgroundScroller> backgroundScroller;
    Ref<KuvoWalkAnimation> kuvoWalkAnimation;
    Ref<Object> itemContainer;  // The answers; hidden while walking.
    Ref<Object> thinkBubbleHolder;
    Ref<Sprite> thinkBubbleSprite;
    std::vector<WordSet> wordSets;
    std::vector<Ref<Object>> answerObjects;  // Each with its Animator.
    std::vector<Ref<Text>> answerTexts;
    std::vector<Ref<AudioSource>> answerAudioSources;
    AudioClip kuvoIsGoingClip;
    AudioClip roundStartClip;  // After the first walk, when the greeting outlasted it.
    std::vector<AudioClip> correctAnswerClips;
    float walkingTime = 5;
    std::vector<int> chosenWordSetIndices;
    int currentWordSetIndex = 0;
    Ref<Animator> correctAnswerAnimator;
    float walkingVolume = 0.5f;
    float idleVolume = 0.1f;
    float volumeChangeDuration = 1;
    Ref<AudioSource> bgMusicSource;

    void OnAnswerSelected(int i);

    const WordSet& CurrentWordSet() const {
        return wordSets.at(chosenWordSetIndices.at(currentWordSetIndex));
    }

private:
    std::vector<std::string> GetAssetLabels() const override { return {"GrammarGame"}; }
    void OnFirstFrame() override;
    void StartNewSession() override;
    void EndSession() override;
    void EndGame() override;

    std::vector<int> SelectWordSets() const;
    void SetupWordSet();
    void StartWalkingAndScrolling();
    Routine StartGameWithDelay(float delay);
    Routine StopWalkingAndRevealWordSet();
    Routine ReadAnswers();
    void ListenToReplay();
    void OnQuestionReplayed();
    Routine ReadQuestionAgain();
    Routine PlayCorrectAnswerAudioSequence(WordSet set);
    using BaseSessionedGameManager::SetCanPlay;
    Routine SetCanPlay(float delay);  // Opens input after a wrong answer; not the round's SetCanPlay.
    void FadeMusic(float volume);

    WordSet currentWordSet;
    bool replayFindsQuiet = false;
};
