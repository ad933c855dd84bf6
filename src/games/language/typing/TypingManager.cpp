/*
 * Runs a game in which a spoken word is typed letter by letter. SelectRandomWord draws the word
 * and starts two timed chains: one speaks the request and then the word, the other draws the
 * underlines and then opens the keys, which isSpeakingWord and isOpeningDue hold back until the
 * speech is over. onClickLetter checks each letter; a wrong one turns red and is deleted after a
 * delay, and the last right one leads to CompleteWord and then ResetRound. ShowTyped keeps the
 * typed text, its letters and the display in step.
 */
#include "games/language/typing/TypingManager.h"

#include "framework/feedback/AudioReplayButtonGeneric.h"
#include "framework/kit/Keyboard.h"
#include "platform/Unicode.h"

namespace {

constexpr float WORD_CLIP_DELAY = 0.4f;
constexpr float UNDERLINE_DELAY = 2.5f;
constexpr float OPENING_DELAY = 1.5f;  // After the underlines.
constexpr float UNDERLINE_STEP = 30;
constexpr float UNDERLINE_SHIFT = 2;
constexpr float LATER_UNDERLINE_X = 21;
constexpr const char* RED_LETTER = "<span color=\"#ff0000ff\">{}</span>";

// Splits by code point, so that letters can be counted and compared whatever their length in
// bytes: JÄÄ is five bytes in UTF-8 but three letters.
std::vector<std::string> LettersOf(const std::string& text) {
    std::vector<std::string> letters;
    for (const char32_t character : Unicode::Decode(text)) letters.push_back(Unicode::Encode(character));
    return letters;
}

}  // namespace

// These must stay in upper case: SelectRandomWord removes a drawn word by its upper-case form, and
// would not find an entry written otherwise.
const std::vector<std::string> TypingManager::BUILT_IN_WORDS{
    "EI",   "ÕUN",  "EES",  "UKS",  "ISA",  "EMA",  "ONU",  "AED",  "SUU",  "PEA",  "KUU",  "PUU",  "JÄÄ",
    "MAA",  "TEE",  "SAI",  "ÕDE",  "VÕI",  "ÜKS",  "HEA",  "KOI",  "AKEN", "MAJA", "KASS", "KOER", "LAUD",
    "TOOL", "PALL", "NUKK", "AUTO", "BUSS", "RONG", "PAAT", "LIND", "KALA", "KANA", "HANI", "PART", "KITS",
    "SIGA", "LEHM", "HIIR", "KARU", "HUNT", "ORAV", "KONN", "MADU", "TIGU", "PIIM", "LEIB", "MUNA", "SUPP",
    "TORT", "KOOK", "MARI", "LILL", "METS", "MERI", "JÕGI", "MÄGI", "KIVI", "LUMI", "VIHM", "TUUL", "PILV",
    "TÄHT", "PÄEV", "SUVI", "TALV", "KELL", "LAMP", "PADI", "TASS", "KOTT", "KÄSI", "JALG", "SILM", "NINA",
    "KÕRV", "KEEL", "VEND", "TÄDI", "SÄRK", "MÜTS", "SOKK", "KING", "SALL", "ROOS", "SEEN", "PIRN", "LIIV",
    "VESI", "TULI", "KUKK", "TUVI", "MESI", "VÕTI", "MÄNG", "LAUL", "KOOL", "LÕVI",
};

// The display.

TypingManager::TypingTextAsList::TypingTextAsList(std::vector<Ref<::Text>> fields, AddField addField)
    : typingText(std::move(fields)), addField(std::move(addField)) {}

// Keeps the plain text, which SetRedColor reads back. Setting the text again also takes away the
// red.
void TypingManager::TypingTextAsList::SetText(std::string value) {
    text = std::move(value);
    SetTypingText(text);
}

void TypingManager::TypingTextAsList::SetTypingText(const std::string& word) {
    const std::vector<std::string> letters = LettersOf(word);
    // Runs to the longer of the two, so that fields past the word's end are blanked: with four
    // fields, KA empties the last two.
    for (size_t i = 0; i < std::max(letters.size(), typingText.size()); ++i)
        SetTypingChar(i, i < letters.size() ? letters[i] : "");
}

// A letter past the last field gets a field of its own, so that no typed letter goes unseen.
void TypingManager::TypingTextAsList::SetTypingChar(size_t index, const std::string& character) {
    while (index >= typingText.size() && !character.empty() && addField) typingText.push_back(addField());
    if (index < typingText.size()) typingText[index]->text = character;
}

