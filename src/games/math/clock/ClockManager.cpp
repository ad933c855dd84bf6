/*
 * Asks for a time in each round and judges whether the clock's two hands show it. InitQuestion
 * draws a question and derives its text and required angles; letting go of a hand or pressing
 * confirm then leads to CheckAnswer, which either ends the session or records a mistake. The
 * isRoundOpen flag ties these together: it is set when a session starts and cleared when a session
 * or the game ends, so hand movements in between are not judged. When the scene has difficulty
 * buttons, the choice made there settles the question list before play begins.
 */
#include "games/math/clock/ClockManager.h"

#include <cmath>
#include <limits>

#include "framework/utils/StaticFuncs.h"

namespace {

constexpr float MASCOT_LEAVES_AFTER = 5;  // Seconds after the game's end.

// Equal to within a relative 10^-6, and never closer than a few float steps.
bool Near(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) <= tolerance;
}

// A hand's angle in (0, 360]: a hand at twelve reads 360.
float HandAngle(const Object& hand) {
    float angle = std::fmod(hand.rotation, 360.0f);
    if (angle < 0) angle += 360;
    return angle == 0 ? 360 : angle;
}

}  // namespace

// Pads to two digits: 5 gives "05" and 12 stays "12".
std::string ClockManager::GetTimeText(int amount) {
    return (amount < 10 ? "0" : "") + std::to_string(amount);
}

// The minute hand must match its angle, while the hour hand may also lag by up to 28 degrees
// unless the time is a full hour. With a required hour angle of 300 and minutes other than 0,
// anything from 272 to 300 passes, which for a hand snapped to 6 degrees means 276 to 300. The
// Near tests make both ends of the range count. Angles are expected in the form HandAngle gives.
bool ClockManager::ShowsTime(float minuteAngle, float hourAngle, int hours, int minutes) {
    const float minuteRequired = RequiredMinuteRotation(minutes);
    const float hourRequired = RequiredHourRotation(hours, minutes);
    const float hourLowest = minutes == 0 ? hourRequired : hourRequired - 28;
    return Near(minuteAngle, minuteRequired) &&
           (Near(hourAngle, hourLowest) || Near(hourAngle, hourRequired) ||
            (hourAngle > hourLowest && hourAngle < hourRequired));
}

void ClockManager::OnAssetsLoaded(const std::vector<AudioClip>& assets) {
    BaseSessionedGameManager::OnAssetsLoaded(assets);
    // The pack's clips play by their own names; the easy sets take theirs from it.
    for (ClockSet& set : questionSets) {
        if (!set.clipName.empty()) set.clip = Speech(set.clipName);
    }
}

void ClockManager::Setup() {
    // In this mode there are as many rounds as question sets.
    if (isDevMode) SESSION_COUNT = static_cast<int>(questionSets.size());
    // The game stays hidden behind the dimmer until SelectDifficulty is called.
    if (difficultyButtons) {
        ActivateObject(gm->dimmer);
        ActivateObject(difficultyButtons);
        DeactivateObject(confirmAnswerButton);
        DeactivateObject(panel);
        DeactivateObject(gameContainer);
    }
    BaseSessionedGameManager::Setup();
    if (!callToActionClips.empty()) callToAction = Random::Pick(callToActionClips);
}

// Level 1 keeps the sets as they are, level 2 swaps in the hard ones and level 3 plays both. The
// list is changed before StartGame so that the first question is already drawn from it.
void ClockManager::SelectDifficulty(int difficultyLevel) {
    switch (difficultyLevel) {
        case 1:
            StartGame();
            break;
        case 2:
            questionSets = hardQuestionSets;
            StartGame();
            break;
        case 3:
            questionSets.insert(questionSets.end(), hardQuestionSets.begin(), hardQuestionSets.end());
            StartGame();
            break;
        default:
            break;
    }
    DeactivateObject(gm->dimmer);
    DeactivateObject(difficultyButtons);
    ActivateObject(confirmAnswerButton);
    ActivateObject(panel);
}

