#pragma once

#include "framework/BaseSessionedGameManager.h"

namespace Kuvo::Game::BodyParts {

// One question: the part of Kuvo's body that it asks for, and the words that say it was found.
struct FaceSet {
    std::string questionAudioName;  // The key of the question in a content pack.
    AudioClip questionAudio;
    int numberOf = 0;  // The asked part.
    std::string correctAnswerName;
    AudioClip correctAnswer;  // Spoken when this set's part is tapped.
};

// Kuvo's body game: Kuvo asks for one part of his body each round, and the child taps it on him. Every
// part answers a tap with a little animation of its own; the right one also with Kuvo's confirmation.
class KuvopartsManager final : public BaseSessionedGameManager {
public:
    static constexpr float TAP_LOCK = 1.2f;
    static constexpr float WIN_CHECK_DELAY = 2.5f;

    int correctPart = 0;
    int prevIdx = -1;
    std::vector<std::string> clipsNames;  // The key in a content pack of each clip in `clips`.
    std::vector<AudioClip> clips;         // The questions, looked up by name.
    std::vector<int> finishedList;        // The play order of the sets.
    int maxNumbers = 7;
    std::vector<Ref<Animator>> animators;  // One for each part, by its number; each reacts to "trigger".
    std::vector<FaceSet> faceSets;         // The set at index i also confirms part i.
    Ref<Animator> KuvoMator;               // Kuvo's body, which leaves with "obj_despawn_down".

    void BodyPartTag(int part);
    bool CanPlay() const { return canPlay; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    Routine PrefetchKuvo(float delay);

    void GenerateRandomList();
    void GenerateRandomBodyPart();
    void SetSessionStartClip(const std::string& clipToPlay);
    Routine BodyPartTagDelay(float aDuration, int part);
    void CheckWinCondition();
    Routine DeactivateWithDelay(float delayTime);

    Ref<AudioSource> confirmation;
    std::vector<int> uniqueNumbers;
};

}  // namespace Kuvo::Game::BodyParts
