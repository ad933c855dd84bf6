/*
 * Runs a word guessing game from the choice of the hidden word to the result panel. Letter keys
 * fill the bound row, Enter joins its tiles into a word, and a word found in the language's list
 * is coloured against the hidden one. That leads to a win, to the next row or, after the last row,
 * to a loss; both ends go through EndSession. `rowIndex` and `wordIndex` say where the next letter
 * goes, and BindRow must follow each change of `rowIndex`, because typing and colouring reach the
 * tiles through the lists it fills.
 */
#include "games/language/wordguess/WordGuessManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/feedback/AudioReplayButtonGeneric.h"
#include "framework/feedback/GameTimeDisplay.h"
#include "framework/kit/Keyboard.h"
#include "framework/kit/Kit.h"
#include "platform/Unicode.h"

namespace {

constexpr const char* ROUNDS_EVENT_PARAMETER = "roundsToComplete";

// Splits by character and not by byte, so that "õ" fills one tile and compares as one letter.
std::vector<std::string> LettersOf(const std::string& word) {
    std::vector<std::string> letters;
    for (const char32_t character : Unicode::Decode(word)) letters.push_back(Unicode::Encode(character));
    return letters;
}

bool Contains(const std::vector<std::string>& pool, const std::string& letter) {
    return std::ranges::find(pool, letter) != pool.end();
}

// Takes out a single copy, so a letter that the word has twice can still be matched once more.
void RemoveOne(std::vector<std::string>& pool, const std::string& letter) {
    if (const auto found = std::ranges::find(pool, letter); found != pool.end()) pool.erase(found);
}

}  // namespace

// The start and the round.

void WordGuessManager::StartGame() {
    switch (gm->appSettings->appLocale) {
        case AppLocale::Sweden:
            answerList = &wh.answerListSweden;
            wordList = &wh.wordListSweden;
            break;
        case AppLocale::Denmark:
            answerList = &wh.answerListDenmark;
            wordList = &wh.wordListDenmark;
            break;
        case AppLocale::Poland:
            answerList = &wh.answerListPoland;
            wordList = &wh.wordListPoland;
            break;
        case AppLocale::English:
            answerList = &wh.answerListUK;
            wordList = &wh.wordListUK;
            break;
        default:
            answerList = &wh.answerList;
            wordList = &wh.wordList;
            break;
    }
    BindRow();
    // Set before the short clip may replace `gameStartClip`, so the replay button gives the full
    // explanation after a restart too.
    gm->soundReplayButton->Get<AudioReplayButtonGeneric>().currentClip = gameStartClip;
    if (gm->IsFromRestart) gameStartClip = shortenedGameStartClip;
    BaseSessionedGameManager::StartGame();
    canPlay = true;  // The child may type while Kuvo explains.
    SelectRandomWord();
    // Delete and Enter follow the row from the first key on, so an empty row has nothing to delete.
    ToggleBackSpaceBtn();
    ToggleEnterBtn();
}

void WordGuessManager::SelectRandomWord() {
    randomWord = Random::Pick(*answerList);
    gm->gameTimeDisplay->StartTiming();
    Log::Info("RANDOM word is:{}", randomWord);
    randomWordLetters = LettersOf(randomWord);
}

// The one round opens once; the framework's later calls, after the round, find it open already.
void WordGuessManager::StartNewSession() {
    if (sessionCounter == 0) OpenRound(true);
}

// `speaks` is false when the round is opened only to be closed at once by EndSession; the opening
// clip would then come too late.
void WordGuessManager::OpenRound(bool speaks) {
    ActivateObject(gm->soundReplayButton);
    sessionCounter = 1;
    if (speaks) PlayAudioClipWithKuvo(sessionStartClip);
    gm->ppdm->StartGameSessionRound();
}

// Typing.

void WordGuessManager::OnLetterClick(const std::string& letter) {
    // `wordIndex` is both the number of letters typed and the next free tile, from 0 to 4. At 4
    // the row is full and further letters are dropped.
    if (wordIndex >= LETTERS || !canPlay) return;
    if (!isTooltipHidden) {
        tooltipAnimator->Play("HideTooltip");
        isTooltipHidden = true;
    }
    letters[wordIndex]->text = letter;
    ++wordIndex;
    ToggleBackSpaceBtn();
    ToggleEnterBtn();
    sm->PlaySoundEffect(buttonClickSound);
}

