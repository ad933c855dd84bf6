/*
 * Runs the rounds of the sorting game. A round picks a group and three things of each kind, and
 * the board lays them out; drags then move things about, and the fields judge the drops and call
 * back here for slides and mistakes. When both fields are full, a timed closing scene plays and
 * leads to the next round or the end. Waiting is done in routines, so objects may vanish between
 * two steps, and one list of slides keeps an object from being moved by two routines at once.
 */
#include "games/logic/sorting/SortingManagerKana.h"

namespace {

// Compared with a squared distance, which saves the root: it stands for 0.00001 units.
constexpr float ARRIVED_WITHIN_SQUARED = 1e-10f;
constexpr float MOVE_STEP_TIME = 0.001f;  // Shorter than a frame: a step each frame.
constexpr float STARS_DELAY = 1;
constexpr float CLIP_DELAY = 1;
constexpr float JUMP_DELAY = 2;
constexpr float NEXT_DELAY = 1;
constexpr float END_CLIP_PAUSE = 1;

float SquaredDistance(Vec2 a, Vec2 b) {
    const Vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

void SortingManagerKana::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    SortingGroups::RequireClips(
        assets, SortingGroups::SpokenBy(groups, {gameStartClip, sessionStartClip, callToAction}));
}

void SortingManagerKana::Setup() {
    // The fields, the board and the border strips reach the manager through this pointer, so it is
    // set before any round can start.
    gameManager = this;
    SortingObjectBehaviour::ObjectMouseDown.AddOnce(this, &SortingManagerKana::ObjectMouseDown);
    SortingObjectBehaviour::ObjectDragged.AddOnce(this, &SortingManagerKana::onObjectDrag);
    SortingCategoryField::CheckWinCondition.AddOnce(this, &SortingManagerKana::checkWin);
    correctAnswerCountForRound = 0;  // Rounds are filed by their mistakes alone.
    // Stops before the first round is started, so GenerateLevel always has a group to pick from.
    if (PlayableGroups().empty())
        return FailLoading(fmt::format("no group has {} things of each kind", PER_KIND));
    sessionEndClip = RandomCheer();
    BaseSessionedGameManager::Setup();
    SetReplayAudioButton(sessionStartClip);
    StartRoutine(StartRound(FIRST_ROUND_DELAY));
}

void SortingManagerKana::OnDisabled() {
    SortingObjectBehaviour::ObjectMouseDown.Remove(this, &SortingManagerKana::ObjectMouseDown);
    SortingObjectBehaviour::ObjectDragged.Remove(this, &SortingManagerKana::onObjectDrag);
    SortingCategoryField::CheckWinCondition.Remove(this, &SortingManagerKana::checkWin);
}

// A group can be played when each of its kinds has things enough for a field.
std::vector<const GroupScript*> SortingManagerKana::PlayableGroups() const {
    std::vector<const GroupScript*> playable;
    for (const GroupScript& group : groups) {
        if (std::ssize(group.firstObjectsGroup.objects) >= PER_KIND &&
            std::ssize(group.secondObjectGroup.objects) >= PER_KIND)
            playable.push_back(&group);
    }
    return playable;
}

Routine SortingManagerKana::StartRound(float delay) {
    co_await Seconds{delay};
    GenerateLevel();
}

void SortingManagerKana::GenerateLevel() {
    const std::vector<const GroupScript*> playable = PlayableGroups();
    // The pick has no memory, so a group can come up twice running. The pointer leads into groups,
    // which must not be changed while it is in use.
    currentGroup = Random::Pick(playable);
    // Copies, because takeOne removes what it draws: no entry comes twice in a round and the group
    // itself stays whole.
    std::vector<ObjectTemplate> firstLeft = currentGroup->firstObjectsGroup.objects;
    std::vector<ObjectTemplate> secondLeft = currentGroup->secondObjectGroup.objects;
    std::vector<ObjectTemplate> first, second;
    const auto takeOne = [](std::vector<ObjectTemplate>& from, std::vector<ObjectTemplate>& into) {
        // The upper bound has to be exclusive, as the result is used directly as an index.
        const int at = Random::Range(0, static_cast<int>(from.size()));
        into.push_back(from.at(at));
        from.erase(from.begin() + at);
    };
    for (int k = 0; k < PER_KIND; ++k) {
        takeOne(firstLeft, first);
        takeOne(secondLeft, second);
    }
    sm->PlaySoundEffect(roundAppear);
    roundContainer->StartRoutine(roundContainer->SetTiles(std::move(first), std::move(second)));
}

void SortingManagerKana::MoveObjectToPosition(Object& moved, Vec2 target, float speed, float delay,
                                              bool sound) {
    // An entry stays after its slide has ended; it goes when its object is gone or is pressed.
    // Until then further requests are dropped, so a thing sent home by the border is not sent a
    // second time by a field.
    std::erase_if(runningMoves, [](const auto& entry) { return !entry.first; });
    if (std::ranges::any_of(runningMoves, [&](const auto& entry) { return entry.first.Get() == &moved; }))
        return;
    runningMoves.emplace_back(moved, StartRoutine(Move(moved, target, speed, delay, sound)));
}

// The object is passed as a Ref by value, so the routine can tell after each wait whether it still
// exists.
Routine SortingManagerKana::Move(Ref<Object> moved, Vec2 target, float speed, float delay, bool sound) {
    co_await Seconds{delay};
    while (moved && SquaredDistance(moved->position, target) > ARRIVED_WITHIN_SQUARED) {
        // Speed times frame time makes the pace independent of the frame rate: at 200 units a
        // second, a frame of 0.02 seconds moves 4 units.
        moved->position = MoveTowards(moved->position, target, speed * Time::Delta());
        co_await Seconds{MOVE_STEP_TIME};
    }
    // Things sent back arrive silently: both the holder's bounce and the pop belong to moves with
    // sound.
    if (!moved || !sound) co_return;
    if (Object* holder = moved->Parent(); holder && holder->Find<Animator>())
        holder->Get<Animator>().SetTrigger("Bounce");
    sm->PlaySoundEffect(bubblePop);
}

void SortingManagerKana::ObjectMouseDown(Object& pressed) {
    if (!canPlay) return;
    const auto running =
        std::ranges::find_if(runningMoves, [&](const auto& entry) { return entry.first.Get() == &pressed; });
    // A slide still running would pull the thing away from the pointer, and its entry would block
    // the next move.
    if (running != runningMoves.end()) {
        running->second.Stop();
        runningMoves.erase(running);
    }
    // The counter only grows, so the latest thing lifted lies above all those lifted before it.
    pressed.order = ++lifts;
    sm->PlaySoundEffect(liftSound);
}

void SortingManagerKana::onObjectDrag(Object& dragged) {
    if (!canPlay) return;
    dragged.SetWorldPosition(dragged.Get<SortingObjectBehaviour>().pointer);
}

void SortingManagerKana::PlayIncorrectSound() {
    // One entry for each mistake, so two mistakes in a round list the group's name twice.
    if (currentGroup) incorrectAnswerList.push_back(currentGroup->groupCategoryName);
    OnIncorrectAnswer();
    sm->PlaySoundEffect(incorrectSound);
}

bool SortingManagerKana::checkWin() {
    // Each field reports when it fills up; the first report finds the other field unfinished and
    // only the second starts the ending.
    if (!categoryFields[0]->IsFull() || !categoryFields[1]->IsFull()) return false;
    StartRoutine(PlayEndClipAndAnim());
    return true;
}

// Counted from the last drop: stars at 1 second, the clip at 2, the first jump at 4, the second at
// 6 and the move onwards at 7.
Routine SortingManagerKana::PlayEndClipAndAnim() {
    co_await Seconds{STARS_DELAY};
    for (const Ref<SortingCategoryField>& field : categoryFields) field->ShowStars();
    co_await Seconds{CLIP_DELAY};
    SortingCategoryField& one = *categoryFields[0];
    SortingCategoryField& two = *categoryFields[1];
    bool oneJumpsFirst = true;
    // A field's tag is that of its first thing, so this test and the next look at the same fact.
    // If field one holds "Two" and there is no reverse clip, the last branch plays the normal clip
    // and lets field two, which holds "One", jump first.
    if (one.objects.front()->tag == "Two" && currentGroup->groupClipReverse) {
        sm->PlaySpeech(currentGroup->groupClipReverse);
    } else if (one.object().tag == "One" && currentGroup->groupClip) {
        sm->PlaySpeech(currentGroup->groupClip);
    } else {
        sm->PlaySpeech(currentGroup->groupClip);
        oneJumpsFirst = false;
    }
    co_await Seconds{JUMP_DELAY};
    (oneJumpsFirst ? one : two).ObjectsJump();
    co_await Seconds{JUMP_DELAY};
    (oneJumpsFirst ? two : one).ObjectsJump();
    co_await Seconds{NEXT_DELAY};
    startNextRound();
}

void SortingManagerKana::startNextRound() {
    if (!canPlay) return;
    sessionStartClip = {};
    StartRoutine(MoveToNextRoundWithDelay(NEXT_ROUND_DELAY));
}

Routine SortingManagerKana::MoveToNextRoundWithDelay(float time) {
    if (sessionCounter == PLAY_END_CLIP_ON_SESSION) co_await Seconds{END_CLIP_PAUSE};
    EndSession();
    if (sessionCounter < SESSION_COUNT) {
        co_await Seconds{time};
        // The fields must be empty before new things arrive, or they would still refuse by the old
        // kinds. The wait is already over, hence the delay of 0.
        ResetCategoryFields.Raise();
        co_await StartRound(0);
    } else {
        co_await Seconds{ENDGAME_DISPLAY_DELAY};
        DeactivateObject(backGroundToHideInTheEnd);
    }
}
