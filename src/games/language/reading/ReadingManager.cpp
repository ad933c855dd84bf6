#include "games/language/reading/ReadingManager.h"

#include "localization/LocaleHelper.h"
#include "localization/scripts/LanguageReplacer.h"
#include "platform/Unicode.h"

namespace {

constexpr float WRONG_TAP_PAUSE = 1.2f;
constexpr float PRAISE_AFTER = 1.8f;    // From the right tap.
constexpr float WORD_AFTER_PRAISE = 1;  // No praise lasts longer; the content build sees to that.
constexpr float LAST_ROUND_DELAY = 4;   // From the right tap to the end of the game.
constexpr float CHEER_AFTER = 2;        // From the new words.
constexpr float SPEECH_PAD = 0.3f;      // Between the word heard and what comes after it.
constexpr float LEAST_SQUARED_SCALE = 1e-10f;
constexpr int CHEERING_ROUND = 3;

// The first character in upper case and the rest in lower case, as a name is written.
std::string Capitalised(std::string_view word) {
    const std::u32string characters = Unicode::Decode(word);
    if (characters.empty()) return {};
    std::string rest;
    for (const char32_t character : characters.substr(1)) rest += Unicode::Encode(character);
    return Unicode::ToUpper(Unicode::Encode(characters[0])) + Unicode::ToLower(rest);
}

}  // namespace

