/*
 * Runs one or two rounds of tapping fish, each asking for a direction that is drawn without
 * repeats. A new round picks the direction and its prompt, spawns fish swimming both ways, then
 * hands over to the base. The fish report their taps back here: one tapped right leaves
 * currentEntities, and the round ends once none swimming the asked way is left and enough have
 * been tapped. allEntitiesInSession keeps the tapped ones too, so that the round's end can
 * schedule the removal of all.
 */
#include "games/world/fish/DirectionGameManager.h"

#include "framework/feedback/GameTimeDisplay.h"
#include "localization/LocaleHelper.h"

namespace Kuvo::Game::Fish {

namespace {

constexpr int MOST_ROUNDS = 2;  // One for each way.
constexpr float SPAWN_JITTER = 3;
constexpr float MISS_LOCK = 1;
constexpr float TAPPED_FISH_LIFE = 6.5f;
constexpr float ROUND_FISH_LIFE = 7;
constexpr float TIME_DISPLAY_STAY = 5;

// The reference is tested when the time comes, because a fish can be scheduled twice: at its tap
// and again at the round's end. The later call then finds it gone.
void DestroyLater(Component& owner, const Ref<DirectionMover>& fish, float seconds) {
    owner.After(seconds, [fish] {
        if (fish) fish->object().Destroy();
    });
}

}  // namespace

std::vector<std::string> DirectionGameManager::GetAssetLabels() const {
    return {"DirectionFishGame", LocaleHelper::difficultyCodeMappings.at(gm->difficulty)};
}

// The bar is sized by the base, from the count of rounds.
void DirectionGameManager::Setup() {
    // Each round erases one of two directions, so a third round would have none left to draw.
    SESSION_COUNT = std::clamp(SESSION_COUNT, 1, MOST_ROUNDS);
    BaseSessionedGameManager::Setup();
}

void DirectionGameManager::StartGame() {
    audioSource = object().Add<AudioSource>();
    sm->PlayIngameSoundtrack(inGameBackgroundClip);
    // The map points at the member lists and does not copy them, so later changes to the lists are
    // seen through it.
    directionSpawnPoints = {{Direction::Left, &spawnPointsLeft}, {Direction::Right, &spawnPointsRight}};
    // Refilled at each start, since the rounds use it up.
    directionsForSessions = {Direction::Left, Direction::Right};
    BaseSessionedGameManager::StartGame();
}

void DirectionGameManager::StartNewSession() {
    clickedCorrectDirectionFishCount = 0;
    allEntitiesInSession.clear();
    const auto drawn = directionsForSessions.begin() + Random::Range(0, std::ssize(directionsForSessions));
    CurrentDirection = *drawn;
    directionsForSessions.erase(drawn);
    Log::Info("Current Direction is: {}", DirectionName(CurrentDirection));
    sessionStartClip = CurrentDirection == Direction::Left ? findLeftFishAudioClip : findRightFishAudioClip;

    sm->PlaySoundEffect(kuvoComingBubbles);
    if (kuvoBubbleSpawner) kuvoBubbleSpawner->StartSpawning();
    // A wait left over from an earlier round could otherwise stop this round's bubbles too soon.
    bubbleStop.Stop();
    // The bubbles last as long as the prompt, so sessionStartClip has to be chosen before this.
    bubbleStop = StartRoutine(StopKuvoBubbleSpawn(sessionStartClip.Length()));
    SpawnEntity(Direction::Left, FISH_EACH_WAY);
    SpawnEntity(Direction::Right, FISH_EACH_WAY);
    BaseSessionedGameManager::StartNewSession();
}

Routine DirectionGameManager::StopKuvoBubbleSpawn(float delay) {
    co_await Seconds{delay};
    if (kuvoBubbleSpawner) kuvoBubbleSpawner->StopSpawning();
}

// The points in turn, each with a little jitter; the scene keeps them far enough inside the tank.
void DirectionGameManager::SpawnEntity(Direction direction, int count) {
    const std::vector<Ref<Object>>& points = *directionSpawnPoints.at(direction);
    for (int i = 0; i < count && !points.empty(); ++i) {
        // With four points, six fish take points 0, 1, 2, 3, 0, 1.
        const Object& point = *points[i % points.size()];
        DirectionMover& fish = fishTemplate(*fishContainer);
        fish.object().SetWorldPosition(
            point.WorldPosition() +
            Vec2{Random::Range(-SPAWN_JITTER, SPAWN_JITTER), Random::Range(-SPAWN_JITTER, SPAWN_JITTER)});
        if (fish.spriteRenderer && !fishDataList.empty()) {
            const FishData& look = Random::Pick(fishDataList);
            fish.spriteRenderer->picture = look.fishSprite;
            fish.fishColor = look.fishColor;
        }
        // Set before Initialize, which compares the fish's direction with this manager's
        // CurrentDirection to decide whether it is drawn in front.
        fish.gameManager = *this;
        fish.Initialize(direction);
        allEntitiesInSession.emplace_back(fish);
        currentEntities.emplace_back(fish);
    }
}

int DirectionGameManager::CurrentCorrectDirectionFishCount() const {
    // Goes by the way each fish swims now, not the way it was spawned: a fish that turns round at
    // the tank's edge enters or leaves this count.
    return static_cast<int>(std::ranges::count_if(currentEntities, [this](const Ref<DirectionMover>& fish) {
        return fish && fish->direction == CurrentDirection;
    }));
}

void DirectionGameManager::OnCorrectFishClicked(DirectionMover& fish) {
    audioSource->PlayOneShot(onClickAudio);
    // Taken out before the count below, or the tapped fish would still be counted and could not be
    // the one that ends the round.
    std::erase(currentEntities, Ref<DirectionMover>(fish));
    if (auto* collider = fish.object().Find<Collider>()) collider->SetEnabled(false);
    if (fish.direction == CurrentDirection) {
        ++clickedCorrectDirectionFishCount;
        // Has an effect only because the fish marks itself as clicked before it calls this method.
        fish.IncreaseSpeed();
    }
    // The count alone is not enough, because fish turn round. If six taps leave none swimming the
    // asked way at that moment, the round goes on until others turn, and ends at the seventh tap
    // or a later one that again leaves none.
    if (CurrentCorrectDirectionFishCount() != 0 || clickedCorrectDirectionFishCount < RIGHT_TAPS_NEEDED) {
        DestroyLater(*this, fish, TAPPED_FISH_LIFE);
        return;
    }
    // With no cheering clips, sessionEndClip keeps the value it had.
    if (!cheeringClips.empty()) sessionEndClip = Random::Pick(cheeringClips);
    EndSession();
}

void DirectionGameManager::OnIncorrectFishClicked() {
    // The fish ask CanPlay before they report a tap, so a miss shuts out right and wrong taps
    // alike for one second.
    if (!canPlay) return;
    canPlay = false;
    After(MISS_LOCK, [this] { canPlay = true; });
    incorrectAnswerList.push_back(CurrentDirection == Direction::Left ? leftDirectionLocaleText
                                                                      : rightDirectionLocaleText);
    OnIncorrectAnswer();
}

// The fish swim on until they are taken away.
void DirectionGameManager::EndSession() {
    currentEntities.clear();
    for (const Ref<DirectionMover>& fish : allEntitiesInSession) DestroyLater(*this, fish, ROUND_FISH_LIFE);
    allEntitiesInSession.clear();
    BaseSessionedGameManager::EndSession();
}

Routine DirectionGameManager::ShowTimeDisplay() {
    if (GameEndBubbleController) {
        Object& bubbles = GameEndBubbleController->object();
        bubbles.SetActive(true);
        bubbles.Wake();
        GameEndBubbleController->Play();
        if (auto* rising = bubbles.Find<ParticleSystem>()) rising->Play();
    }
    co_await BaseSessionedGameManager::ShowTimeDisplay();
    // The wait starts only when the base's display routine has finished, so the time stays up for
    // 5 more seconds before it and the dimmer go.
    co_await Seconds{TIME_DISPLAY_STAY};
    gm->gameTimeDisplay->Hide();
    DeactivateObject(gm->dimmer);
}

Routine DirectionGameManager::ShowRestartButton() {
    co_await BaseSessionedGameManager::ShowRestartButton();
    // Stopped only after the base's restart routine is done, so the end sound carries on until
    // then.
    if (GameEndBubbleController) GameEndBubbleController->Stop();
}

}  // namespace Kuvo::Game::Fish