void WordGuessManager::OnBackSpaceClick() {
    if (wordIndex == 0 || !canPlay) return;
    // Steps back first, because the index points past the last letter: with three letters typed it
    // goes from 3 to 2, and tile 2 is cleared.
    --wordIndex;
    letters[wordIndex]->text.clear();
    ToggleBackSpaceBtn();
    ToggleEnterBtn();
}

void WordGuessManager::ToggleBackSpaceBtn() {
    keyboard->backSpaceKey->interactable = wordIndex > 0;
}

void WordGuessManager::ToggleEnterBtn() {
    // Enter also stays off while the notice of an unknown word shows, so that a second press
    // doesn't start another HideErrorInfo beside the first.
    keyboard->enterKey->interactable = wordIndex == LETTERS && !isErrorShown;
}

// A guess.

void WordGuessManager::OnEnterClick() {
    if (!canPlay || wordIndex < LETTERS) return;
    typedWord.clear();
    // The word is read from the tiles, so deleted letters need no bookkeeping of their own.
    for (const Ref<Text>& letter : letters) typedWord += letter->text;
    HideKuvo();
    CheckIfTypedWordExists();
}

void WordGuessManager::HideKuvo() {
    if (!canPlay) return;
    kuvo->SetBool("KuvoFlyIn", false);
    kuvo->SetBool("KuvoSpeaking", false);
    if (Button* mascot = kuvo->object().Find<Button>()) mascot->interactable = false;
}

void WordGuessManager::CheckIfTypedWordExists() {
    // Only `wordList` is asked, so an answer has to be in it as well, or it could not be guessed.
    // An unknown word costs no row: its letters stay and can be changed.
    if (Contains(*wordList, typedWord)) return CheckForMatchingLetters();
    sm->PlaySoundEffect(incorrectSound);
    StartRoutine(HideErrorInfo(errorAnimator->StateLength(ERROR_STATE) + ERROR_EXTRA_TIME));
}

Routine WordGuessManager::HideErrorInfo(float delayTime) {
    ActivateObject(errorInfo);
    isErrorShown = true;
    ToggleEnterBtn();
    co_await Seconds{delayTime};
    DeactivateObject(errorInfo);
    isErrorShown = false;
    // Looks at the row afresh, since letters may have been deleted during the wait; Enter comes
    // back only if the row is full.
    ToggleEnterBtn();
}

// Colours in two passes, so that exact matches use up their letters before misplaced ones can
// claim them. `randomWordLetterHolder` has the letters not yet accounted for. With "kala" hidden
// and "aaab" guessed, the first pass makes tile 1 green and leaves k, l, a. In the second, tile 0
// takes the last a and turns yellow, tile 2 finds none left and turns grey, and b is grey as it
// isn't in the word.
void WordGuessManager::CheckForMatchingLetters() {
    randomWordLetterHolder = randomWordLetters;
    for (int i = 0; i < LETTERS; ++i) {
        const std::string& letter = letters[i]->text;
        if (letter != randomWordLetters[i]) continue;
        SetTileColor(i, greenColor);
        SetKeyboardLetterBackgrounds(i, greenColor);
        RemoveOne(randomWordLetterHolder, letter);
    }
    for (int i = 0; i < LETTERS; ++i) {
        const std::string& letter = letters[i]->text;
        if (Contains(randomWordLetters, letter)) {
            if (Contains(randomWordLetterHolder, letter)) {
                // A green tile took its letter in the first pass and must not take a second copy,
                // which a misplaced one may still need.
                if (!IsGreen(letterBackgrounds[i]->color)) {
                    SetTileColor(i, yellowColor);
                    RemoveOne(randomWordLetterHolder, letter);
                }
            } else {
                SetTileColor(i, grayColor);
            }
            // The key speaks for the letter, not for this copy of it, so it turns yellow even
            // where the tile has just turned grey.
            SetKeyboardLetterBackgrounds(i, yellowColor);
        } else {
            SetKeyboardLetterBackgrounds(i, grayColor);
            SetTileColor(i, grayColor);
        }
        // Gives back the green that the grey branch may have painted over: tile 1 of "aaab" finds
        // no a left and is grey for a moment.
        if (letter == randomWordLetters[i]) SetTileColor(i, greenColor);
    }
    randomWordLetterHolder.clear();
    if (typedWord == randomWord) return WinGame();
    MoveToNextRow();
}

