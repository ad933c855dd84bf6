#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/language/wordguess/WordGuessWordHelper.h"

class Keyboard;

// Word guessing: a hidden word of four letters is guessed in at most seven rows. A guess counts only when
// it is a word of the language; its tiles then turn green for a right letter in the right place, yellow
// for a letter of the word that stands elsewhere and grey for the rest, and each key takes the best colour
// that its letter has earned. A game is one round: a win shows stars, a loss shows the word and files the
// game as unfinished. The game ends through its own button, so that the rows can still be looked at.
class WordGuessManager final : public BaseSessionedGameManager {
public:
    static constexpr int LETTERS = 4;
    static constexpr int ROWS = 7;
    static constexpr int SCROLL_ROW = 4;  // The row whose turn scrolls the rows up.
    static constexpr float SCROLL_TIME = 2;
    static constexpr float TOOLTIP_LOCK_TIME = 1.05f;
    static constexpr float ERROR_EXTRA_TIME = 0.2f;
    static constexpr float KEYBOARD_HIDE_LEAD = 0.15f;
    // The first states of the keyboard's and the notice's animators.
    static constexpr const char* KEYBOARD_HIDE_STATE = "hide";
    static constexpr const char* ERROR_STATE = "show";

    // The scene's.
    Color greenColor, yellowColor, grayColor;
    std::vector<Ref<Object>> wordContainers;  // Top to bottom; each with four tiles of a Shape and a Text.
    WordGuessWordHelper wh;
    Ref<Keyboard> keyboard;
    Ref<Animator> keyboardAnimator;  // Off until the round ends; its first state hides the keyboard.
    Ref<Object> keyboardContainer, endGameBtn, scrollView, scrollViewContent, tooltipInfo, tooltipIcon,
        errorInfo, correctAnswer;
    Ref<Button> scrollViewButton, tooltipButton, tooltipIconButton;
    Ref<Animator> tooltipAnimator, errorAnimator;
    Vec2 scrolledPosition;  // Of the rows' content, showing the last rows.
    Ref<Text> correctAnswerText;
    AudioClip incorrectAnswerClip, shortenedGameStartClip, buttonClickSound;
    std::vector<AudioClip> correctAnswerClips, progressSounds;
    // Where the rows' view goes when the round is over, and how large it becomes: with every row in it,
    // its content at `resultContentPosition`.
    Vec2 resultPanelPosition;
    float resultPanelScale = 1;
    Vec2 resultPanelSize, resultContentPosition;

    void OnLetterClick(const std::string& letter);
    void OnBackSpaceClick();
    void OnEnterClick();
    void ToggleTooltip();
    void ToggleResultLayers();
    void EndGameBtn();

    // For tests and the scene.
    void SetHiddenWord(const std::string& word);
    const std::string& RandomWord() const { return randomWord; }
    const std::string& TypedWord() const { return typedWord; }
    int RowIndex() const { return rowIndex; }
    int WordIndex() const { return wordIndex; }
    bool IsTooltipHidden() const { return isTooltipHidden; }
    int ResultLayerOrder() const { return resultLayerOrder; }
    const std::vector<std::string>& AnswerList() const { return *answerList; }
    const std::vector<std::string>& WordList() const { return *wordList; }
    Color TileColor(int row, int tile) const;
    std::string TileLetter(int row, int tile) const;

private:
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;
    std::vector<std::string> GetAssetLabels() const override { return {}; }

    void SelectRandomWord();
    void ToggleBackSpaceBtn();
    void ToggleEnterBtn();
    using BaseSessionedGameManager::HideKuvo;
    void HideKuvo();
    void CheckIfTypedWordExists();
    void CheckForMatchingLetters();
    void SetKeyboardLetterBackgrounds(int j, Color color);
    void MoveToNextRow();
    void WinGame();
    void LoseGame();
    void OpenRound(bool speaks);
    void BindRow();
    void SetTileColor(int tile, Color color);
    bool IsGreen(Color color) const;
    Routine HideErrorInfo(float delayTime);
    Routine HideKeyboard(float delayTime);
    Routine MoveOverTime(float time);
    Routine SetTooltipInteraction(float delayTime);

    std::string typedWord;
    std::vector<std::string> randomWordLetters = std::vector<std::string>(LETTERS);
    int wordIndex = 0;
    int rowIndex = 0;
    std::string randomWord;
    bool isTooltipHidden = false;
    bool isErrorShown = false;
    RoutineHandle scrolling;
    std::vector<std::string> randomWordLetterHolder;
    const std::vector<std::string>* answerList = &wh.answerList;
    const std::vector<std::string>* wordList = &wh.wordList;
    std::vector<Ref<Object>> letterContainers;
    std::vector<Ref<Shape>> letterBackgrounds;
    std::vector<Ref<Text>> letters;
    int resultLayerOrder = 1;
};
