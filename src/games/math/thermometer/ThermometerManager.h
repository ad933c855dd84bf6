#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/math/thermometer/Thermometer.h"

// Thermometer: Kuvo says a temperature, the child drags the column to it and confirms. A reading
// within ALLOWED_MISTAKE of it ends the round; any other counts a wrong answer, and the child can
// adjust and confirm again. The thermometer keeps its reading from one round to the next.
class ThermometerManager final : public BaseSessionedGameManager {
public:
    static constexpr float ALLOWED_MISTAKE = 0.7f;  // Degrees.

    struct TemperatureSet {
        AudioClip clip;  // The temperature, spoken.
        int degrees = 0;
    };

    std::vector<TemperatureSet> questionSets;  // At least three.
    Ref<Object> confirmAnswerButton;

    // The answer: judges the thermometer's reading while input is open.
    void OnThermometerSet(const Thermometer& thermometer);

    float TargetDegrees() const { return targetDegrees; }

private:
    std::vector<std::string> GetAssetLabels() const override { return {"ThermometerGame"}; }
    void Setup() override;
    void StartNewSession() override;
    void EndGame() override;

    void InitQuestion();

    int prevSetIdx = -1;
    float targetDegrees = 0;
};
