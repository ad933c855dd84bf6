#include "games/world/flowers/FlowersManager.h"

#include "framework/analytics/FirebaseEventLogger.h"
#include "framework/utils/IListExtensions.h"
#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace IListExtensions = Kuvo::Utils::IListExtensions;

namespace {

constexpr float CHANGEOVER_DELAY = 1.5f;  // From the sixth tap to the first six leaving.
constexpr float DESPAWN_TIME = 0.66f;
constexpr float NAME_AFTER_CORRECT = 0.5f;
constexpr float HIDE_DELAY = 0.666f;
constexpr float POP_INTERVAL = 0.5f;
constexpr int LAST_POP = 3;  // Pops go on while the counter is at most this: four in all.

// Of a flower on level 0 or a holder on level 1: its picture, two levels down.
Sprite& PictureOf(const Object& flower) {
    return flower.Child(0).Child(0).Get<Sprite>();
}

}  // namespace

std::vector<std::string> FlowersManager::GetAssetLabels() const {
    return {"NatureFlowersGame", LocaleHelper::difficultyCodeMappings.at(std::clamp(gm->difficulty, 0, 3))};
}

// A pack that lacks a clip of ours, or names one twice, gives up on the game through the framework.
void FlowersManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    const auto byName = IListExtensions::ToNameDictionary(assets);
    // A pack names each clip by its key, in every language.
    for (FlowerSet& set : flowerSets) {
        set.flowerAudio = IListExtensions::Named(byName, set.flowerClipName);
        if (!set.findFlowerClipName.empty())
            set.findFlowerAudio = IListExtensions::Named(byName, set.findFlowerClipName);
    }
    for (AudioClip& clip : callToActionClips) clip = IListExtensions::Named(byName, clip.Name());
    callToAction = IListExtensions::GetNameContaining(assets, callToActionClipName);
    gameStartClip = IListExtensions::GetNameContaining(assets, introClipName);
}

void FlowersManager::Setup() {
    if (isDevMode) SESSION_COUNT = static_cast<int>(flowerSets.size());
    clickToClip = SESSION_COUNT / 2;
    // The container is replaced before the game starts, for a first round that may begin at once.
    flowerContainer = flowerContainer->Child(0);
    ForgetCurrentFlower();
    StartSwinging(*flowerContainer);
    BaseSessionedGameManager::Setup();
    // Levels 2 and 3 play as level 1 without its set-up: the tiles are on levels 0 and 1.
    if (gm->difficulty == 1) InitializeLvl2();
    if (!callToActionClips.empty()) callToAction = Random::Pick(callToActionClips);
}

void FlowersManager::InitializeLvl2() {
    ActivateObject(gm->soundReplayButton);
    originalPos.clear();
    for (const Ref<Object>& holder : flowerObjects) originalPos.push_back({holder->position.x, HIDDEN_Y});
}

// Each flower starts at a point of its own, so that the meadow does not sway in step.
void FlowersManager::StartSwinging(Object& container) {
    for (Object* flower : container.Children()) {
        flower->Child(0).Get<Animator>().Play("flower_swing_inactive", Random::Range(0.0f, 1.0f));
    }
}

bool FlowersManager::AcceptsTaps() const {
    return canPlay && !sm->speechAudioSource->IsPlaying();
}

void FlowersManager::StartNewSession() {
    if (IsListening()) return BaseSessionedGameManager::StartNewSession();
    popCounter = 0;
    GenerateRandomSets();
    StartRoutine(SetGameWithDelay());
    BaseSessionedGameManager::StartNewSession();
}

// Level 0.

void FlowersManager::OnFlowerClick(int flower) {
    if (!AcceptsTaps()) return;
    Object& tapped = flowerContainer->Child(flower);
    Object& picture = PictureOf(tapped).object();
    picture.grey = false;
    picture.alpha = 1;
    tapped.tag = TAPPED_TAG;
    if (flower != currentFlower) {
        ResetCurrentItemState();
        currentFlower = flower;
        currentFlowerTransform = tapped;
        currentFlowerAnimator = tapped.Child(0).Get<Animator>();
        currentFlowerAnimator->SetBool("isActive", true);
        picture.order = 1;
    }
    StaticFuncs::TriggerAnimation(*currentFlowerAnimator);
    const FlowerSet& set = flowerSets.at(flower + (isSecondRound ? FLOWERS_IN_CONTAINER : 0));
    CheckWinCondition(sm->PlaySpeech(set.flowerAudio));
    FirebaseEventLogger::LogButtonPress(fmt::format("flower_{}", flower + 1));
}

// Before the first tap there is no flower to put back.
void FlowersManager::ResetCurrentItemState() {
    if (!currentFlowerTransform) return;
    currentFlowerAnimator->SetBool("isActive", false);
    PictureOf(*currentFlowerTransform).object().order = 0;
}

void FlowersManager::ForgetCurrentFlower() {
    currentFlower = flowerContainer->ChildCount();
    currentFlowerTransform = nullptr;
    currentFlowerAnimator = dummyAnimator;
}

void FlowersManager::CheckWinCondition(float delayTime) {
    const int tapped = static_cast<int>(Scenes().AllWithTag(TAPPED_TAG).size());
    if (isSecondRound && tapped == SESSION_COUNT / 2) {
        canPlay = false;
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        After(delayTime, [this] { BaseSessionedGameManager::EndGame(); });
        return;
    }
    if (tapped == clickToClip) {
        canPlay = true;
        StartRoutine(PlayAudioClipWithDelay(delayTime));
        clickToClip = 0;
    }
    // A flower tapped again while the six leave must not send them off twice.
    if (tapped == FLOWERS_IN_CONTAINER && !isSecondRound && !std::exchange(hasChangedOver, true))
        StartRoutine(MoveToNextRound(CHANGEOVER_DELAY, 1));
}

