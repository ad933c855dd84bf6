/*
 * Runs two kinds of play over the same animal sets. In the first, OnAnimalClick reveals and speaks
 * a creature, and the count of tagged objects leads to the second container and then to the end.
 * In the second, StartNewSession draws the creatures and a question, ChooseAnimal judges the tap,
 * and PraiseAndHideAnimals closes the round. Both take taps only through AcceptsTaps.
 */
#include "games/world/creatures/AnimalManager.h"

#include "localization/LocaleHelper.h"

namespace {

constexpr const char* TAPPED_TAG = "ItemTag";
constexpr float ROUND_CHANGE_DELAY = 3;
constexpr float DESPAWN_TIME = 0.66f;
constexpr float ANIMAL_SOUND_DELAY = 0.5f;
constexpr float HIDE_DELAY = 0.666f;
constexpr float ANSWER_COOLDOWN = 2;

}  // namespace

std::vector<std::string> AnimalManager::GetAssetLabels() const {
    return {"NatureAnimalsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

void AnimalManager::Setup() {
    if (isDevMode) SESSION_COUNT = static_cast<int>(animalSets.size());
    // Half the count, rounded up: 12 gives 6 and 7 gives 4.
    clickToClip = (SESSION_COUNT + 1) / 2;
    BaseSessionedGameManager::Setup();
}

bool AnimalManager::AcceptsTaps() const {
    // The pending call is checked as well, so that no tap slips in between the end of the name and
    // the start of the call.
    return canPlay && !sm->speechAudioSource->IsPlaying() && !pendingCall.IsRunning();
}

// Answers how long it will take.
float AnimalManager::SpeakAnimal(const AnimalSet& set) {
    const float nameTime = sm->PlaySpeech(set.animalAudio);
    // The set is held by reference until the call plays, so animalSets must not be resized
    // meanwhile.
    if (set.animalCall) pendingCall = After(nameTime, [this, &set] { sm->PlaySpeech(set.animalCall); });
    return nameTime + sm->GetSpeechPlayTime(set.animalCall);
}

void AnimalManager::OnAnimalClick(int animal) {
    if (!AcceptsTaps()) return;
    Object& tapped = animalContainer->Child(animal);
    // Progress is counted in tagged objects, so tapping one creature twice counts once.
    tapped.tag = TAPPED_TAG;
    Object& picture = tapped.FindBelow<Sprite>()->object();
    picture.grey = false;
    picture.alpha = 1;
    picture.order = 1;
    tapped.Child(0).Get<Animator>().Play(isInsectGame ? "flower_clicked" : "animal_animation");
    // The second container shows the second six sets, so its child 2 is set 8.
    CheckWinCondition(SpeakAnimal(animalSets.at(animal + (isSecondRound ? ANIMALS_IN_CONTAINER : 0))));
}

void AnimalManager::CheckWinCondition(float delayTime) {
    const int tapped = static_cast<int>(Scenes().AllWithTag(TAPPED_TAG).size());
    if (isSecondRound && tapped == SESSION_COUNT / 2) {
        CloseStatisticsRound();
        After(delayTime, [this] { EndGame(); });
        return;
    }
    if (tapped == clickToClip && !cheeringClips.empty()) {
        // The creature just tapped is already tagged, so the count is at least 1 and can't match
        // 0: the cheer comes once.
        clickToClip = 0;
        After(delayTime, [this] { PlayAudioClipWithKuvo(Random::Pick(cheeringClips)); });
    }
    if (tapped == ANIMALS_IN_CONTAINER && !isSecondRound) StartRoutine(MoveToNextRound());
}

// Input closes with it, so that a further tap cannot close the round again.
void AnimalManager::CloseStatisticsRound() {
    canPlay = false;
    gm->ppdm->EndGameSessionRound(correctAnswerCountForRound, incorrectAnswerCountForRound,
                                  roundTotalClicksCount);
}

Routine AnimalManager::MoveToNextRound() {
    CloseStatisticsRound();
    co_await Seconds{ROUND_CHANGE_DELAY};
    animalContainer->Get<Animator>().Play("obj_despawn_down");
    co_await Seconds{DESPAWN_TIME};
    // Cleared only after the closed round has reported these counts, and before the next one
    // opens.
    correctAnswerCountForRound = incorrectAnswerCountForRound = roundTotalClicksCount = 0;
    gm->ppdm->StartGameSessionRound();
    isSecondRound = true;
    // The exchange hands back the old container to be switched off, while animalContainer already
    // names the second, which later taps index.
    std::exchange(animalContainer, animalContainer2)->SetActive(false);
    animalContainer->SetActive(true);
    canPlay = true;
}

void AnimalManager::StartNewSession() {
    if (difficulty != 0) {
        // Must come first, as it sets the question whose length delays the container's appearance.
        GenerateRandomSets();
        After(sm->GetSpeechPlayTime(sessionStartClip), [this] { animalContainer->SetActive(true); });
    }
    BaseSessionedGameManager::StartNewSession();
}

// The answer never repeats one of the last two; in developer mode every set is asked for in turn.
void AnimalManager::GenerateRandomSets() {
    int answer = DrawShownSets();
    // The whole selection is drawn again, not just the answer. At most two sets are barred and
    // each holder has three, so a valid draw always remains.
    while (shownSets[answer] == correctAnimal || shownSets[answer] == previousAnimal)
        answer = DrawShownSets();
    if (isDevMode) {
        answer = 0;
        shownSets[answer] = &animalSets.at(sessionCounter % animalSets.size());
    }
    // Moves the last answer back one place: after A and then B, drawing C leaves B as previous and
    // frees A.
    previousAnimal = std::exchange(correctAnimal, shownSets[answer]);
    sessionStartClip = correctAnimal->findAnimalAudio;

    for (int i = 0; i < std::ssize(shownSets); ++i) {
        Object& holder = animalContainer->Child(i);
        holder.name = shownSets[i]->animalName;
        holder.FindBelow<Sprite>()->picture = shownSets[i]->animalSprite;
    }
}

// Answers the place of the one to ask for.
int AnimalManager::DrawShownSets() {
    shownSets.clear();
    for (int group = 0; group < animalContainer->ChildCount(); ++group) {
        // Sets lie in blocks of three, one block for each holder, so holder 2 draws from sets 6, 7
        // and 8.
        shownSets.push_back(&animalSets.at(group * GROUP_SIZE + Random::Range(0, GROUP_SIZE)));
    }
    return Random::Range(0, animalContainer->ChildCount());
}

void AnimalManager::ChooseAnimal(int animal) {
    if (!AcceptsTaps()) return;
    animalContainer->Child(animal).Child(0).Get<Animator>().Play("flower_clicked");
    canPlay = false;
    if (shownSets.at(animal) == correctAnimal) {
        StartRoutine(PraiseAndHideAnimals());
        return;
    }
    // Records the animal that was asked for, not the one tapped.
    incorrectAnswerList.push_back(correctAnimal->animalName);
    OnIncorrectAnswer();
    After(ANSWER_COOLDOWN, [this] { canPlay = true; });
}

Routine AnimalManager::PraiseAndHideAnimals() {
    sm->PlaySoundEffect(correctSound);
    co_await Seconds{ANIMAL_SOUND_DELAY};
    // Waits out both the name and the call before the animals leave.
    co_await Seconds{SpeakAnimal(*correctAnimal)};
    animalContainer->Get<Animator>().Play("obj_despawn_down");
    co_await Seconds{HIDE_DELAY};
    // Hidden so that the next draw can change the pictures unseen; StartNewSession shows the
    // container again after the question.
    animalContainer->SetActive(false);
    EndSession();
}
