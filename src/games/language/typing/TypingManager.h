#pragma once

#include "framework/BaseSessionedGameManager.h"

class Keyboard;

// Typing: Kuvo says a word, and the child types it letter by letter. A right letter stays; a wrong one
// turns red, counts as a mistake and goes again. Each round has another word of the language's list, or
// else of the Estonian words built in.
class TypingManager final : public BaseSessionedGameManager {
public:
    // A spoken word, found by its name.
    struct WordClip {
        std::string name;
        AudioClip clip;
    };

    // The typed text over a row of letter fields, one letter in each.
    class TypingTextAsList {
    public:
        using AddField = std::function<Ref<::Text>()>;

        TypingTextAsList() = default;
        // Leaves the fields as they are. Text longer than the row asks `addField` for more.
        TypingTextAsList(std::vector<Ref<::Text>> fields, AddField addField = {});

        const std::string& Text() const { return text; }
        void SetText(std::string value);
        void SetTypingText(const std::string& word);
        void SetTypingChar(size_t index, const std::string& character);
        // Shows the letter of that field red, until the text is written again.
        void SetRedColor(size_t charIndex);

        const std::vector<Ref<::Text>>& Fields() const { return typingText; }

    private:
        std::string text;
        std::vector<Ref<::Text>> typingText;
        AddField addField;
    };

    // 101 words: one of two letters, twenty of three and eighty of four.
    static const std::vector<std::string> BUILT_IN_WORDS;
    static constexpr float AUTO_DELETE_DELAY = 0.4f;
    static constexpr float RESET_DELAY = 2;
    static constexpr int CHEERING_ROUND = 3;

    // Set by the scene.
    std::vector<std::string> localizedWordsList;  // Empty for the built-in words.
    std::vector<WordClip> wordsAudioClips;        // With a language's list, clip i speaks word i.
    Ref<Object> gameDarkBackground;
    std::vector<Ref<::Text>> typingTextsList;
    TypingTextAsList::AddField addTypingField;
    Ref<::Text> randomizedWordText;
    Ref<Object> wordContainer;
    Ref<Object> underlineSpwaner;
    std::function<Object&(Object& parent)> underlineObject;
    AudioClip pleaseWriteSound;
    AudioClip buttonClickSound;
    Ref<Keyboard> letterButtons;
    std::vector<Ref<Object>> letterGameButtons;
    Ref<Sprite> kuvoAlphabetBackground;
    Picture balloonBackground;

    void onClickLetter(const std::string& letter);

    // For tests and the scene's layout.
    const std::string& RandomWord() const { return randomWord; }
    const std::string& TypedWord() const { return typedWord; }
    const std::vector<std::string>& WordsLeft() const { return randomWordsList; }
    const TypingTextAsList& TypingText() const { return typingText; }
    float UnderlineXPosition() const { return underlineXPosition; }

private:
    void Setup() override;
    void StartNewSession() override;

    void SelectRandomWord();
    Routine PlayCurrentWordAudio(std::string clipToPlay, float delayTime);
    void PlayCurrentWord();
    void DisableKuvoSpeech();
    void SpawnLettersUnderline();
    void SpawnLetterUnderline();
    void DelayLettersInteractability();
    void AutoDeleteLetter();
    void CompleteWord();
    void ResetRound();
    void ShowTyped();

    std::string typedWord;
    std::vector<std::string> typedWordLetters;
    std::vector<std::string> randomWordsList = BUILT_IN_WORDS;
    std::string randomWord;
    std::vector<std::string> randomWordLetters;
    size_t wordIndex = 0;
    TypingTextAsList typingText;
    float underlineXPosition = 20;
    float roundStartDelay = 0;  // The scene's; a round whose ending speaks waits longer.
    bool isSpeakingWord = false;
    bool isOpeningDue = false;
};