// An empty list of cheers leaves the flowers' names to speak for themselves.
Routine FlowersManager::PlayAudioClipWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    if (const AudioClip cheer = RandomCheer()) PlayAudioClipWithKuvo(cheer);
}

// The second statistics round counts from its opening: taps while the first six leave are in neither.
Routine FlowersManager::MoveToNextRound(float delayTime, int rep) {
    if (rep == 1) {
        gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                      roundTotalClicksCount);
        correctAnswerCountForRound = incorrectAnswerCountForRound = roundTotalClicksCount = 0;
    }
    co_await Seconds{delayTime};
    if (rep == 1) {
        flowerContainer->Get<Animator>().Play("obj_despawn_down");
        StartRoutine(MoveToNextRound(DESPAWN_TIME, 2));
        co_return;
    }
    correctAnswerCountForRound = incorrectAnswerCountForRound = roundTotalClicksCount = 0;
    gm->ppdm->StartGameSessionRound();
    isSecondRound = true;
    ResetCurrentItemState();
    flowerContainer->SetActive(false);
    flowerContainer = flowerContainer2->Child(0);
    ForgetCurrentFlower();
    flowerContainer->SetActive(true);
    StartSwinging(*flowerContainer);
}

// Level 1.

void FlowersManager::GenerateRandomSets() {
    do {
        shuffledFlowerSetList.clear();
        for (const FlowerSet& set : flowerSets) shuffledFlowerSetList.push_back(&set);
        StaticFuncs::Shuffle(shuffledFlowerSetList);
        for (int k = 0; k < PICTURES; ++k) {
            const FlowerSet& set = *shuffledFlowerSetList.at(k);
            Sprite& picture = *flowerSpriteObjects.at(k);
            picture.picture = set.flowerSprite;
            picture.object().position = set.flowerHeight;
            if (!set.flowerName.empty()) flowerObjects.at(k)->name = set.flowerName;
        }
    } while (!ChooseCorrectFlower());
}

// Tells whether the choice stands: the flower asked for is never the last round's.
bool FlowersManager::ChooseCorrectFlower() {
    if (isDevMode) {
        SetDevMode();
        return true;
    }
    const FlowerSet& set = *shuffledFlowerSetList.at(Random::Range(0, PICTURES));
    if (set.flowerSprite == previousFlowerSprite) return false;
    correctFlowerSprite = previousFlowerSprite = set.flowerSprite;
    correctFlowerName = set.flowerName;
    correctFlowerAudio = set.flowerAudio;
    sessionStartClip = set.findFlowerAudio;
    return true;
}

// Every set in turn, on the first picture.
void FlowersManager::SetDevMode() {
    const FlowerSet& set = flowerSets.at(sessionCounter % flowerSets.size());
    flowerSpriteObjects.front()->picture = correctFlowerSprite = set.flowerSprite;
    flowerSpriteObjects.front()->object().position = set.flowerHeight;
    if (!set.flowerName.empty()) flowerObjects.front()->name = set.flowerName;
    correctFlowerName = set.flowerName;
    correctFlowerAudio = set.flowerAudio;
    sessionStartClip = set.findFlowerAudio;
}

Routine FlowersManager::SetGameWithDelay() {
    co_await Seconds{sm->GetSpeechPlayTime(sessionStartClip)};
    flowerContainer->SetActive(true);
    pops.Stop();
    pops = StartRoutine(PlayPopSound());
    StartSwinging(*flowerContainer);
}

// Four pops, half a second apart, as the flowers come up one by one.
Routine FlowersManager::PlayPopSound() {
    do {
        ++popCounter;
        co_await Seconds{POP_INTERVAL};
        sm->PlaySpeech(popSound);
    } while (popCounter <= LAST_POP);
}

void FlowersManager::OnFlowerClickLvl2(int i) {
    if (!AcceptsTaps()) return;
    if (flowerSpriteObjects.at(i)->picture != correctFlowerSprite) {
        incorrectAnswerList.push_back(correctFlowerName);
        return OnIncorrectAnswer(flowerAnimators.at(i)->object());
    }
    canPlay = false;
    // A pop still to come would cut the flower's name short.
    pops.Stop();
    sm->PlaySoundEffect(correctSound);
    flowerAnimators.at(i)->Play("flower_clicked");
    StartRoutine(PlayFlowerSoundWithDelay(NAME_AFTER_CORRECT));
}

Routine FlowersManager::PlayFlowerSoundWithDelay(float delayTime) {
    co_await Seconds{delayTime};
    StartRoutine(ObjectDespawn(sm->PlaySpeech(correctFlowerAudio)));
}

Routine FlowersManager::ObjectDespawn(float delayTime) {
    co_await Seconds{delayTime};
    flowerContainer->Get<Animator>().Play("flower_despawn");
    EndSession();
    StartRoutine(HideFlowers());
}

Routine FlowersManager::HideFlowers() {
    co_await Seconds{HIDE_DELAY};
    flowerContainer->SetActive(false);
    for (int k = 0; k < std::ssize(flowerObjects) && k < std::ssize(originalPos); ++k)
        flowerObjects[k]->position = originalPos[k];
}
