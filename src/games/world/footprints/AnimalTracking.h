#pragma once

#include "framework/BaseSessionedGameManager.h"

namespace Kuvo::Game::Footprints {

class Animal;

// One animal of the game.
struct AnimalData {
    Picture animalSprite;
    // Builds the animal's footprint track; its animator's first state draws the prints one by one.
    std::function<Object&(Object& parent)> trackTemplate;
    float trackAnimation = 1;    // Seconds that the track takes to draw, while the footsteps are heard.
    float footstepInterval = 1;  // Seconds from one footstep to the next; above 0.
    AudioClip animalAudio;       // Its own sound.
    AudioClip animalNameAudio;   // Its name.
    std::vector<AudioClip> animalFactsAudio;  // At least one.
};

// The footprints game: three grey animals stand in each round. A tap colours one in and makes it jump;
// its name is heard, then its sound, and then its track is drawn while its footsteps are heard. Three
// animals tapped end the round; after the last round one animal of the game comes back large, with its
// track and a fact about it.
class AnimalTracking final : public BaseSessionedGameManager {
public:
    static constexpr int ANIMALS_A_ROUND = 3;

    AudioClip animalFootstepsClip;
    AudioClip didYouKnowClip;
    std::vector<Ref<Object>> spawnPoints;  // Three.
    std::function<Animal&(Object& parent)> animalTemplate;
    Ref<Object> trackContainer, spawnContainer;
    Ref<Object> didYouKnowContainer;  // The end screen's panel.
    std::vector<AnimalData> animalData;

    std::vector<Ref<Animal>> currentAnimals;
    int animalsClicked = 0;
    bool tracksPlaying = false;  // A tap's name, sound and track are running; no other tap is taken.
    std::vector<int> shuffledIndices;
    std::set<const Animal*> uniqueAnimalsClicked;
    std::vector<Ref<Object>> currentTracks;
    Ref<Animal> endScreenAnimal;
    Ref<Object> endScreenTrack;

    void OnAnimalClicked(Animal& animal, const AnimalData& data);
    void ShowEndScreen() { StartRoutine(ShowEndScreenRoutine()); }
    bool CanPlay() const { return canPlay; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void StartGame() override;
    void StartNewSession() override;

    void ShuffleAnimalIndices();
    void SpawnAnimals();
    void DestroyCurrentTracks();
    void ShowTrack(const AnimalData& data);
    void PlayCheeringClip();
    Routine PlayAnimalAudioAndShowTrack(const AnimalData* data);
    Routine PlayFootstepAudio(const AnimalData* data);
    Routine ResetClickCooldown(Ref<Animal> animal);
    Routine ResetAnimals();
    Routine ShowEndScreenRoutine();
    Routine PlayRandomAnimalFact(const AnimalData* data);
    void StopTapSequence();

    Ref<AudioSource> audioSource;
    RoutineHandle tapSequence, footsteps;
};

}  // namespace Kuvo::Game::Footprints
