#pragma once

#include "framework/BaseSessionedGameManager.h"

// Set the clock: Kuvo says a time and a display shows it; the child turns the minute and hour hands
// to it. Letting go of a hand, or the confirm button, checks the clock; a right setting ends the round,
// a wrong one counts and the child keeps turning. Before the game the child picks easy times, hard
// times or both.
class ClockManager final : public BaseSessionedGameManager {
public:
    struct ClockSet {
        std::string clipName;
        AudioClip clip;  // The spoken time.
        int hours = 0;   // 0 to 11; 0 stands for twelve.
        int minutes = 0;
    };

    // Their rotation about the view axis is the answer.
    Ref<Object> minuteHand, hourHand;
    Ref<Object> timeHolder;  // The digital time, shown during a round.
    Ref<Text> minuteText, hourText;
    std::vector<ClockSet> questionSets;  // The easy times.
    std::vector<ClockSet> hardQuestionSets;
    Ref<Object> difficultyButtons;  // Optional: the level choice before the game.
    Ref<Object> confirmAnswerButton;
    Ref<Object> panel;  // Shown once a level is chosen.
    std::vector<AudioClip> callToActionClips;

    // 1 easy, 2 hard, 3 both; bound to the level buttons.
    void SelectDifficulty(int difficultyLevel);
    void StartGameWithQuestions(std::vector<ClockSet> selectedSets);
    void OnConfirmAnswer();
    void OnHandDeselect();
    bool IsSelectedTimeCorrect() const;

    static std::string GetTimeText(int amount);
    // The hands' angles for a time, counter-clockwise from twelve, in degrees.
    static float RequiredMinuteRotation(int minutes) { return 360.0f - 6.0f * static_cast<float>(minutes); }
    static float RequiredHourRotation(int hours, int minutes) {
        return (minutes == 0 ? 360.0f : 359.0f) - 30.0f * static_cast<float>(hours);
    }
    // Whether the hands at these angles show the time.
    static bool ShowsTime(float minuteAngle, float hourAngle, int hours, int minutes);

    int Hours() const { return hours; }
    int Minutes() const { return minutes; }
    bool IsRoundOpen() const { return isRoundOpen; }
    const std::vector<std::string>& WrongAnswers() const { return incorrectAnswerList; }

private:
    std::vector<std::string> GetAssetLabels() const override { return {"ClockGame"}; }
    void OnAssetsLoaded(const std::vector<AudioClip>& assets) override;
    // With level buttons the game starts on the child's choice, but it is set up all the same once its
    // clips are in.
    bool SetsUpWhenLoaded() const override { return true; }
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void EndSession() override;
    void EndGame() override;

    void InitQuestion();
    void CheckAnswer();

    int minutes = 0;
    int hours = 0;
    float requiredMinuteRotation = 0;
    float requiredHourRotation = 0;
    int prevSetIdx = -1;
    // From a round's question to its end: a hand let go between rounds checks nothing.
    bool isRoundOpen = false;
};
