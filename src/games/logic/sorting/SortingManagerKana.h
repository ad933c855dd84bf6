#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/logic/common/SortingGroups.h"
#include "games/logic/sorting/SortingCategoryField.h"
#include "games/logic/sorting/SortingRoundManagerKana.h"

// Sort into two fields: each round three things of one kind and three of another fly onto the board,
// and the child drags them into two fields of three places. A field takes the kind of the first thing
// put into it and refuses the other. Once both are full, stars, the group's clip and a jump of each
// field's things close the round.
class SortingManagerKana final : public BaseSessionedGameManager {
public:
    static constexpr float MOVE_SPEED = 200;  // Units a second.
    static constexpr float FIRST_ROUND_DELAY = 6;
    static constexpr float NEXT_ROUND_DELAY = 4;
    static constexpr int PER_KIND = 3;

    static inline Ref<SortingManagerKana> gameManager;
    // Empties both fields before a new round.
    using NextRound = Event<>;
    static inline NextRound ResetCategoryFields;

    Ref<SortingRoundManagerKana> roundContainer;
    std::array<Ref<SortingCategoryField>, 2> categoryFields;
    std::vector<GroupScript> groups;
    AudioClip roundAppear, bubblePop;
    AudioClip liftSound;  // A thing is picked up.
    Ref<Object> backGroundToHideInTheEnd;

    // Slides the object to a place in its parent, unless a move of it is already under way.
    void MoveObjectToPosition(Object& moved, Vec2 target, float speed, float delay, bool sound);
    // Files one mistake of the round's group.
    void PlayIncorrectSound();
    // Ends the round when both fields are full.
    bool checkWin();
    // Keeps track of a thing that a field has made again.
    void Replace(Object& old, Object& made) { roundContainer->Replace(old, made); }

    const GroupScript* CurrentGroup() const { return currentGroup; }

private:
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    void Setup() override;
    void OnDisabled() override;

    void ObjectMouseDown(Object& pressed);
    void onObjectDrag(Object& dragged);

    std::vector<const GroupScript*> PlayableGroups() const;
    Routine StartRound(float delay);
    void GenerateLevel();
    Routine Move(Ref<Object> moved, Vec2 target, float speed, float delay, bool sound);
    Routine PlayEndClipAndAnim();
    void startNextRound();
    Routine MoveToNextRoundWithDelay(float time);

    const GroupScript* currentGroup = nullptr;
    std::vector<std::pair<Ref<Object>, RoutineHandle>> runningMoves;
    int lifts = 0;  // The thing last picked up is drawn over the others.
};
