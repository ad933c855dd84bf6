#pragma once

#include "framework/BaseSessionedGameManager.h"

// Tap the letter, or the number: Kuvo names one of four, and the child taps it.
class Alphabet2Manager final : public BaseSessionedGameManager {
public:
    bool isAlphabetGame = true;
    std::vector<std::string> alphabet;  // The letters to draw from; numbers come from the language.
    std::vector<Color> colors;
    std::vector<Ref<Text>> letters;
    std::vector<Ref<Animator>> letterClickAnimators;

    void LetterTag(int lettertype);

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void EndSession() override;
    void EndGame() override;

    void SetHindi();
    void GenerateRandomLetters();
    std::vector<int> DrawEntries() const;
    std::vector<int> DevDrawEntries() const;
    bool CheckForMN(const std::vector<int>& entries) const;
    AudioClip GetNextClip(int entry) const;
    Routine CheckObject(int place);
    Routine LetterSpawn(std::string animName, float delayTime);

    std::string nextLetter;  // The entry asked for.
    std::string previousLetter;
};
