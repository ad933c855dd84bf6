/*
 * Runs the rounds of odd one out, from the spoken intro to the last reveal. GenerateLevel draws a
 * group and hands its things to the round manager; a tap comes back through ObjectClicked, and the
 * right one starts a chain of timed routines that ends in the next GenerateLevel. canPlay shuts
 * out taps while an answer is played out. currentGroup points into groups, so that vector must not
 * change during play.
 */
#include "games/logic/oddoneout/SortingManager.h"

namespace {

constexpr float CLIP_DELAY = 0.5f;
constexpr float FIRST_GROUP_DELAY = 1.6f;
constexpr float SECOND_GROUP_DELAY = 1.8f;
constexpr float NEXT_ROUND_DELAY = 2;
constexpr float PICTURES_TIME = 3.2f;  // The word-first tiles turn to their pictures before the round ends.
// HIDE_DELAY and GENERATE_DELAY appear again as the literals 2.3 and 0.5 in LEAST_START_DELAY;
// change them together.
constexpr float HIDE_DELAY = 2.3f;
constexpr float GENERATE_DELAY = 0.5f;

}  // namespace

void SortingManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    SortingGroups::RequireClips(
        assets, SortingGroups::SpokenBy(groups, {gameStartClip, roundStartSound, callToAction}));
}

void SortingManager::Setup() {
    // The event belongs to the class and not to one thing, so it outlives this scene's tiles.
    // OnDisabled must take the handler off again.
    SortingObjectBehaviour::ObjectClicked.AddOnce(this, &SortingManager::ObjectClicked);
    roundManager = roundContainer;
    // GenerateLevel picks from this list without checking it, so an empty one has to end the game
    // here.
    if (PlayableGroups().empty())
        return FailLoading(fmt::format("no group has {} things alike and one odd", ALIKE));
    correctAnswerCountForRound = 0;  // Rounds are filed by their mistakes alone.
    // The next round's tiles come after what is said at the round's end, in every language.
    for (const AudioClip& cheer : cheeringClips)
        SESSION_START_DELAY = std::max(SESSION_START_DELAY, sm->GetSpeechPlayTime(cheer));
    // Comes after SESSION_START_DELAY has been raised, so that the base class sets up with the
    // final value.
    BaseSessionedGameManager::Setup();
    SetReplayAudioButton(roundStartSound);
    StartRoutine(StartRound());
}

void SortingManager::OnDisabled() {
    SortingObjectBehaviour::ObjectClicked.Remove(this, &SortingManager::ObjectClicked);
}

std::vector<const GroupScript*> SortingManager::PlayableGroups() const {
    std::vector<const GroupScript*> playable;
    for (const GroupScript& group : groups) {
        // A round needs three different things alike and one odd. A group with exactly three alike
        // is playable, but shows the same three each time.
        if (std::ssize(group.firstObjectsGroup.objects) >= ALIKE && !group.secondObjectGroup.objects.empty())
            playable.push_back(&group);
    }
    return playable;
}

Routine SortingManager::StartRound() {
    co_await Seconds{sm->GetSpeechPlayTime(gameStartClip)};
    // Both run side by side: the tiles are laid 0.8 s from now and the instruction is spoken at
    // 1.5 s, when they can be seen.
    StartRoutine(PlayRoundStartSoundWithDelay());
    GenerateLevel();
}

Routine SortingManager::PlayRoundStartSoundWithDelay() {
    co_await Seconds{ROUND_START_SOUND_DELAY};
    sm->PlaySpeech(roundStartSound);
}

Routine SortingManager::SoundDelay() {
    co_await Seconds{MOVING_SOUND_DELAY};
    sm->PlaySoundEffect(movingSound);
}

