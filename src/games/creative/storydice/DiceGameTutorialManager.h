#pragma once

#include "engine/Game.h"

// Explains the story dice in spoken slides, once ever, and then offers a button to begin.
class DiceGameTutorialManager final : public Component {
public:
    struct Slide {
        Picture picture;
        AudioClip clip;
    };

    Ref<Sprite> tutorialRenderer;
    Ref<Button> playButton;
    std::vector<Slide> tutorialSlides;
    AudioClip tutorialIntroClip;
    AudioClip tutorialOutroClip;
    float slideDuration = 5;  // A longer clip keeps its slide longer.
    Event<> onEnded;

    static bool WasShown();
    void StartTutorial();

private:
    void OnCreated() override;
    Routine ShowSlides();
    void EndTutorial();
};
