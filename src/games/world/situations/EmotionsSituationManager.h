#pragma once

#include <map>

#include "framework/BaseSessionedGameManager.h"
#include "games/world/common/EmotionFace.h"

// Kuvo tells of a situation, and the child taps the face that shows how one would feel in it. A wrong
// face fades and says what it feels, and the child tries again. Six situations, each at most once.
class EmotionsSituationManager final : public BaseSessionedGameManager {
public:
    using Emotion = EmotionFace::Emotion;

    struct EmotionSituationResponse {
        Emotion emotion = Emotion::JOY;
        bool isCorrect = false;
    };
    struct EmotionSituation {
        AudioClip audioClip;
        std::string correctEmotionName;  // Listed as a wrong answer when the child errs.
        std::vector<EmotionSituationResponse> responses;
    };
    struct EmotionAudioData {
        Emotion emotion = Emotion::JOY;
        AudioClip correctClip, incorrectClip;
    };

    static constexpr int ROUNDS = 6;

    std::vector<Ref<EmotionFace>> faces;  // One for each feeling, without clips.
    std::vector<EmotionAudioData> emotionAudioData;
    std::vector<EmotionSituation> data;
    std::vector<EmotionSituation> demoData;

    void OnFaceClick(EmotionFace& face);
    // Logs every clip that the data lacks.
    void OnValidate() const;

    const EmotionSituation* CurrentSituation() const { return currentSituation; }
    bool IsAnswering() const { return !EmotionFace::isInputLocked && !isChecking; }

private:
    std::vector<std::string> GetAssetLabels() const override { return {}; }
    void OnAssetsLoaded(const std::vector<AudioClip>&) override {}
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;

    const EmotionSituation* GetRandomSituation();
    const EmotionSituationResponse* GeSelectedEmotionSituationResponse(Emotion emotion) const;
    Routine CheckAnswer(EmotionFace& face);
    Routine UnlockFacesWithDelay(float delay);

    std::map<Emotion, EmotionAudioData> emotionToAudioData;
    std::vector<const EmotionSituation*> remainingSituations;
    const EmotionSituation* currentSituation = nullptr;
    std::string currentEmotionName;
    bool isChecking = false;
};