void SortingManager::GenerateLevel() {
    // With six rounds the cheer is chosen when sessionCounter is 3; in the other rounds the clip
    // is emptied, so an earlier cheer does not linger.
    sessionEndClip = sessionCounter == SESSION_COUNT / 2 ? RandomCheer() : AudioClip();
    const std::vector<const GroupScript*> playable = PlayableGroups();
    currentGroup = Random::Pick(playable);
    std::vector<ObjectTemplate> left = currentGroup->firstObjectsGroup.objects;
    std::vector<ObjectTemplate> three;
    for (int k = 0; k < ALIKE; ++k) {
        // Draws without putting back, so no entry comes twice. From five things the index runs
        // over 0-4, then 0-3, then 0-2; PlayableGroups ensures that the range is never empty.
        const int at = Random::Range(0, static_cast<int>(left.size()));
        three.push_back(left.at(at));
        left.erase(left.begin() + at);
    }
    std::vector<ObjectTemplate> odds = currentGroup->secondObjectGroup.objects;
    ObjectTemplate odd = Random::Pick(odds);
    StartRoutine(SoundDelay());
    roundManager->SetTiles(std::move(three), std::move(odd), isTextFirst);
}

void SortingManager::ObjectClicked(Object& tapped) {
    if (!canPlay) return;
    // SetTilesDelay puts this tag on the odd thing alone.
    if (tapped.tag == "Redundant") {
        // Stays false through the whole reveal, so a second tap cannot start the chain twice. This
        // class sets it to true only after a wrong answer.
        canPlay = false;
        sm->PlaySoundEffect(correctSound);
        tapped.Get<SortingObjectBehaviour>().RightAnsAnim();
        StartRoutine(ShowObjectsAndStartNextRound());
    } else {
        StartRoutine(wrongAnsIdle(tapped));
    }
}

// The tile shakes and is then set back as it stood, so a shake never leaves it askew.
Routine SortingManager::wrongAnsIdle(Ref<Object> tapped) {
    incorrectAnswerList.push_back(currentGroup->groupCategoryName);
    const Ref<SortingTile> tile = tapped->Get<SortingObjectBehaviour>().parentTile->Find<SortingTile>();
    // A word-first tile rests at half a turn, so the angles are remembered rather than assumed to
    // be zero.
    const float pitch = tile->pitch, yaw = tile->yaw;
    canPlay = false;
    tile->animator->SetTrigger("WrongAns");
    OnIncorrectAnswer();
    co_await Seconds{WRONG_ANSWER_TIME};
    // The tile may be gone after the wait. If it is still there, its 0.55 s shake is over by now,
    // as the wait lasts 1.1 s.
    if (tile) {
        tile->pitch = pitch;
        tile->yaw = yaw;
        tile->object().rotation = 0;
    }
    canPlay = true;
}

Routine SortingManager::ShowObjectsAndStartNextRound() {
    // Counted from the tap: the group's clip at 0.5 s, the three alike jump at 2.1 s, the odd one
    // at 3.9 s, and the round moves on at 5.9 s.
    co_await Seconds{CLIP_DELAY};
    if (currentGroup->groupClip) sm->PlaySpeech(currentGroup->groupClip);
    co_await Seconds{FIRST_GROUP_DELAY};
    roundManager->ShowFirstGroup();
    roundManager->ShowStarsForFirstGroup();
    co_await Seconds{SECOND_GROUP_DELAY};
    roundManager->ShowSecondGroup();
    roundManager->LoseWhiteBg(isTextFirst);
    co_await Seconds{NEXT_ROUND_DELAY};
    startNextRound();
}

void SortingManager::startNextRound() {
    sessionStartClip = {};
    if (isTextFirst) roundManager->ShowPictures();
    StartRoutine(MoveToNextRoundWithDelay(0));
}

Routine SortingManager::MoveToNextRoundWithDelay(float /*time*/) {
    if (isTextFirst) co_await Seconds{PICTURES_TIME};
    EndSession();
    // From EndSession the old things are hidden after 2.3 s, the next level is made at 2.8 s and
    // its tiles are laid at 3.6 s, which is LEAST_START_DELAY. A shorter session delay would start
    // the round on an empty board.
    co_await Seconds{HIDE_DELAY};
    roundManager->ActivateOrHide(false);
    co_await Seconds{GENERATE_DELAY};
    // Read after EndSession; once the rounds are used up, the board is switched off instead of
    // being dealt again.
    if (sessionCounter < SESSION_COUNT) {
        GenerateLevel();
    } else {
        DeactivateObject(backGroundToHideInTheEnd);
    }
}
