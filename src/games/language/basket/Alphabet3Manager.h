#pragma once

#include "framework/BaseSessionedGameManager.h"
#include "games/language/basket/Bucket.h"

// The basket game: of six letters or numbers, the child drags the one that was named into the basket.
class Alphabet3Manager final : public BaseSessionedGameManager {
public:
    Ref<Bucket> bucket;
    Ref<Object> letterContainer;
    Ref<Animator> Dezi;
    std::array<Ref<Object>, 2> guideHand;
    std::vector<Color> colors;
    Vec2 narrowLetterSize{};
    Vec2 wideLetterSize{};  // For the Hindi edition's texts of several characters.
    AudioClip liftSound;
    bool isAlphabetGame = true;
    bool consonants = false;

    std::string nextLetter;  // The one named in this round.

    void OnLetterLifted(Items& item);
    void CorrectLetterTag();
    void WrongLetterTag();

private:
    std::vector<std::string> GetAssetLabels() const override;
    void Setup() override;
    void StartGame() override;
    void StartNewSession() override;
    void SetCanPlay() override;
    void EndSession() override;
    void EndGame() override;

    bool IsHindiEdition() const;
    std::vector<std::string> ChooseAlphabet() const;
    AudioClip ClipFor(const std::string& entry) const;
    void GenerateRandomLetters();
    std::vector<std::string> DrawLetters();
    std::vector<std::string> DrawDevModeLetters();
    void ShowLetters(const std::vector<std::string>& texts);
    void CheckCheeringClip();
    Routine GuideHand(Ref<Object> hand, float delayTime);

    std::vector<std::string> alphabet;
};