void TypingManager::TypingTextAsList::SetRedColor(size_t charIndex) {
    const std::vector<std::string> letters = LettersOf(text);
    if (charIndex >= letters.size()) return;
    // Adds the field first if it is missing. Without addField it stays missing, hence the check
    // below.
    SetTypingChar(charIndex, letters[charIndex]);
    if (charIndex < typingText.size())
        typingText[charIndex]->text = fmt::format(RED_LETTER, letters[charIndex]);
}

// Set-up and rounds.

void TypingManager::Setup() {
    if (!localizedWordsList.empty()) {
        if (isDevMode) SESSION_COUNT = static_cast<int>(wordsAudioClips.size());
        randomWordsList = localizedWordsList;
        // Each clip takes its name from the word at the same place, so both lists must be in the
        // same order. PlayCurrentWordAudio finds the clip by this name.
        for (size_t i = 0; i < localizedWordsList.size() && i < wordsAudioClips.size(); ++i)
            wordsAudioClips[i].name = localizedWordsList[i];
    }
    // CompleteWord overwrites SESSION_START_DELAY, so the configured value is kept for it to start
    // from each time.
    roundStartDelay = SESSION_START_DELAY;
    BaseSessionedGameManager::Setup();
    letterButtons->SetInteractable(false);
    typingText = TypingTextAsList(typingTextsList, addTypingField);
    // The round counter stays as the first round left it: set back to 0 here, it would give a round too
    // many whenever the game starts without a clip.
}

void TypingManager::StartNewSession() {
    SelectRandomWord();
    BaseSessionedGameManager::StartNewSession();
}

void TypingManager::SelectRandomWord() {
    // A list shorter than the game starts again rather than run dry.
    if (randomWordsList.empty())
        randomWordsList = localizedWordsList.empty() ? BUILT_IN_WORDS : localizedWordsList;
    randomWord = Unicode::ToUpper(Random::Pick(randomWordsList));
    Log::Info("RANDOM word is:{}", randomWord);
    randomWordLetters = LettersOf(randomWord);
    // Counted from the draw, the spoken request starts at 0.4 seconds, the underlines come at 2.5
    // and the keys open at 4 at the earliest.
    DoEventWithDelay([this] { SpawnLettersUnderline(); }, UNDERLINE_DELAY);
    randomizedWordText->text = randomWord;
    StartRoutine(PlayCurrentWordAudio(randomWord, WORD_CLIP_DELAY));
    if (const auto drawn = std::ranges::find(randomWordsList, randomWord); drawn != randomWordsList.end())
        randomWordsList.erase(drawn);
}

// The word is taken by value because the routine goes on after its caller has returned. If no clip
// bears the word's name, nothing is spoken and the keys open on the underlines' time alone.
Routine TypingManager::PlayCurrentWordAudio(std::string clipToPlay, float delayTime) {
    co_await Seconds{delayTime};
    for (const WordClip& word : wordsAudioClips) {
        if (Unicode::ToUpper(word.name) != clipToPlay) continue;
        // PlayCurrentWord reads the clip back from the replay button, so it must be set before the
        // request has been spoken.
        gm->soundReplayButton->Get<AudioReplayButtonGeneric>().currentClip = word.clip;
        isSpeakingWord = true;
        kuvo->SetBool("KuvoFlyIn", true);
        kuvo->SetBool("KuvoSpeaking", true);
        DoEventWithDelay([this] { PlayCurrentWord(); }, sm->PlaySpeech(pleaseWriteSound));
    }
}

void TypingManager::PlayCurrentWord() {
    if (HasBeenLeft()) return;
    ActivateObject(gm->soundReplayButton);
    kuvo->SetBool("KuvoSpeaking", true);
    const AudioClip word = gm->soundReplayButton->Get<AudioReplayButtonGeneric>().currentClip;
    DoEventWithDelay([this] { DisableKuvoSpeech(); }, sm->PlaySpeech(word));
}

// The keys open when the word has been heard whole, however long the language takes to say it.
void TypingManager::DisableKuvoSpeech() {
    kuvo->SetBool("KuvoFlyIn", false);
    kuvo->SetBool("KuvoSpeaking", false);
    isSpeakingWord = false;
    // Opens the keys only if their time came during the speech. The exchange clears the note, so
    // that it is acted on once.
    if (std::exchange(isOpeningDue, false)) DelayLettersInteractability();
}

