#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/feedback/StarsCelebration.h"

namespace Kuvo::Game {

// Sock matching: three different socks appear on the washing line, then the sock whose pair is
// missing; the child taps its partner on the line, which flies down beside it. A remote flag dresses
// the game for winter, except in the Indian edition. Nothing counts as a mistake.
class SockMatchingManager final : public BaseSessionedGameManager {
public:
    static constexpr int HANGING_SOCKS = 3;
    static constexpr const char* CHRISTMAS_FLAG = "is_sock_matching_christmas";

    std::vector<Picture> regularSockSprites;
    Picture regularBackground;
    std::vector<Picture> christmasSockSprites;
    Picture christmasBackground;
    AudioClip christmasBackgroundMusic;
    Ref<Sprite> backgroundHolder;
    // Each has a Button as its collider and an animator with the state "Reset" and the triggers
    // "OnClick" and "OnDisappear".
    std::array<Ref<Sprite>, HANGING_SOCKS> hangingSockHolders;
    Ref<StarsCelebration> starBurst;  // Sparkles over the finished pair.
    Ref<Object> snowEffect;
    // These three have the boolean "AreVisible"; the two socks also the trigger "DoBounce".
    Ref<Animator> graySockAnimation;
    Ref<Animator> matchingVisibleSockAnimation;
    Ref<Animator> matchedSockAnimation;
    AudioClip sockMoveSound, sockAppearSound, sparkleSound;

    std::vector<Picture> remainingSprites;
    int correctSockIdx = 0;
    bool hasSelectedCorrectAnswer = false;

    void OnSockClick(int idx);
    bool IsChristmas() const { return isChristmas; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    // Takes the start clip and the call to action from the pack; a pack without them is not played.
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void StartNewSession() override;

    void SetupNewRoundSocks();
    Routine DoAppearSocks();
    Routine DoOnCorrectAnswer(int sockIdx);
    Routine OnWrongAnswer(int sockIdx);
    void SetSocksTappable(bool tappable);
    Animator& AnimatorOf(int sockIdx) const;

    bool isChristmas = false;
};

}  // namespace Kuvo::Game