std::vector<std::string> ReadingManager::GetAssetLabels() const {
    return {"ShapesGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The pack's clips are those of its words, by their keys.
void ReadingManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    for (WordSet& set : wordSets) {
        const auto clip = std::ranges::find(assets, set.wordClipName, &AudioClip::Name);
        if (clip != assets.end()) set.wordClip = *clip;
    }
}

void ReadingManager::Setup() {
    if (gm->IsFromRestart) gameStartClip = {};
    // Every round takes a set of its own, and the first place of the order is never played.
    SESSION_COUNT = std::min(SESSION_COUNT, static_cast<int>(wordSets.size()) - 1);
    roundStartDelay = SESSION_START_DELAY;
    // The base's Setup may start the first round at once.
    GenerateRandomList();
    BaseSessionedGameManager::Setup();
    SetReplayAudioButton(roundStartSound);
}

void ReadingManager::GenerateRandomList() {
    uniqueNumbers.clear();
    finishedList.clear();
    for (int set = 0; set < std::ssize(wordSets); ++set) uniqueNumbers.push_back(set);
    while (!uniqueNumbers.empty()) {
        const auto drawn = uniqueNumbers.begin() + Random::Range(0, static_cast<int>(uniqueNumbers.size()));
        finishedList.push_back(*drawn);
        uniqueNumbers.erase(drawn);
    }
}

void ReadingManager::StartNewSession() {
    BaseSessionedGameManager::StartNewSession();
    if (HasBeenLeft()) return;
    GenerateRandomWords();
    if (!std::exchange(isFirstRound, false)) return;
    sm->PlaySoundEffect(roundStartSound);
    StartRoutine(AudioDelay(sm->GetSpeechPlayTime(roundStartSound)));
}

void ReadingManager::GenerateRandomWords() {
    const WordSet& set = CurrentSet();
    ActivateObject(objectHolders->object());
    ActivateObject(wordHolder.at(WRONG_WORD));
    SwapObjects();
    TakeWords();
    for (const auto& [place, word] : {std::pair{0, &set.correctWord}, {1, &set.incorrectWord}}) {
        Text& text = WordText(place);
        text.text = *word;
        if (auto* script = text.object().Find<LanguageReplacer>()) script->UpdateInputfield();
    }
    for (const Ref<Object>& card : words) card->Get<Button>().SetEnabled(true);

    Object& picture = *wordHolder.at(0);
    picture.Get<Sprite>().picture = set.wordSprite;
    if (Dot(set.imageScale, set.imageScale) >= LEAST_SQUARED_SCALE) picture.scale = set.imageScale;
    wordAudio = set.wordClip;
}

// Either side may hold the right word, whatever side it had before.
void ReadingManager::SwapObjects() {
    if (Random::Range(0, 2) != 0) return;
    Object &right = *wordHolder.at(RIGHT_WORD), &wrong = *wordHolder.at(WRONG_WORD);
    std::swap(right.position, wrong.position);
}

void ReadingManager::TakeWords() {
    words = {&wordHolder.at(RIGHT_WORD)->Child(0), &wordHolder.at(WRONG_WORD)->Child(0)};
}

Text& ReadingManager::WordText(int place) const {
    return words.at(place)->Child(0).Get<Text>();
}

void ReadingManager::WordTag(int wordType) {
    if (!canPlay || isAudioPlaying) return;
    StartRoutine(WordTagDelay(wordType));
}

Routine ReadingManager::WordTagDelay(int wordType) {
    canPlay = false;
    if (wordType != RIGHT_WORD) {
        incorrectAnswerList.push_back(Capitalised(CurrentSet().correctWord));
        OnIncorrectAnswer(words.at(wordType - 1));
        co_await Seconds{WRONG_TAP_PAUSE};
        canPlay = true;
        co_return;
    }
    DeactivateObject(wordHolder.at(WRONG_WORD));
    Object& card = *words.at(0);
    card.Get<Animator>().Play("clicked_reading");
    if (starParticleSystem) starParticleSystem->ShowStars();
    OnCorrectAnswer();
    StartRoutine(rightAnswerSoundDelay());
    card.Get<Button>().SetEnabled(false);
    if (sessionCounter < SESSION_COUNT) {
        // The next words come no sooner than the child has heard this one.
        SESSION_START_DELAY = std::max(roundStartDelay, WordHeardBy() - nextRoundAnimationDelay);
        StartRoutine(WordSpawn("new_colors", nextRoundAnimationDelay + SESSION_START_DELAY, sessionCounter));
    }
    StartRoutine(EndSessionWithDelay());
}

// Seconds from a right tap to the end of the spoken word.
float ReadingManager::WordHeardBy() const {
    return PRAISE_AFTER + WORD_AFTER_PRAISE + sm->GetSpeechPlayTime(wordAudio) + SPEECH_PAD;
}

Routine ReadingManager::rightAnswerSoundDelay() {
    co_await Seconds{PRAISE_AFTER};
    PlayAudioClipWithKuvo(rightAnswerSound);
    co_await Seconds{WORD_AFTER_PRAISE};
    PlayAudioClipWithKuvo(wordAudio);
}

// `round` is the round just solved, which the next one may replace at the same moment.
Routine ReadingManager::WordSpawn(std::string animName, float delayTime, int round) {
    co_await Seconds{delayTime};
    objectHolders->Play(animName);
    // Without cheering clips nothing is said, and nothing else waits for it.
    if (round != CHEERING_ROUND || cheeringClips.empty()) co_return;
    const AudioClip cheer = Random::Pick(cheeringClips);
    co_await Seconds{CHEER_AFTER};
    PlayAudioClipWithKuvo(cheer);
    StartRoutine(AudioDelay(sm->GetSpeechPlayTime(cheer)));
}

Routine ReadingManager::AudioDelay(float delayTime) {
    isAudioPlaying = true;
    co_await Seconds{delayTime};
    isAudioPlaying = false;
}

Routine ReadingManager::EndSessionWithDelay() {
    float wait = nextRoundAnimationDelay;
    if (sessionCounter >= SESSION_COUNT) {
        nextRoundAnimationDelay = LAST_ROUND_DELAY;
        wait = std::max(LAST_ROUND_DELAY, WordHeardBy());
    }
    co_await Seconds{wait};
    EndSession();
}

void ReadingManager::EndSession() {
    if (sessionCounter >= SESSION_COUNT) {
        DeactivateObject(wordHolder.at(RIGHT_WORD));
        DeactivateObject(wordHolder.at(WRONG_WORD));
    }
    BaseSessionedGameManager::EndSession();
}