void ClockManager::StartGameWithQuestions(std::vector<ClockSet> selectedSets) {
    questionSets = std::move(selectedSets);
    StartGame();
}

void ClockManager::StartGame() {
    // No set has index -1, so the first draw of a game excludes nothing.
    prevSetIdx = -1;
    BaseSessionedGameManager::StartGame();
}

void ClockManager::StartNewSession() {
    // Comes before the base call so that the round starts with its own sessionStartClip and
    // required angles in place.
    InitQuestion();
    ActivateObject(timeHolder);
    isRoundOpen = true;
    BaseSessionedGameManager::StartNewSession();
    if (!cheeringClips.empty()) sessionEndClip = Random::Pick(cheeringClips);
    if (!gameEndClips.empty()) gameEndClip = Random::Pick(gameEndClips);
}

void ClockManager::InitQuestion() {
    // Passing the last index keeps a set from being asked twice running, though it may return in a
    // later round.
    prevSetIdx = StaticFuncs::GetRandomExcept(0, static_cast<int>(questionSets.size()), prevSetIdx);
    const ClockSet& set = questionSets.at(prevSetIdx);
    minutes = set.minutes;
    hours = set.hours;
    minuteText->text = GetTimeText(minutes);
    // Hour 0 is displayed as twelve, while hours itself stays 0 for the angle calculation.
    hourText->text = hours == 0 ? "12" : GetTimeText(hours);
    requiredMinuteRotation = RequiredMinuteRotation(minutes);
    requiredHourRotation = RequiredHourRotation(hours, minutes);
    sessionStartClip = set.clip;
}

bool ClockManager::IsSelectedTimeCorrect() const {
    const float minuteAngle = HandAngle(*minuteHand);
    const float hourAngle = HandAngle(*hourHand);
    // Repeats the lower bound from ShowsTime for the log alone; the verdict comes from the call
    // below, so a change to the range there has to be made here too.
    const float hourLowest = minutes == 0 ? requiredHourRotation : requiredHourRotation - 28;
    Log::Info("Minute hand required {}. actual {}", requiredMinuteRotation, minuteAngle);
    Log::Info("Hour hand required {} to {}. actual {}", requiredHourRotation, hourLowest, hourAngle);
    return ShowsTime(minuteAngle, hourAngle, hours, minutes);
}

// A hand let go between rounds, or before the first, has no time to be checked against.
void ClockManager::OnHandDeselect() {
    if (isRoundOpen) CheckAnswer();
}

void ClockManager::OnConfirmAnswer() {
    // Unlike letting go of a hand, the button also needs canPlay.
    if (canPlay && isRoundOpen) CheckAnswer();
}

void ClockManager::CheckAnswer() {
    if (IsSelectedTimeCorrect()) return EndSession();
    OnIncorrectAnswer();
    // What is recorded is the time asked for, not the one the hands show.
    if (prevSetIdx >= 0 && prevSetIdx < static_cast<int>(questionSets.size()))
        incorrectAnswerList.push_back(std::to_string(hours) + ":" +
                                      (minutes == 0 ? "00" : std::to_string(minutes)));
}

void ClockManager::EndSession() {
    // Cleared first, so that a hand let go during the closing steps is not checked against the
    // finished question.
    isRoundOpen = false;
    BaseSessionedGameManager::EndSession();
    DeactivateObject(timeHolder);
}

void ClockManager::EndGame() {
    isRoundOpen = false;
    BaseSessionedGameManager::EndGame();
    DeactivateObject(confirmAnswerButton);
    // Hides the whole parent, whereas the end of a round hides just the time holder, which
    // StartNewSession shows again.
    if (timeHolder && timeHolder->Parent()) DeactivateObject(timeHolder->Parent());
    StartRoutine(HideKuvo(kuvo, MASCOT_LEAVES_AFTER));
}
