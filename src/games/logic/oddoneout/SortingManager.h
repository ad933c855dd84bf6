#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/common/SortingGroups.h"
#include "games/logic/oddoneout/SortingRoundManager.h"

// Odd one out: each round four tiles show three things of one kind and one of another, and the child
// taps the one that does not belong. In the word-first variant the tiles show the things' names, and
// turn to their pictures once the round is solved.
class SortingManager final : public BaseSessionedGameManager {
public:
    static constexpr float ROUND_START_SOUND_DELAY = 1.5f;
    static constexpr float MOVING_SOUND_DELAY = 0.5f;
    static constexpr float WRONG_ANSWER_TIME = 1.1f;
    static constexpr float LEAST_START_DELAY = 2.3f + 0.5f + SortingRoundManager::LAY_DELAY;
    static constexpr int ALIKE = 3;

    Ref<SortingRoundManager> roundContainer;
    std::vector<GroupScript> groups;
    AudioClip movingSound;
    AudioClip roundStartSound;  // Spoken once before the first round, and kept on the replay button.
    bool isTextFirst = false;
    Ref<Object> backGroundToHideInTheEnd;

    void ObjectClicked(Object& tapped);
    const GroupScript* CurrentGroup() const { return currentGroup; }

private:
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void OnDisabled() override;

    std::vector<const GroupScript*> PlayableGroups() const;
    Routine StartRound();
    Routine PlayRoundStartSoundWithDelay();
    Routine SoundDelay();
    void GenerateLevel();
    Routine wrongAnsIdle(Ref<Object> tapped);
    Routine ShowObjectsAndStartNextRound();
    void startNextRound();
    Routine MoveToNextRoundWithDelay(float time);

    const GroupScript* currentGroup = nullptr;
    Ref<SortingRoundManager> roundManager;
};