void WordGuessManager::SetTileColor(int tile, Color color) {
    letterBackgrounds[tile]->color = color;
    letters[tile]->style.color = Kit::InkOn(color);
}

bool WordGuessManager::IsGreen(Color color) const {
    const float r = color.r - greenColor.r, g = color.g - greenColor.g, b = color.b - greenColor.b,
                a = color.a - greenColor.a;
    // Compares the squared distance, so colours less than 0.00001 apart count as equal and
    // rounding doesn't matter. Alpha counts as well.
    return r * r + g * g + b * b + a * a < 1e-10f;
}

// A green key keeps its colour for the rest of the game.
void WordGuessManager::SetKeyboardLetterBackgrounds(int j, Color color) {
    const std::string& letter = letters[j]->text;
    for (const std::string& key : keyboard->Letters()) {
        if (key != letter) continue;
        if (IsGreen(keyboard->KeyColor(key))) return;
        keyboard->SetKeyColor(key, color);
    }
}

void WordGuessManager::MoveToNextRow() {
    // Rows count from 0, so a wrong guess in row 6 is the seventh and last.
    if (rowIndex == ROWS - 1) return LoseGame();
    if (!progressSounds.empty()) sm->PlaySpeech(Random::Pick(progressSounds));
    ++rowIndex;
    if (rowIndex == SCROLL_ROW) scrolling = StartRoutine(MoveOverTime(SCROLL_TIME));
    // Comes after the step to the new row, whose tiles it binds, and `wordIndex` is reset before
    // the two toggles that read it.
    BindRow();
    wordIndex = 0;
    ToggleBackSpaceBtn();
    ToggleEnterBtn();
}

// Points the three lists at the tiles of the current row. Earlier rows keep their letters and
// colours, which live in the scene's objects. In each tile, child 0 must be the background and
// child 1 the letter.
void WordGuessManager::BindRow() {
    Object& row = *wordContainers.at(rowIndex);
    letterContainers.clear();
    letterBackgrounds.clear();
    letters.clear();
    for (int i = 0; i < LETTERS; ++i) {
        Object& tile = row.Child(i);
        letterContainers.emplace_back(tile);
        Object& background = tile.Child(0);
        background.position = {};
        letterBackgrounds.emplace_back(background.Get<Shape>());
        letters.emplace_back(tile.Child(1).Get<Text>());
    }
}

// Each frame the rows go a growing share of the way that is left.
Routine WordGuessManager::MoveOverTime(float time) {
    for (float t = 0; t <= time; t += Time::Delta()) {
        Object& content = *scrollViewContent;
        // The step starts from where the content is now, not from where it began: at 0 seconds it
        // doesn't move, and at 1 of 2 seconds it covers half of the remaining way in a single
        // frame.
        content.position = Lerp(content.position, scrolledPosition, std::clamp(t / time, 0.0f, 1.0f));
        co_await NextFrame{};
    }
}

// The ends.

void WordGuessManager::WinGame() {
    if (!correctAnswerClips.empty()) sessionEndClip = Random::Pick(correctAnswerClips);
    if (starParticleSystem) {
        Object& stars = starParticleSystem->object();
        // Only the height follows the winning row; the stars keep their x.
        stars.SetWorldPosition({stars.WorldPosition().x, wordContainers.at(rowIndex)->WorldPosition().y});
    }
    // Counted from 1, so a win in the third row, with `rowIndex` 2, is logged as "3". A loss logs
    // "-1", which no win can give.
    FirebaseEventLogger::LogEvent(gm->GetCurrentGameName(), ROUNDS_EVENT_PARAMETER,
                                  std::to_string(rowIndex + 1));
    EndSession();
}

