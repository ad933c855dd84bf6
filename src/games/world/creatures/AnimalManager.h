#pragma once

#include "framework/BaseSessionedGameManager.h"

struct AnimalSet {
    std::string animalName;
    Picture animalSprite;
    AudioClip findAnimalAudio;
    AudioClip animalAudio;  // Its name.
    AudioClip animalCall;   // Its own voice, which follows the name; most bugs have none.
};

// The animal and bug games. On level 0 the child taps six creatures and then six more, to hear them;
// on level 1 the mascot asks for one of four.
class AnimalManager final : public BaseSessionedGameManager {
public:
    static constexpr int ANIMALS_IN_CONTAINER = 6;
    static constexpr int GROUP_SIZE = 3;  // Each answer holder shows one of its own three sets.

    int difficulty = 0;
    bool isInsectGame = false;
    // The children of a container are its creatures; the first child of each has its animator and its
    // picture.
    Ref<Object> animalContainer;
    Ref<Object> animalContainer2;
    std::vector<AnimalSet> animalSets;

    void OnAnimalClick(int animal);
    void ChooseAnimal(int animal);
    // Whether a tap would be taken now: Kuvo is quiet and the game is ready.
    bool AcceptsTaps() const;

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartNewSession() override;

    float SpeakAnimal(const AnimalSet& set);

    void CheckWinCondition(float delayTime);
    void CloseStatisticsRound();
    Routine MoveToNextRound();

    void GenerateRandomSets();
    int DrawShownSets();
    Routine PraiseAndHideAnimals();

    RoutineHandle pendingCall;
    int clickToClip = 0;
    bool isSecondRound = false;

    std::vector<const AnimalSet*> shownSets;
    const AnimalSet* correctAnimal = nullptr;
    const AnimalSet* previousAnimal = nullptr;
};
