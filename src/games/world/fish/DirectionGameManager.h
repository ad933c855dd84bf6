#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/world/fish/Bubbles.h"
#include "games/world/fish/DirectionMover.h"

namespace Kuvo::Game::Fish {

// One look of a fish.
struct FishData {
    Picture fishSprite;
    Color fishColor;
};

// The left and right game: twelve fish swim through the tank, and the child taps every fish that
// swims the way Kuvo asks for. Each of the two rounds asks one way.
class DirectionGameManager final : public BaseSessionedGameManager {
public:
    static constexpr int FISH_EACH_WAY = 6;
    static constexpr int RIGHT_TAPS_NEEDED = 7;

    std::string leftDirectionLocaleText, rightDirectionLocaleText;  // Filed for a mistake.
    Ref<Object> fishContainer;
    std::vector<Ref<Object>> spawnPointsLeft, spawnPointsRight;
    std::function<DirectionMover&(Object& parent)> fishTemplate;
    Ref<AudioSource> GameEndBubbleController;  // Its object holds the bubbles of the end screen.
    std::vector<FishData> fishDataList;
    AudioClip onClickAudio, kuvoComingBubbles;
    Ref<KuvoBubbleSpawner> kuvoBubbleSpawner;
    AudioClip findLeftFishAudioClip, findRightFishAudioClip, inGameBackgroundClip;

    Direction CurrentDirection = Direction::Left;
    int clickedCorrectDirectionFishCount = 0;
    std::vector<Ref<DirectionMover>> currentEntities;       // Not yet tapped right.
    std::vector<Ref<DirectionMover>> allEntitiesInSession;  // All of the round.

    void OnCorrectFishClicked(DirectionMover& fish);
    void OnIncorrectFishClicked();
    int CurrentCorrectDirectionFishCount() const;
    bool CanPlay() const { return canPlay; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;
    Routine ShowTimeDisplay() override;
    Routine ShowRestartButton() override;

    void SpawnEntity(Direction direction, int count);
    Routine StopKuvoBubbleSpawn(float delay);

    Ref<AudioSource> audioSource;
    std::map<Direction, std::vector<Ref<Object>>*> directionSpawnPoints;
    std::vector<Direction> directionsForSessions;
    RoutineHandle bubbleStop;
};

}  // namespace Kuvo::Game::Fish