void WordGuessManager::LoseGame() {
    // The closing clip, the flags and the status are all set before EndSession, which passes
    // control on to the base class.
    sessionEndClip = incorrectAnswerClip;
    RESTART_DISPLAY_DELAY = 1;
    hideEndSessionStars = true;
    isTimerDisabled = true;
    ActivateObject(correctAnswer);
    correctAnswerText->text = wh.correctAnswerText + randomWord;
    FirebaseEventLogger::LogEvent(gm->GetCurrentGameName(), ROUNDS_EVENT_PARAMETER, "-1");
    gm->currentGameSessionStatus = GameSessionStatus::Unfinished;
    EndSession();
}

void WordGuessManager::EndSession() {
    // A word found while Kuvo still explains is the round's all the same, and the round opens first.
    if (sessionCounter == 0) OpenRound(false);
    DeactivateObject(gm->soundReplayButton);
    ActivateObject(gm->dimmer);
    resultLayerOrder = 0;
    scrollView->layer = Layer::Default;
    scrollViewButton->interactable = true;
    // The wait ends 0.15 seconds before the hiding animation does, so the keyboard is switched off
    // just before its last frames.
    StartRoutine(HideKeyboard(keyboardAnimator->StateLength(KEYBOARD_HIDE_STATE) - KEYBOARD_HIDE_LEAD));
    ActivateObject(endGameBtn);
    DeactivateObject(tooltipIcon);
    DeactivateObject(tooltipInfo);
    scrollView->position = resultPanelPosition;
    scrollView->scale = Vec2{resultPanelScale};
    // The panel holds every guess, the first ones too.
    scrolling.Stop();
    scrollView->size = resultPanelSize;
    // Holds only because the scrolling has been stopped: after a quick win in the fifth row, a
    // running MoveOverTime would pull the content back towards `scrolledPosition`.
    scrollViewContent->position = resultContentPosition;
    BaseSessionedGameManager::EndSession();
}

Routine WordGuessManager::HideKeyboard(float delayTime) {
    keyboard->SetInteractable(false);
    keyboardAnimator->SetEnabled(true);
    // A hiding state shorter than the lead gives a negative wait, which counts as none.
    co_await Seconds{std::max(delayTime, 0.0f)};
    DeactivateObject(keyboardContainer);
}

void WordGuessManager::ToggleResultLayers() {
    // EndSession sets 0, so the first press lifts the panel to the celebration layer and the next
    // one puts it back.
    resultLayerOrder = resultLayerOrder == 0 ? 1 : 0;
    scrollView->layer = resultLayerOrder == 1 ? Layer::Celebration : Layer::Default;
}

void WordGuessManager::EndGameBtn() {
    DeactivateObject(endGameBtn);
    EndGame();
}

// The explanation.

void WordGuessManager::ToggleTooltip() {
    // The animation is chosen by the state before the flip on the next line.
    tooltipAnimator->Play(isTooltipHidden ? "ShowTooltip" : "HideTooltip");
    isTooltipHidden = !isTooltipHidden;
    StartRoutine(SetTooltipInteraction(TOOLTIP_LOCK_TIME));
}

Routine WordGuessManager::SetTooltipInteraction(float delayTime) {
    // Both buttons rest while the tooltip moves, so a second press can't start the opposite
    // animation halfway.
    tooltipButton->interactable = tooltipIconButton->interactable = false;
    co_await Seconds{delayTime};
    tooltipButton->interactable = tooltipIconButton->interactable = true;
}

// For tests and the scene.

void WordGuessManager::SetHiddenWord(const std::string& word) {
    randomWord = word;
    randomWordLetters = LettersOf(word);
}

// Reads the scene and not the bound lists, so rows already played can be asked about too.
Color WordGuessManager::TileColor(int row, int tile) const {
    return wordContainers.at(row)->Child(tile).Child(0).Get<Shape>().color;
}

std::string WordGuessManager::TileLetter(int row, int tile) const {
    return wordContainers.at(row)->Child(tile).Child(1).Get<Text>().text;
}
