#include "games/math/thermometer/ThermometerManager.h"

#include <cmath>

#include "framework/utils/StaticFuncs.h"
#include "localization/LocaleHelper.h"

namespace {

constexpr int INDIAN_ROUNDS = 3;

}  // namespace

// India's round count is known before the progress bar is laid out, so that it shows three rounds.
void ThermometerManager::Setup() {
    if (LocaleHelper::IsIndian(*gm->appSettings)) SESSION_COUNT = INDIAN_ROUNDS;
    if (isDevMode) SESSION_COUNT = static_cast<int>(questionSets.size());
    BaseSessionedGameManager::Setup();
}

void ThermometerManager::StartNewSession() {
    InitQuestion();
    if (LocaleHelper::IsIndian(*gm->appSettings)) SESSION_COUNT = INDIAN_ROUNDS;
    BaseSessionedGameManager::StartNewSession();
}

// India's edition and the developer mode take the sets in order; the others never ask the same
// temperature twice running.
void ThermometerManager::InitQuestion() {
    const int count = static_cast<int>(questionSets.size());
    int index = 0;
    if (isDevMode) {
        SESSION_COUNT = count;
        index = sessionCounter % count;
    } else if (LocaleHelper::IsIndian(*gm->appSettings)) {
        index = sessionCounter % count;
    } else {
        index = StaticFuncs::GetRandomExcept(0, count, prevSetIdx);
    }
    prevSetIdx = index;
    targetDegrees = static_cast<float>(questionSets[index].degrees);
    sessionStartClip = questionSets[index].clip;
}

void ThermometerManager::OnThermometerSet(const Thermometer& thermometer) {
    if (!canPlay) return;
    if (std::abs(targetDegrees - thermometer.GetTemperatureValue()) <= ALLOWED_MISTAKE) return EndSession();
    incorrectAnswerList.push_back(std::to_string(questionSets[prevSetIdx].degrees));
    OnIncorrectAnswer();
}

void ThermometerManager::EndGame() {
    BaseSessionedGameManager::EndGame();
    if (confirmAnswerButton) confirmAnswerButton->SetActive(false);
}
