/*
 * Runs the rounds from a shuffled list that holds each animal at most once. A tap arrives through
 * OnAnimalClicked and sets off a chain of routines: name, sound, track, footsteps. Two flags shut
 * input together: canPlay returns when the track appears, tracksPlaying falls only when the
 * footsteps end, and Animal::OnPress checks both. The third different animal starts ResetAnimals,
 * which clears the round and leads to the next one or to the end screen. The routines keep
 * pointers into animalData, so that vector must not change while the game runs.
 */
#include "games/world/footprints/AnimalTracking.h"

#include "engine/input/Collider.h"
#include "games/world/footprints/Animal.h"
#include "localization/LocaleHelper.h"

namespace Kuvo::Game::Footprints {

namespace {

constexpr float NAME_TO_SOUND = 1.3f;
constexpr float LOOK_AGAIN = 0.5f;
constexpr float FACT_PAUSE = 1;
constexpr float AFTER_FACT = 3;
constexpr int END_ANIMAL_ORDER = 5;
constexpr float END_ANIMAL_SCALE = 1.5f;

}  // namespace

std::vector<std::string> AnimalTracking::GetAssetLabels() const {
    return {"FootprintsGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The play order is drawn before the base may start the first round.
void AnimalTracking::StartGame() {
    audioSource = object().Add<AudioSource>();
    ShuffleAnimalIndices();
    BaseSessionedGameManager::StartGame();
}

void AnimalTracking::ShuffleAnimalIndices() {
    shuffledIndices.clear();
    const int n = static_cast<int>(animalData.size());
    for (int i = 0; i < n; ++i) shuffledIndices.push_back(i);
    // Position p is drawn from those not yet settled, so each index stays in the list exactly
    // once. The trimming below then drops random entries: twelve animals with three rounds of
    // three leave nine.
    for (int p = 0; p < n; ++p) std::swap(shuffledIndices[p], shuffledIndices[Random::Range(p, n)]);
    while (std::ssize(shuffledIndices) > SESSION_COUNT * ANIMALS_A_ROUND)
        shuffledIndices.erase(shuffledIndices.begin() + Random::Range(0, std::ssize(shuffledIndices)));
}

void AnimalTracking::StartNewSession() {
    animalsClicked = 0;
    SpawnAnimals();
    BaseSessionedGameManager::StartNewSession();
}

void AnimalTracking::SpawnAnimals() {
    const int r = sessionCounter;
    for (int i = 0; i < ANIMALS_A_ROUND; ++i) {
        // Each round reads its own slice: r = 1 takes entries 3, 4 and 5, so no animal returns in
        // a later round. at() throws when the list is too short for the rounds.
        const AnimalData& data = animalData.at(shuffledIndices.at(ANIMALS_A_ROUND * r + i));
        Animal& animal = animalTemplate(*spawnContainer);
        animal.object().SetWorldPosition(spawnPoints.at(i)->WorldPosition());
        animal.object().FindBelow<Sprite>()->picture = data.animalSprite;
        animal.Initialize(*this, data);
        currentAnimals.emplace_back(animal);
    }
}

void AnimalTracking::OnAnimalClicked(Animal& animal, const AnimalData& data) {
    canPlay = false;
    tracksPlaying = true;
    DestroyCurrentTracks();
    tapSequence = StartRoutine(PlayAnimalAudioAndShowTrack(&data));
    // A repeated tap is played but not counted, because insert reports false: taps on A, B, A, C
    // count 1, 2, 2, 3. The last animal gets no cooldown and stays closed until the round is
    // cleared, while the other two can be replayed once theirs has run out.
    if (uniqueAnimalsClicked.insert(&animal).second && ++animalsClicked == ANIMALS_A_ROUND) {
        StartRoutine(ResetAnimals());
        return;
    }
    StartRoutine(ResetClickCooldown(animal));
}

Routine AnimalTracking::ResetClickCooldown(Ref<Animal> animal) {
    co_await Seconds{Animal::COOLDOWN};
    // The round may have been cleared during the wait, so the animal can be gone.
    if (animal) animal->ResetClickedStatus();
}

Routine AnimalTracking::PlayAnimalAudioAndShowTrack(const AnimalData* data) {
    audioSource->PlayOneShot(data->animalNameAudio);
    co_await Seconds{data->animalNameAudio.Length()};
    co_await Seconds{NAME_TO_SOUND};
    audioSource->PlayOneShot(data->animalAudio);
    co_await Seconds{data->animalAudio.Length()};
    ShowTrack(*data);
    canPlay = true;
}

void AnimalTracking::ShowTrack(const AnimalData& data) {
    Object& track = data.trackTemplate(*trackContainer);
    if (auto* drawing = track.Find<Animator>()) drawing->Reset();
    currentTracks.emplace_back(track);
    footsteps = StartRoutine(PlayFootstepAudio(&data));
}

Routine AnimalTracking::PlayFootstepAudio(const AnimalData* data) {
    // The duck's track lasts 4 seconds at 0.5 a step: t runs from 0 to 3.5 and gives eight
    // footsteps, one for each step drawn. An interval of 0 would never end the loop.
    for (float t = 0; t < data->trackAnimation; t += data->footstepInterval) {
        audioSource->PlayOneShot(animalFootstepsClip);
        co_await Seconds{data->footstepInterval};
    }
    tracksPlaying = false;
}

void AnimalTracking::DestroyCurrentTracks() {
    for (const Ref<Object>& track : currentTracks) {
        if (track) track->Destroy();
    }
    currentTracks.clear();
}

// A replay that a tap began after the third track must not outlive its round: its track would be
// drawn over the next round, and it would open input while the next question is spoken.
void AnimalTracking::StopTapSequence() {
    tapSequence.Stop();
    footsteps.Stop();
    audioSource->Stop();
    // The stopped footsteps can no longer clear this flag themselves.
    tracksPlaying = false;
    canPlay = false;
}

Routine AnimalTracking::ResetAnimals() {
    while (tracksPlaying) co_await Seconds{LOOK_AGAIN};
    co_await Seconds{SESSION_START_DELAY};
    StopTapSequence();
    DestroyCurrentTracks();
    for (const Ref<Animal>& animal : currentAnimals) {
        if (animal) animal->object().Destroy();
    }
    currentAnimals.clear();
    // The set holds bare addresses; one left behind could match a new animal and keep it from
    // being counted.
    uniqueAnimalsClicked.clear();
    if (sessionCounter == SESSION_COUNT) {
        ShowEndScreen();
        co_return;
    }
    PlayCheeringClip();
    EndSession();
}

void AnimalTracking::PlayCheeringClip() {
    if (!cheeringClips.empty()) PlayAudioClipWithKuvo(Random::Pick(cheeringClips), kuvo);
}

Routine AnimalTracking::ShowEndScreenRoutine() {
    audioSource->PlayOneShot(didYouKnowClip);
    ActivateObject(didYouKnowContainer);
    co_await Seconds{didYouKnowClip.Length() + FACT_PAUSE};

    const AnimalData& data = animalData.at(Random::Pick(shuffledIndices));
    Vec2 middle{};
    for (const Ref<Object>& point : spawnPoints)
        middle += point->WorldPosition() / static_cast<float>(spawnPoints.size());
    // Initialize is left out here, so the animal is not turned grey and has no manager to report
    // to.
    Animal& shown = animalTemplate(object().GetScene().root);
    shown.object().SetWorldPosition(middle);
    Sprite& picture = *shown.object().FindBelow<Sprite>();
    picture.picture = data.animalSprite;
    picture.object().order = END_ANIMAL_ORDER;
    shown.object().scale *= END_ANIMAL_SCALE;
    shown.SetEnabled(false);
    if (auto* collider = shown.object().Find<Collider>()) collider->SetEnabled(false);
    endScreenAnimal = shown;

    StartRoutine(PlayRandomAnimalFact(&data));
    Object& track = data.trackTemplate(*trackContainer);
    if (auto* drawing = track.Find<Animator>()) drawing->Reset();
    endScreenTrack = track;
}

Routine AnimalTracking::PlayRandomAnimalFact(const AnimalData* data) {
    const AudioClip& fact = Random::Pick(data->animalFactsAudio);
    audioSource->PlayOneShot(fact);
    co_await Seconds{fact.Length()};
    co_await Seconds{AFTER_FACT};
    if (endScreenAnimal) endScreenAnimal->object().Destroy();
    if (endScreenTrack) endScreenTrack->Destroy();
    // The last round is ended here and not in ResetAnimals, so that the fact is heard first.
    EndSession();
}

}  // namespace Kuvo::Game::Footprints
