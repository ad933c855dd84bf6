/*
 * Runs the basket game round by round: draw a row of letters or numbers, name one, and wait for it
 * to land in the basket. Setup picks the alphabet, GenerateRandomLetters fills the row and sets
 * nextLetter with its clip, and the letters can be dragged only between SetCanPlay and the end of
 * the round. A correct drop leads through the celebration and CheckCheeringClip to EndSession,
 * which draws the next row while rounds remain. The base class keeps the round counter and the
 * flow around these overrides.
 */
#include "games/language/basket/Alphabet3Manager.h"

#include "framework/feedback/ProgressBarManager.h"
#include "localization/LocaleHelper.h"
#include "platform/Unicode.h"

namespace {

constexpr int HIGHEST_NUMBER = 20;
constexpr int HINDI_SESSION_COUNT = 6;
// The first hand shows from 2.3 to 4.6 seconds after Setup, the second from 5.5 to 7.8, so they
// never overlap.
constexpr std::array GUIDE_HAND_DELAYS{2.3f, 5.5f};
constexpr float GUIDE_HAND_TIME = 2.3f;
constexpr float CELEBRATION_TIME = 3;
constexpr float CHEERING_TIME = 1.5f;
constexpr float END_GAME_DELAY = 0.8f;
constexpr float POP_IN_INTERVAL = 0.06f;

// Spoken alone, the two are too alike to tell apart.
bool CheckForMN(const std::vector<std::string>& texts) {
    return std::ranges::count(texts, "M") > 0 && std::ranges::count(texts, "N") > 0;
}

}  // namespace