void TypingManager::SpawnLettersUnderline() {
    for (size_t letter = 0; letter < randomWordLetters.size(); ++letter) {
        // The position runs on from letter to letter: starting from 21, three letters get
        // underlines at 53, 83 and 113.
        underlineXPosition += UNDERLINE_STEP;
        SpawnLetterUnderline();
    }
    DoEventWithDelay([this] { DelayLettersInteractability(); }, OPENING_DELAY);
}

void TypingManager::SpawnLetterUnderline() {
    Object& underline = underlineObject(*underlineSpwaner);
    underline.position = {underlineXPosition + UNDERLINE_SHIFT, 0};
}

// Reached from the underlines' timer and, if that came during speech, a second time from
// DisableKuvoSpeech.
void TypingManager::DelayLettersInteractability() {
    if (isSpeakingWord) {
        isOpeningDue = true;
        return;
    }
    letterButtons->SetInteractable(true);
    DeactivateObject(gameDarkBackground);
    kuvo->SetBool("KuvoFlyIn", false);
    kuvo->SetBool("KuvoSpeaking", false);
}

// Typing.

void TypingManager::onClickLetter(const std::string& letter) {
    if (!canPlay) return;
    sm->PlaySoundEffect(buttonClickSound);
    typedWord += letter;
    ShowTyped();

    // wordIndex counts the right letters alone. For KASS with KA typed it is 2, so a T is compared
    // with the first S, and the index stays at 2 for the next try.
    if (typedWordLetters.at(wordIndex) != randomWordLetters.at(wordIndex)) {
        OnIncorrectAnswer();
        incorrectAnswerList.push_back(randomWord);
        // Searched from the end to mark the newest copy: in KAA that is index 2, where a search
        // from the front would give 1. A key of several code points is not found, and the index
        // that results is one that SetRedColor ignores.
        const auto last = std::ranges::find(typedWordLetters.rbegin(), typedWordLetters.rend(), letter);
        typingText.SetRedColor(static_cast<size_t>(typedWordLetters.rend() - last) - 1);
        DoEventWithDelay([this] { AutoDeleteLetter(); }, AUTO_DELETE_DELAY);
        return;
    }
    if (++wordIndex == randomWordLetters.size()) CompleteWord();
}

void TypingManager::AutoDeleteLetter() {
    // The round may have been cleared between the mistake and this delayed call.
    if (typedWordLetters.empty()) return;
    typedWordLetters.pop_back();
    // Rebuilt from whole letters, because cutting the last byte off the string could split a
    // letter such as Ä.
    typedWord.clear();
    for (const std::string& letter : typedWordLetters) typedWord += letter;
    ShowTyped();
}

void TypingManager::ShowTyped() {
    typingText.SetText(typedWord);
    typedWordLetters = LettersOf(typedWord);
}

void TypingManager::CompleteWord() {
    sm->PlaySoundEffect(correctSound);
    // The next round waits for the cheer, which it would otherwise cut off.
    SESSION_START_DELAY = std::max(roundStartDelay, RESET_DELAY + AUTO_DELETE_DELAY);
    if (sessionCounter == CHEERING_ROUND && !cheeringClips.empty()) {
        const AudioClip& cheer = Random::Pick(cheeringClips);
        PlayAudioClipWithKuvo(cheer);
        SESSION_START_DELAY = std::max(SESSION_START_DELAY, sm->GetSpeechPlayTime(cheer));
    }
    // The start delay set above is at least RESET_DELAY plus AUTO_DELETE_DELAY, which leaves
    // ResetRound time to clear this word before the next is drawn.
    DoEventWithDelay([this] { ResetRound(); }, RESET_DELAY);
    EndSession();
}

void TypingManager::ResetRound() {
    underlineSpwaner->DestroyChildren();
    letterButtons->SetInteractable(false);
    // After the last round the keys, the word and the typed text are put away, and nothing is
    // prepared for another word.
    if (sessionCounter >= SESSION_COUNT) {
        Log::Info("Level is completed");
        for (const Ref<Object>& part : letterGameButtons) DeactivateObject(part);
        DeactivateObject(wordContainer);
        kuvoAlphabetBackground->picture = balloonBackground;
        randomizedWordText->text.clear();
        typedWord.clear();
        ShowTyped();
        return;
    }
    ActivateObject(gameDarkBackground);
    underlineXPosition = LATER_UNDERLINE_X;
    // SelectRandomWord has already taken one copy out; a list that holds the word twice loses the
    // second here.
    if (const auto again = std::ranges::find(randomWordsList, randomWord); again != randomWordsList.end())
        randomWordsList.erase(again);
    typedWord.clear();
    ShowTyped();
    wordIndex = 0;
}
