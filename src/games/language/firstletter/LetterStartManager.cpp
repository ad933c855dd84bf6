#include "games/language/firstletter/LetterStartManager.h"

#include "games/language/firstletter/FirstLetter.h"
#include "localization/LocaleHelper.h"
#include "platform/Unicode.h"

namespace {

constexpr float SESSION_START_PAUSE = 0.5f;
constexpr float BEFORE_FLY_OUT = 1;
constexpr float FLY_OUT_TIME = 0.75f;
constexpr float SLIDE_IN_TIME = 0.75f;
constexpr float LAST_ROUND_END_DELAY = 2.5f;
// The word is still heard and seen for this long before the next picture comes.
constexpr float AFTER_WORD_PAUSE = 1.5f;
constexpr int WORD_BEHIND = -1, WORD_IN_FRONT = 100;

const std::vector<std::string> UKRAINIAN_ALPHABET = {"А", "Б", "В", "Г", "Ґ", "Д", "Е", "Є", "Ж", "З", "И",
                                                     "І", "Ї", "Й", "К", "Л", "М", "Н", "О", "П", "Р", "С",
                                                     "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ь", "Ю", "Я"};
const std::vector<std::string> HINDI_VOWELS = {"अ", "आ", "इ", "ई", "उ", "ऊ", "ऋ",
                                               "ए", "ऐ", "ओ", "औ", "अं", "अः"};

bool Contains(const std::vector<std::string>& list, const std::string& entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

std::vector<std::string> LetterStartManager::GetAssetLabels() const {
    return {"FirstLetterGame"};
}

// All that the first round draws from is ready before the framework starts the game, which it may do at
// once when there is no start clip.
void LetterStartManager::Setup() {
    if (isDevMode) SESSION_COUNT = static_cast<int>(wordSets.size());
    wordHolder->object().SetActive(true);
    charReplace = WordText().object().Find<CharReplacerHindi>();
    wordHolder->object().SetActive(false);
    objectSpriteContainer->object().SetActive(false);
    for (const Ref<Object>& holder : letterHolders) holder->SetActive(false);
    remainingWordSets = wordSets;
    ChooseAlphabet();
    tunedStartDelay = SESSION_START_DELAY;
    BaseSessionedGameManager::Setup();
    SESSION_COUNT = ROUNDS;
}

void LetterStartManager::ChooseAlphabet() {
    const AppLocale edition = gm->appSettings->appLocale;
    if (edition == AppLocale::Estonian) return;
    if (edition == AppLocale::Ukraine) {
        ALPHABET = UKRAINIAN_ALPHABET;
    } else if (LocaleHelper::IsIndian(*gm->appSettings) && !charReplace) {
        ALPHABET = HINDI_VOWELS;
    } else {
        // Indian English among them: its words are English ones.
        GetFirstLettersOfTheWorlds();
    }
}

// A letter that begins several words is drawn the more often.
void LetterStartManager::GetFirstLettersOfTheWorlds() {
    ALPHABET.clear();
    for (const WordSet& set : wordSets) ALPHABET.push_back(FirstLetterOf(set.word));
}

void LetterStartManager::StartNewSession() {
    InitWord();
    wordHolder->object().SetActive(false);
    objectSpriteContainer->SetTrigger("switchState");
    StartRoutine(StartSessionWithDelay());
}

Routine LetterStartManager::StartSessionWithDelay() {
    co_await Seconds{SESSION_START_PAUSE};
    BaseSessionedGameManager::StartNewSession();
}

void LetterStartManager::InitWord() {
    // A game longer than the list, as the developer panel can make it, begins the list again.
    if (remainingWordSets.empty()) remainingWordSets = wordSets;
    if (remainingWordSets.empty()) return Log::Error("LetterStartManager: no words to play");
    const auto drawn =
        remainingWordSets.begin() + Random::Range(0, static_cast<int>(remainingWordSets.size()));
    correctSet = *drawn;
    remainingWordSets.erase(drawn);

    objectSprite->picture = correctSet.sprite;
    objectSpriteContainer->object().SetActive(true);
    wordHolder->object().SetActive(true);
    Text& word = WordText();
    if (charReplace) {
        charReplace->UpdateTextRuntime(correctSet.word);
    } else {
        word.text = correctSet.word;
    }
    wordHolder->object().SetActive(false);
    const std::string& font = gm->appSettings->currentLanguageSettings->font;
    if (!font.empty()) word.style.family = font;
    if (!letterColors.empty()) word.style.color = Random::Pick(letterColors);

    const std::string rightLetter = FirstLetterOf(correctSet.word);
    const int rightPlace = Random::Range(0, static_cast<int>(letterHolders.size()));
    std::vector<Color> colors = letterColors;
    std::vector<std::string> exceptions = {rightLetter};
    if (const auto partner = LETTER_EXCLUSIONS.find(rightLetter); partner != LETTER_EXCLUSIONS.end())
        exceptions.push_back(partner->second);

    for (int place = 0; place < static_cast<int>(letterHolders.size()); ++place) {
        Object& holder = *letterHolders[place];
        Text& letter = LetterText(holder);
        if (!font.empty()) letter.style.family = font;
        letter.text = place == rightPlace ? rightLetter : GetRandomLetter(exceptions);
        // An alphabet too small for every button leaves the spare ones out.
        if (letter.text.empty()) {
            holder.SetActive(false);
            continue;
        }
        exceptions.push_back(letter.text);
        if (colors.empty()) colors = letterColors;
        if (!colors.empty()) {
            const auto color = colors.begin() + Random::Range(0, static_cast<int>(colors.size()));
            letter.style.color = *color;
            colors.erase(color);
        }
        holder.SetActive(true);
        holder.Get<Animator>().SetTrigger("FlyIn");
    }
    sessionStartClip = correctSet.wordAudio;
}

// Draws among the letters not yet taken, so that a small alphabet runs out instead of drawing forever;
// then it answers an empty text.
std::string LetterStartManager::GetRandomLetter(const std::vector<std::string>& exceptions) const {
    std::vector<std::string> left;
    for (const std::string& letter : ALPHABET) {
        if (!Contains(exceptions, letter)) left.push_back(letter);
    }
    return left.empty() ? std::string() : Random::Pick(left);
}

void LetterStartManager::OnLetterSelect(Object& go) {
    if (!canPlay) return;
    if (Unicode::ToUpper(LetterText(go).text) == FirstLetterOf(correctSet.word)) {
        canPlay = false;
        sm->PlaySoundEffect(correctSound);
        LetterAnimator(go).Play("item_clicked1");
        StartRoutine(ShowWord());
        return;
    }
    incorrectAnswerList.push_back(WordText().text);
    OnIncorrectAnswer();
    LetterAnimator(go).Play("item_clicked2");
}

Routine LetterStartManager::ShowWord() {
    co_await Seconds{BEFORE_FLY_OUT};
    for (const Ref<Object>& holder : letterHolders) {
        if (holder->IsActive()) holder->Get<Animator>().SetTrigger("FlyOut");
    }
    co_await Seconds{FLY_OUT_TIME};
    // Out from behind the picture, and then in front of all.
    Object& word = wordHolder->object();
    word.order = WORD_BEHIND;
    wordHolder->object().SetActive(true);
    wordHolder->SetTrigger("DoSlideIn");
    co_await Seconds{SLIDE_IN_TIME};

    word.order = WORD_IN_FRONT;
    PlayAudioClipWithKuvo(correctSet.letterAudio);
    float heard = sm->GetSpeechPlayTime(correctSet.letterAudio);
    if (!isLetterAndWordMergedInAudio) {
        co_await Seconds{heard};
        PlayAudioClipWithKuvo(correctSet.wordAudio);
        heard = sm->GetSpeechPlayTime(correctSet.wordAudio);
    }
    // The next picture waits for the word to be said, however long it is in this language.
    if (sessionCounter < SESSION_COUNT) {
        SESSION_START_DELAY = std::max(tunedStartDelay, heard + AFTER_WORD_PAUSE);
        EndSession();
    } else {
        DoEventWithDelay([this] { EndSession(); }, std::max(LAST_ROUND_END_DELAY, heard));
    }
}

Text& LetterStartManager::WordText() const {
    return *wordHolder->object().FindBelow<Text>();
}

Text& LetterStartManager::LetterText(const Object& holder) const {
    return *holder.FindBelow<Text>();
}

Animator& LetterStartManager::LetterAnimator(const Object& holder) const {
    return *holder.AllBelow<Animator>().at(1);
}