std::vector<std::string> Alphabet3Manager::GetAssetLabels() const {
    return {isAlphabetGame ? "AlphabetVowelsGame" : "NumbersGame",
            LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

bool Alphabet3Manager::IsHindiEdition() const {
    return gm->appSettings->appLocale == AppLocale::Hindi;
}

void Alphabet3Manager::Setup() {
    // Nothing may be dragged during the intro; SetCanPlay turns the colliders on.
    bucket->SwitchItemsBoxCollidersOff();
    alphabet = ChooseAlphabet();
    if (IsHindiEdition()) {
        Log::Info("Hindi");
        SESSION_COUNT = HINDI_SESSION_COUNT;
    }
    for (std::size_t i = 0; i < guideHand.size(); ++i)
        StartRoutine(GuideHand(guideHand[i], GUIDE_HAND_DELAYS[i]));
    // Comes after the Hindi count and overrides it: development mode plays one round for each
    // entry of the alphabet.
    if (isDevMode) SESSION_COUNT = static_cast<int>(alphabet.size());
    BaseSessionedGameManager::Setup();
}

std::vector<std::string> Alphabet3Manager::ChooseAlphabet() const {
    const AppLocaleLanguageSettings& language = *gm->appSettings->currentLanguageSettings;
    // Tested first, so it wins over both the edition and isAlphabetGame.
    if (consonants) return language.alphabet.consonantLetters;
    if (IsHindiEdition()) return isAlphabetGame ? language.alphabet.vowelLetters : language.numbers;
    if (isAlphabetGame) return language.alphabet.letters;
    std::vector<std::string> numbers;
    // Includes both ends, so the list has 21 entries, "0" to "20".
    for (int number = 0; number <= HIGHEST_NUMBER; ++number) numbers.push_back(std::to_string(number));
    return numbers;
}

AudioClip Alphabet3Manager::ClipFor(const std::string& entry) const {
    if (isAlphabetGame) return Speech("letter." + entry);
    // Numbers are found by position and not by text, so numerals in another script need no clips
    // of their own names. In the list built above the two agree: "7" is at index 7 and gives
    // "number.7".
    return Speech(fmt::format("number.{}", std::ranges::find(alphabet, entry) - alphabet.begin()));
}

Routine Alphabet3Manager::GuideHand(Ref<Object> hand, float delayTime) {
    co_await Seconds{delayTime};
    hand->SetActive(true);
    co_await Seconds{GUIDE_HAND_TIME};
    hand->SetActive(false);
}

void Alphabet3Manager::StartGame() {
    // Drawn before the base class starts the game, so that sessionStartClip already names this
    // round's letter.
    GenerateRandomLetters();
    BaseSessionedGameManager::StartGame();
}

void Alphabet3Manager::GenerateRandomLetters() {
    letterContainer->SetActive(true);
    ShowLetters(isDevMode ? DrawDevModeLetters() : DrawLetters());
    Log::Info("{}", nextLetter);
    sessionStartClip = ClipFor(nextLetter);
    if (gm->soundReplayButton->IsActive()) SetReplayAudioButton(sessionStartClip);
}

// An alphabet shorter than the row of letters is shown whole.
std::vector<std::string> Alphabet3Manager::DrawLetters() {
    // Kept apart because nextLetter is overwritten by each attempt, while the comparison must stay
    // with the last round's letter.
    const std::string previousLetter = nextLetter;
    while (true) {
        std::vector<std::string> texts = alphabet;
        Random::Shuffle(texts);
        texts.resize(std::min(texts.size(), bucket->items.size()));
        nextLetter = Random::Pick(texts);
        // No letter is asked twice in a row. With a single entry the repeat is allowed, or the
        // loop would never end.
        if (nextLetter == previousLetter && texts.size() > 1) continue;
        // When the row holds the whole alphabet, a new draw would bring the same texts, so M and N
        // are then accepted together.
        if (texts.size() == alphabet.size() || !CheckForMN(texts)) return texts;
        Log::Info("Generate new letters");
    }
}

// Walks through the alphabet in order, with the named letter first.
std::vector<std::string> Alphabet3Manager::DrawDevModeLetters() {
    // The remainder wraps around the end: with 26 letters, counter 27 gives index 1.
    nextLetter = alphabet[sessionCounter % alphabet.size()];
    std::vector<std::string> texts{nextLetter};
    while (texts.size() < bucket->items.size()) {
        // The other places are filled by independent draws, so texts may repeat here, unlike in
        // DrawLetters.
        texts.push_back(alphabet[Random::Range(0, static_cast<int>(alphabet.size()) - 1)]);
    }
    return texts;
}

namespace {

// The viramas of the Indian scripts, which join the consonants on either side into one letter.
constexpr std::array<char32_t, 9> VIRAMAS{0x094D, 0x09CD, 0x0A4D, 0x0ACD, 0x0B4D,
                                          0x0BCD, 0x0C4D, 0x0CCD, 0x0D4D};

// The letters of a text as a reader counts them: a conjunct such as ज्ञ is one, a vowel with its sign
// such as अः, or a number of two digits, two.
int LetterCount(const std::string& text) {
    int count = 0;
    bool joined = false;
    for (const char32_t character : Unicode::Decode(text)) {
        // In ज्ञ the first consonant counts, the virama sets the flag, and the second consonant
        // only clears it: one letter. In अः no virama occurs, so both characters count. An empty
        // text gives 0.
        if (std::ranges::count(VIRAMAS, character)) {
            joined = true;
        } else if (!std::exchange(joined, false)) {
            ++count;
        }
    }
    return count;
}

}  // namespace

void Alphabet3Manager::ShowLetters(const std::vector<std::string>& texts) {
    // Shuffled anew for each row, so a colour tells nothing about the answer. There must be at
    // least as many colours as texts, or at() throws.
    Random::Shuffle(colors);
    // All are hidden first, so a row shorter than the number of items leaves no letter of the last
    // round behind.
    for (const Ref<Items>& item : bucket->items) item->object().SetActive(false);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Items& item = *bucket->items[i];
        item.Reset();
        item.label->text = texts[i];
        item.label->style.family = gm->appSettings->currentLanguageSettings->font;
        item.label->style.color = colors.at(i);
        if (IsHindiEdition())
            item.object().size = LetterCount(texts[i]) > 1 ? wideLetterSize : narrowLetterSize;
        // Each letter starts 0.06 seconds after the one before it, the sixth thus after 0.3
        // seconds.
        StartRoutine(Tween::PopIn(item.object(), POP_IN_INTERVAL * static_cast<float>(i)));
    }
}

void Alphabet3Manager::StartNewSession() {
    bucket->SwitchItemsBoxCollidersOff();
    BaseSessionedGameManager::StartNewSession();
}

void Alphabet3Manager::SetCanPlay() {
    bucket->SwitchItemsBoxCollidersOn();
    BaseSessionedGameManager::SetCanPlay();
}

void Alphabet3Manager::OnLetterLifted(Items& item) {
    sm->PlaySoundEffect(liftSound);
    StartRoutine(Tween::Pulse(item.object()));
}

void Alphabet3Manager::WrongLetterTag() {
    OnIncorrectAnswer();
    // Notes the letter that was asked for, not the one that was dropped, once for every wrong try.
    incorrectAnswerList.push_back(nextLetter);
}

void Alphabet3Manager::CorrectLetterTag() {
    sm->PlaySpeech(correctSound);
    // The row stays visible for these 3 seconds, which leaves time for the speech and the basket's
    // shake.
    After(CELEBRATION_TIME, [this] { CheckCheeringClip(); });
    Dezi->Play("bucketShake");
    gm->pbm->UpdateProgressBar(sessionCounter);
    isProgressBarDisabled = true;
}

void Alphabet3Manager::CheckCheeringClip() {
    letterContainer->SetActive(false);
    // The cheer comes once, halfway: with 6 rounds when the counter is 3. Other rounds end at
    // once.
    if (sessionCounter != SESSION_COUNT / 2) return EndSession();
    // With no cheer to speak the round keeps its length, so the game's pace is the same.
    if (!cheeringClips.empty()) PlayAudioClipWithKuvo(Random::Pick(cheeringClips));
    After(CHEERING_TIME, [this] { EndSession(); });
}

void Alphabet3Manager::EndSession() {
    bucket->SwitchItemsBoxCollidersOff();
    BaseSessionedGameManager::EndSession();
    // Read after the base class has ended the round. After the last one no new row is drawn.
    if (sessionCounter < SESSION_COUNT) GenerateRandomLetters();
}

void Alphabet3Manager::EndGame() {
    // The last picture stays for another 0.8 seconds before the game is hidden and the base class
    // ends it.
    After(END_GAME_DELAY, [this] {
        gameContainer->SetActive(false);
        BaseSessionedGameManager::EndGame();
    });
}
