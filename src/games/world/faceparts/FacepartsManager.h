#pragma once

#include "framework/BaseSessionedGameManager.h"

// A face to touch, with no answers and no end: each of its six parts moves and speaks its lines in
// turn. Once every part has been touched the statistics are closed as finished, and play goes on.
class FacepartsManager final : public BaseSessionedGameManager {
public:
    static constexpr int PARTS = 6;  // Ears, hair, eyes, nose, mouth, tongue.
    static constexpr float START_SOUND_DELAY = 1.2f;

    std::vector<AudioClip> earsClips, hairClips, eyesClips, noseClips, mouthClips, tongueClips;
    AudioClip touchMyFace;
    std::vector<Ref<Animator>> animators;  // One for each part, with the trigger "trigger".

    const std::array<std::string, PARTS> facePartNames{"ears", "hair", "eyes", "nose", "mouth", "tongue"};

    void OnFacePartClick(int part);

    bool IsGameComplete() const { return isGameComplete; }
    int PartsTouched() const { return static_cast<int>(partCounter.size()); }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;

    void PlayStartSound();

    std::array<std::vector<AudioClip>, PARTS> audioClips;
    std::vector<int> partCounter;
    int currentPart = 0;
    int currentPartNextClipIndex = 0;
    bool isGameComplete = false;
};
