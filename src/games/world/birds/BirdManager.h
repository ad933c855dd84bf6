#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "framework/records/ClickableSpriteData.h"

// Birds, in three scenes. Level 0: four birds sit and each, tapped, says its name, sings and flies away.
// Level 1: six birds, and Kuvo asks for one by name. Level 2: six birds, and one of them sings.
// A round shows exactly one bird of the asked kind; the others come from the other kinds.
class BirdManager final : public BaseSessionedGameManager {
public:
    struct BirdSet {
        std::string birdNameString;  // Written into the wrong answers.
        std::vector<Picture> birdSprites;  // The first tells the kind.
        AudioClip questionAudio, birdSound, birdName;
        // One picture: the bird with its wings up. Two: the body in flight, then the wings.
        std::vector<Picture> wings;
        bool birdFacingRight = true;
        float scale = 1;  // 0 counts as 1.
        bool newBirdsFly = false;
    };

    // A place: the container that flies and scales, its bird picture and the wings shown over it.
    struct Holder {
        Ref<Object> container;
        Ref<Sprite> bird, wings;
        Ref<Animator> animator;  // "bird_jump".
    };

    static constexpr int CORRECT_ELEMENT_MIN_COUNT = 1;
    static constexpr int CORRECT_ELEMENT_MAX_COUNT = 1;
    static constexpr float wingWaveAnimClipEndingOffset = 0.2f;
    static constexpr float WING_WAVE_INTERVAL = 0.08f;
    static constexpr float ANSWER_COOLDOWN = 2;
    static constexpr float TAKE_OFF_DELAY = 3;

    int difficulty = 1;
    int TOTAL_ELEMENT_COUNT = 6;
    std::vector<Holder> spriteHolders;
    std::vector<AudioClip> lvl3SessionStartClips;
    AudioClip correctAudio;
    std::vector<BirdSet> birdSets;
    int StorkPos = 0;
    std::vector<AudioClip> callToActionClips;
    // Flight, in units a step.
    float FLIGHT_SPEED = 1.25f;
    float FLIGHT_WAVE = 2.5f;
    float FLIGHT_AMPLITUDE = 0.18f;
    float CLIMB = 0.2f;

    void ClickOnBird(int i);
    void SelectBird(int i);

    const std::vector<ClickableSpriteData>& Sprites() const { return sprites; }
    const BirdSet& AskedSet() const { return birdSets.at(setIdx); }
    int BirdsLeft() const { return TOTAL_ELEMENT_COUNT; }
    bool IsFlying() const { return permissionToFly; }
    bool CanPlay() const { return canPlay; }

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;
    void FixedUpdate() override;

    void RemoveStorkForLit();
    void InitSprites();
    void StorkCase();
    void ScaleBirds();
    void SetWings(const BirdSet& set);
    void ResetBirdPosition();
    bool CheckWinCondition() const;
    const BirdSet* SetOf(const Picture& picture) const;
    void ResetAnswerCooldown() { canPlay = true; }

    Routine PlaySecondAudio(float delayTime);
    Routine TurnWingWaveToFalse(float delayTime);
    Routine ChickenNewSessionHelper();
    Routine ScaleOverTime(float time);
    void EggCanPlayDelay(float delayTime);
    void Fly();
    void FlapWings();

    std::vector<ClickableSpriteData> sprites;
    std::vector<Vec2> originalPos, originalScale;
    Vec2 tempPosition{};
    int birdNumber = 0;
    int setIdx = 0;
    int prevSetIdx = -1;
    float endSessionDelay = 8;
    float timeTilNextWingWave = WING_WAVE_INTERVAL;
    float flightTime = 0;
    float horizontalSpeed = 0;
    bool wingWave = false;
    bool permissionToFly = false;
    bool birdIdleSpriteEnabled = true;
    bool isBirdFlyingRight = true;
    bool newBirdsFly = false;
    bool hasClimbed = false;
    Picture correctBird, correctBirdWithWings;
    Ref<AudioSource> audioSource;
    RoutineHandle pendingEnd, cooldown, takeOff, wingWaveEnd, canPlayDelay;
};
