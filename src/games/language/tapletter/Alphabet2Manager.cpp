/*
 * Runs the rounds of the tapping game for letters and numbers. GenerateRandomLetters draws
 * entries, which are indices into `alphabet`, picks the answer with its clip and labels the cards.
 * A tap enters through LetterTag, and CheckObject either ends the session or reopens play after a
 * pause. EndSession schedules the next draw for the moment when the spawner animation has taken
 * the cards away. The flag canPlay guards all this: a tap clears it, and CheckObject sets it again
 * only after a wrong answer.
 */
#include "games/language/tapletter/Alphabet2Manager.h"

#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr int HIGHEST_NUMBER = 10;
constexpr int INDIAN_ROUNDS = 6;
constexpr int CHEERING_ROUND = 3;
constexpr float CHEERING_PAUSE = 0.5f;
constexpr float SPAWN_DELAY = 1;
// Tied to SPAWN_DELAY: the animation starts at 1 s and hides the cards from about 1.3 s to 2.1 s,
// so a change at 2 s goes unseen. The cheering round adds CHEERING_PAUSE to both delays, which
// keeps them in step.
constexpr float GENERATE_DELAY = 2;
constexpr float RETRY_DELAY = 0.8f;
constexpr float END_DELAY = 0.8f;
// An alphabet too small for a draw without repeats settles for the last attempt.
constexpr int MOST_DRAWS = 100;

}  // namespace

std::vector<std::string> Alphabet2Manager::GetAssetLabels() const {
    if (isAlphabetGame) return {"AlphabetVowelsGame"};
    return {"NumbersGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

void Alphabet2Manager::Setup() {
    if (!isAlphabetGame) {
        alphabet.clear();
        for (int number = 1; number <= HIGHEST_NUMBER; ++number) alphabet.push_back(std::to_string(number));
    }
    const AppLocale edition = gm->appSettings->appLocale;
    if (edition == AppLocale::Hindi || edition == AppLocale::IndianEnglish) SetHindi();
    // Comes after SetHindi, so that it overrides the Indian round count and counts the alphabet
    // actually in use.
    if (isDevMode) SESSION_COUNT = static_cast<int>(alphabet.size());
    GenerateRandomLetters();
    BaseSessionedGameManager::Setup();
}

// Serves the Indian English edition as well. In the number game it overwrites entries in place, so
// Setup must have put the ten numbers there first.
void Alphabet2Manager::SetHindi() {
    const AppLocaleLanguageSettings& language = *gm->appSettings->currentLanguageSettings;
    SESSION_COUNT = INDIAN_ROUNDS;
    if (isAlphabetGame) {
        alphabet = language.alphabet.vowelLetters;
    } else {
        for (int number = 1; number <= HIGHEST_NUMBER; ++number)
            alphabet[number - 1] = language.numbers.at(number);
    }
    for (const Ref<Text>& letter : letters) letter->style.family = language.font;
}

void Alphabet2Manager::GenerateRandomLetters() {
    std::vector<int> entries;
    int target = 0;
    for (int draw = 0; draw < MOST_DRAWS; ++draw) {
        entries = isDevMode ? DevDrawEntries() : DrawEntries();
        target = isDevMode ? entries.front() : Random::Pick(entries);
        // A draw is refused if its answer is the previous round's or if it holds both M and N. Dev
        // mode takes its first draw as it comes.
        if (isDevMode || (alphabet[target] != previousLetter && !CheckForMN(entries))) break;
    }
    previousLetter = nextLetter = alphabet[target];
    sessionStartClip = GetNextClip(target);
    if (gm->soundReplayButton->IsActive()) SetReplayAudioButton(sessionStartClip);

    Random::Shuffle(colors);
    for (std::size_t place = 0; place < letters.size(); ++place) {
        // The remainder covers a draw shorter than the row of cards: with 3 entries for 4 places,
        // the last card shows entries[0] again.
        letters[place]->text = alphabet[entries[place % entries.size()]];
        letters[place]->style.color = colors.at(place);
    }
}

std::vector<int> Alphabet2Manager::DrawEntries() const {
    return StaticFuncs::GetRandomIntArray(0, static_cast<int>(alphabet.size()),
                                          static_cast<int>(letters.size()));
}

// Walks through the alphabet in order, with the answer always in the first place.
std::vector<int> Alphabet2Manager::DevDrawEntries() const {
    const int count = static_cast<int>(alphabet.size());
    // Starts over after the last entry: with 26 letters, a counter of 27 gives entry 1.
    std::vector<int> entries{sessionCounter % count};
    while (entries.size() < letters.size()) entries.push_back(Random::Range(0, count - 1));
    return entries;
}

// The two sound too much alike to be told apart.
bool Alphabet2Manager::CheckForMN(const std::vector<int>& entries) const {
    return std::ranges::count_if(
               entries, [this](int entry) { return alphabet[entry] == "M" || alphabet[entry] == "N"; }) == 2;
}

// By what the entry is, not by where it stands, so that no ordering of an alphabet can misname it.
AudioClip Alphabet2Manager::GetNextClip(int entry) const {
    // A number goes by its index, so entry 6 gives "number.7" even where SetHindi has replaced the
    // digits shown.
    return Speech(isAlphabetGame ? "letter." + alphabet[entry] : "number." + std::to_string(entry + 1));
}

void Alphabet2Manager::LetterTag(int lettertype) {
    // Tests and clears the flag in one step, so a second tap during the check is dropped.
    if (std::exchange(canPlay, false)) StartRoutine(CheckObject(lettertype));
}

Routine Alphabet2Manager::CheckObject(int place) {
    // Compares texts, not places, so if the answer stands on two cards either one counts.
    if (letters.at(place)->text == nextLetter) {
        letterClickAnimators[place]->Play("item_clicked1");
        sm->PlaySoundEffect(correctSound);
        StartRoutine(LetterSpawn("letter_spawner",
                                 SPAWN_DELAY + (sessionCounter == CHEERING_ROUND ? CHEERING_PAUSE : 0)));
        EndSession();
        co_return;
    }
    // Records the entry that was asked for, not the one tapped.
    incorrectAnswerList.push_back(nextLetter);
    OnIncorrectAnswer(letterClickAnimators[place]->object());
    co_await Seconds{RETRY_DELAY};
    canPlay = true;
}

// The name is taken by value because the routine goes on after its caller's argument is gone.
Routine Alphabet2Manager::LetterSpawn(std::string animName, float delayTime) {
    co_await Seconds{delayTime};
    gameContainer->Get<Animator>().Play(animName);
    if (sessionCounter == CHEERING_ROUND && !cheeringClips.empty())
        PlayAudioClipWithKuvo(Random::Pick(cheeringClips));
}

void Alphabet2Manager::EndSession() {
    const float generateDelay = GENERATE_DELAY + (sessionCounter == CHEERING_ROUND ? CHEERING_PAUSE : 0);
    // After the last round nothing is drawn, so the cards keep their letters.
    if (sessionCounter < SESSION_COUNT) DoEventWithDelay([this] { GenerateRandomLetters(); }, generateDelay);
    BaseSessionedGameManager::EndSession();
}

void Alphabet2Manager::EndGame() {
    DoEventWithDelay(
        [this] {
            DeactivateObject(gameContainer);
            BaseSessionedGameManager::EndGame();
        },
        END_DELAY);
}
