#include "games/world/body/KuvopartsManager.h"

#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace Kuvo::Game::BodyParts {

namespace {

constexpr float HIDE_DELAY = 0.66f;
constexpr float END_DELAY = 1.5f;
constexpr float PREFETCH_LEAD = 1;  // Seconds before Kuvo appears.

namespace Assets = Kuvo::Utils::IListExtensions;

}  // namespace

std::vector<std::string> KuvopartsManager::GetAssetLabels() const {
    return {"FacePartsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// A pack names each clip by its key. One that lacks a clip of a set, or names one twice, is not played
// (see FailLoading).
void KuvopartsManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    Log::Info("Assets loaded for KuvopartsManager");
    const std::map<std::string, AudioClip> byName = Assets::ToNameDictionary(assets);
    const auto named = [&byName](const std::string& code) { return Assets::Named(byName, code); };
    for (std::size_t i = 0; i < clips.size() && i < clipsNames.size(); ++i) clips[i] = named(clipsNames[i]);
    for (FaceSet& set : faceSets) {
        set.questionAudio = named(set.questionAudioName);
        set.correctAnswer = named(set.correctAnswerName);
    }
    // Another game may share the label, and so the pack: its own intro is not this one.
    gameStartClip = Assets::GetNameContaining(assets, "body.intro");
    callToAction = named("body.calltoact");
}

// The play order is in place before the base may start the first round.
void KuvopartsManager::Setup() {
    confirmation = object().Find<AudioSource>() ? object().Find<AudioSource>() : &object().Add<AudioSource>();
    SESSION_COUNT = std::clamp(SESSION_COUNT, 1, maxNumbers);
    GenerateRandomList();
    BaseSessionedGameManager::Setup();
}

// A random order of the sets, in which no part is asked twice in a row.
void KuvopartsManager::GenerateRandomList() {
    uniqueNumbers.clear();
    finishedList.clear();
    for (int set = 0; set < maxNumbers; ++set) uniqueNumbers.push_back(set);
    while (!uniqueNumbers.empty()) {
        const auto drawn = uniqueNumbers.begin() + Random::Range(0, std::ssize(uniqueNumbers));
        finishedList.push_back(*drawn);
        uniqueNumbers.erase(drawn);
    }
}

void KuvopartsManager::StartGame() {
    BaseSessionedGameManager::StartGame();
    if (sessionCounter != 0) return;
    DeactivateObject(gameContainer);  // Until the start clip has been spoken.
    StartRoutine(PrefetchKuvo(sm->GetSpeechPlayTime(gameStartClip) - PREFETCH_LEAD));
}

// The big Kuvo's parts would take more than a frame to rasterise on the main thread when he appears.
// Late enough that the shell has let go of what the menu left, which takes unshown pictures with it.
Routine KuvopartsManager::PrefetchKuvo(float delay) {
    co_await Seconds{delay};
    for (const Sprite* sprite : gameContainer->AllBelow<Sprite>()) sprite->Prefetch();
}

void KuvopartsManager::StartNewSession() {
    if (sessionCounter == 0) ActivateObject(gameContainer);
    GenerateRandomBodyPart();
    BaseSessionedGameManager::StartNewSession();
}

// Two sets may ask for one part; a set that would ask for the last round's part again changes places
// with a later one that asks for another.
void KuvopartsManager::GenerateRandomBodyPart() {
    const int k = sessionCounter;
    if (!isDevMode) {
        for (int later = k + 1;
             faceSets.at(finishedList.at(k)).numberOf == prevIdx && later < std::ssize(finishedList);
             ++later) {
            if (faceSets.at(finishedList[later]).numberOf != prevIdx)
                std::swap(finishedList[k], finishedList[later]);
        }
    }
    const FaceSet& set = faceSets.at(isDevMode ? k % faceSets.size() : finishedList.at(k));
    correctPart = set.numberOf;
    prevIdx = correctPart;
    SetSessionStartClip(set.questionAudio.Name());
}

void KuvopartsManager::SetSessionStartClip(const std::string& clipToPlay) {
    const auto found = std::ranges::find(clips, clipToPlay, &AudioClip::Name);
    if (found == clips.end()) return;
    sessionStartClip = *found;
    SetReplayAudioButton(sessionStartClip);
}

void KuvopartsManager::BodyPartTag(int part) {
    if (!canPlay || part < 0 || part >= std::ssize(animators)) return;
    StaticFuncs::TriggerAnimation(*animators[part]);
    StartRoutine(BodyPartTagDelay(TAP_LOCK, part));
}

Routine KuvopartsManager::BodyPartTagDelay(float aDuration, int part) {
    canPlay = false;
    if (part != correctPart) {
        OnIncorrectAnswer();
        co_await Seconds{aDuration};
        canPlay = true;
        co_return;
    }
    confirmation->clip = faceSets.at(part).correctAnswer;
    sm->PlaySpeech(confirmation->clip);
    After(WIN_CHECK_DELAY, [this] { CheckWinCondition(); });
}

void KuvopartsManager::CheckWinCondition() {
    if (sessionCounter < SESSION_COUNT) return EndSession();
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
    if (KuvoMator) KuvoMator->Play("obj_despawn_down");
    StartRoutine(DeactivateWithDelay(HIDE_DELAY));
    After(END_DELAY, [this] { EndGame(); });
}

Routine KuvopartsManager::DeactivateWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    DeactivateObject(gameContainer);
    if (kuvo) ActivateObject(Ref<Object>(kuvo->object()));  // He comes back to the corner to celebrate.
}

}  // namespace Kuvo::Game::BodyParts
