#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/world/common/EmotionFace.h"

// One round: the child taps every face and hears its feeling named. The round ends once every face has
// been heard; a heard face names its feeling again when tapped.
class EmotionsManager final : public BaseSessionedGameManager {
public:
    static constexpr float UNLOCK_DELAY = 0.5f;     // From the round's start to the first tap taken.
    static constexpr float END_DELAY = 0.5f;        // From the last face's name to the round's end.
    static constexpr float FACES_STAY_TIME = 1.2f;  // While the balloons rise over them.
    static constexpr float FACES_FADE_TIME = 0.3f;

    std::vector<Ref<EmotionFace>> faces;
    std::string introClipName, callToActionClipName;

    void OnFaceClick(EmotionFace& face);

private:
    std::vector<std::string> GetAssetLabels() const override;
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;
    Routine ShowTimeDisplay() override;

    Routine UnlockFacesWithDelay();
    Routine EndSessionWithDelay();

    bool isEnding = false;
};
